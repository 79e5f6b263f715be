#pragma once
// What the TCP/IP page (jvpg_10_Other_06_TCPIP) holds. The page copies its controls into
// it before an operation and shows it afterwards.
#include <QString>

#include <array>

struct TQuillonNetworkData {
    // ed_IPAddr, ed_SubnetMask, ed_TCPPort, ed_DefGateway, in the order they travel.
    std::array<QString, 4> fields;
    QString mac; // ed_MACAddr
    bool dhcp = false; // chbx_DHCPEnabled
    int refused = -1; // the field refused by the last check (its edit takes the focus); -1 none
};
