#pragma once
#include <QString>

namespace sim {

// Where the simulator's bytes travel: a listening TCP socket with at most one
// client, or a pseudo-terminal. The engine polls the descriptors it hands out.
class SimTransport {
public:
    virtual ~SimTransport() = default;

    virtual bool hasClient() const = 0;
    // Descriptor to poll while there is no client (its readiness means one waits).
    virtual int listenFd() const = 0;
    virtual bool acceptClient() = 0;
    // Descriptor of the connected client, for reading and writing.
    virtual int clientFd() const = 0;
    // The client is gone or is to be cut off.
    virtual void dropClient() = 0;
    // Ends what dropClient left for after the new state was published (the old pty pair).
    virtual void releaseDropped() { }
    virtual int connectionsAccepted() const = 0;
};

} // namespace sim
