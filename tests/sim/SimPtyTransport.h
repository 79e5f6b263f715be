#pragma once
#include "tests/sim/SimTransport.h"

#include <QString>

namespace sim {

// A pseudo-terminal pair in raw mode. The simulator keeps the slave open itself,
// so a client may open and close the slave path as often as it likes without
// the master seeing a hang-up. Dropping the client replaces the pair, which
// gives a new slave path; the new pair is open before the old one hangs up.
class SimPtyTransport : public SimTransport {
public:
    SimPtyTransport() = default;
    ~SimPtyTransport() override;
    SimPtyTransport(const SimPtyTransport&) = delete;
    SimPtyTransport& operator=(const SimPtyTransport&) = delete;

    bool open();
    QString slavePath() const { return path_; }
    QString error() const { return error_; }

    bool hasClient() const override { return master_ >= 0; }
    int listenFd() const override { return -1; }
    bool acceptClient() override { return open(); }
    int clientFd() const override { return master_; }
    void dropClient() override;
    void releaseDropped() override;
    int connectionsAccepted() const override { return opened_; }

private:
    void drain();
    static void closeFds(int& master, int& slave);

    int master_ = -1;
    int slave_ = -1;
    int oldMaster_ = -1; // the pair being dropped, closed by releaseDropped
    int oldSlave_ = -1;
    QString path_;
    QString error_;
    int opened_ = 0;
};

} // namespace sim
