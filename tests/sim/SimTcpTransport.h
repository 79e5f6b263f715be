/*
 * Declares the TCP form of SimTransport, which owns its listening and client descriptors and
 * closes them in the destructor.
 */
#pragma once
#include "tests/sim/SimTransport.h"

#include <cstdint>

namespace sim {

class SimTcpTransport : public SimTransport {
public:
    SimTcpTransport() = default;
    ~SimTcpTransport() override;
    // A copy would hold the same descriptors, and both objects would close them.
    SimTcpTransport(const SimTcpTransport&) = delete;
    SimTcpTransport& operator=(const SimTcpTransport&) = delete;

    // Binds and listens; false with error() on failure. Port 0 picks a free port.
    bool listen(const QString& host, std::uint16_t port);
    // Stays 0 until listen succeeds, then holds the port really bound.
    std::uint16_t port() const { return port_; }
    QString error() const { return error_; }

    bool hasClient() const override { return client_ >= 0; }
    int listenFd() const override { return listen_; }
    bool acceptClient() override;
    int clientFd() const override { return client_; }
    void dropClient() override;
    int connectionsAccepted() const override { return accepted_; }

private:
    int listen_ = -1;
    int client_ = -1;
    std::uint16_t port_ = 0;
    // Counts over the object's lifetime; dropClient does not lower it.
    int accepted_ = 0;
    QString error_;
};

} // namespace sim
