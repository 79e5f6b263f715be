#pragma once

// Which links a model supports; descriptive, nothing refuses a link by it.
struct TTransportSupport {
    bool RS232 = true;
    bool TCPIP = false;
};
