#pragma once
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimDevice.h"
#include "tests/sim/SimRequestReader.h"
#include "tests/sim/SimTransport.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sim {

// The simulator's thread: waits for a client, reads request frames, sends the
// replies with their faults. Everything the test thread touches is either the
// device (its own lock) or guarded by mutex_.
class SimEngine {
public:
    SimEngine();
    ~SimEngine();

    bool startTcp(const QString& host, std::uint16_t port);
    bool startPty();
    void stop();
    bool isRunning() const { return thread_.joinable(); }
    QString errorString() const;
    std::uint16_t port() const;
    QString ptyPath() const;

    SimDevice& device() { return device_; }

    std::vector<SimRequest> requests() const;
    std::size_t requestCount() const;
    void clearRequests();
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    int connectionsAccepted() const;
    bool waitForNoClient(std::chrono::milliseconds timeout) const;
    void setObserver(FiscalSimulator::Observer observer);
    void setLinePace(int baud) { baud_ = baud; }
    void setAnswerDelay(std::chrono::milliseconds delay) { delayMs_ = int(delay.count()); }

private:
    bool start(std::unique_ptr<SimTransport> transport);
    bool fail(const QString& error);
    void run();
    bool waitForClient();
    bool serveClient();
    void handle(const SimRequest& request);
    void notify(const SimRequest& request, const QByteArray& sent);
    QByteArray sendReply(const SimRequest& request);
    void sendFaulted(const SimDevice::Reply& reply, QByteArray& sent);
    void dropClient();
    bool write(const QByteArray& bytes);
    bool pause(int ms);
    void waitLineTime(qsizetype bytes);
    void log(const SimRequest& request);
    void noteTransport();

    SimDevice device_;
    std::unique_ptr<SimTransport> transport_;
    SimRequestReader reader_;
    std::thread thread_;
    int wake_[2] = {-1, -1}; // a byte on wake_[1] tells the loop to stop
    std::atomic<bool> stopping_{false};
    std::atomic<int> baud_{0}; // 0: answers at once
    std::atomic<int> delayMs_{0}; // before each answer
    int generation_ = 0; // counts dropped clients; touched by the simulator's thread only

    mutable std::mutex mutex_;
    mutable std::condition_variable logged_;
    mutable std::condition_variable clientChanged_;
    std::vector<SimRequest> log_;
    std::size_t total_ = 0; // requests logged since the last clear
    FiscalSimulator::Observer observer_;
    QString error_;
    std::uint16_t port_ = 0;
    QString ptyPath_;
    int accepted_ = 0;
    bool client_ = false; // a client is connected
};

} // namespace sim
