/*
 * Runs the simulated device on its own thread, over a TCP port or a pty. The start functions open
 * a transport and launch run(), which alternates between waiting for a client and serving it;
 * received bytes pass through reader_, and each finished request is logged, answered and shown to
 * the observer by handle(). The transport and reader belong to that thread while it runs, and
 * noteTransport() copies what a test may ask about into fields guarded by mutex_. A byte in the
 * wake-up pipe interrupts the thread's waits when stop() is called.
 */
#include "tests/sim/SimEngine.h"
#include "tests/common/WireRecord.h"
#include "tests/sim/SimPtyTransport.h"
#include "tests/sim/SimTcpTransport.h"

#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr std::size_t kLogLimit = 10000; // oldest entries go first past this
constexpr int kMaxStray = 100000;
constexpr int kWriteTimeoutMs = 10000; // a client that reads nothing for this long is dropped

ssize_t sendBytes(int fd, const char* data, std::size_t size)
{
    // Sockets must not raise SIGPIPE on a vanished peer; a pty is no socket.
    ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == ENOTSOCK)
        n = ::write(fd, data, size);
    return n;
}

} // namespace

SimEngine::SimEngine()
{
    // Non-blocking, so that the draining loop in stop() ends once the pipe is empty. On failure
    // both ends stay at -1 and start() refuses to run.
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0)
        wake_[0] = wake_[1] = -1;
}

SimEngine::~SimEngine()
{
    // The thread polls the pipe, so it has to be joined before the descriptors are closed.
    stop();
    for (int fd : wake_)
        if (fd >= 0)
            ::close(fd);
}

// Stores the message for errorString() and returns false, so a caller can fail in one statement.
bool SimEngine::fail(const QString& error)
{
    std::lock_guard lock(mutex_);
    error_ = error;
    return false;
}

bool SimEngine::startTcp(const QString& host, std::uint16_t port)
{
    if (isRunning())
        return fail(QStringLiteral("the simulator is already running"));
    auto tcp = std::make_unique<SimTcpTransport>();
    if (!tcp->listen(host, port))
        return fail(tcp->error());
    {
        std::lock_guard lock(mutex_);
        // Taken from the transport after listening, not from the argument, since port 0 lets the
        // system choose one.
        port_ = tcp->port();
    }
    return start(std::move(tcp));
}

bool SimEngine::startPty()
{
    if (isRunning())
        return fail(QStringLiteral("the simulator is already running"));
    auto pty = std::make_unique<SimPtyTransport>();
    if (!pty->open())
        return fail(pty->error());
    return start(std::move(pty));
}

bool SimEngine::start(std::unique_ptr<SimTransport> transport)
{
    if (wake_[0] < 0)
        return fail(QStringLiteral("no wake-up pipe"));
    transport_ = std::move(transport);
    reader_ = SimRequestReader(device_.format());
    // Done before the thread starts, so the pty path and client state can be read as soon as the
    // start function returns.
    noteTransport();
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

// Joins the simulator's thread, so it must be called from another one; an observer or handler runs
// on that thread and must not call it. A second call returns at once.
void SimEngine::stop()
{
    if (!thread_.joinable())
        return;
    // Set before the byte is written, so a thread woken by the pipe already sees it.
    stopping_ = true;
    const char b = 1;
    [[maybe_unused]] ssize_t n = ::write(wake_[1], &b, 1);
    thread_.join();
    char drain[16];
    // The thread leaves the byte in the pipe, which makes each later poll return at once while
    // stopping. It is removed here so that the next start does not stop immediately.
    while (::read(wake_[0], drain, sizeof drain) > 0) { }
    transport_.reset();
    {
        std::lock_guard lock(mutex_);
        port_ = 0;
        ptyPath_.clear();
        client_ = false;
    }
    clientChanged_.notify_all();
}

// Called by start() before the thread exists and afterwards by the thread itself, so reading
// transport_ needs no lock; the mutex is for the test thread that reads the copies.
void SimEngine::noteTransport()
{
    {
        std::lock_guard lock(mutex_);
        accepted_ = transport_->connectionsAccepted();
        client_ = transport_->hasClient();
        if (auto* pty = dynamic_cast<SimPtyTransport*>(transport_.get()))
            ptyPath_ = pty->slavePath();
    }
    clientChanged_.notify_all();
}

void SimEngine::run()
{
    while (!stopping_) {
        const bool ok = transport_->hasClient() ? serveClient() : waitForClient();
        if (!ok)
            break;
    }
}

// Returns false to end the loop, true to have run() look again whether a client is there.
bool SimEngine::waitForClient()
{
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {transport_->listenFd(), POLLIN, 0}};
    const int nfds = fds[1].fd >= 0 ? 2 : 1;
    // With a listening descriptor it sleeps until something happens; without one it wakes after
    // 200 ms to try again.
    if (::poll(fds, nfds, nfds == 2 ? -1 : 200) < 0 && errno != EINTR)
        return false;
    if (fds[0].revents)
        return false;
    if (nfds == 1) { // a pty pair that could not be reopened: try again later
        if (transport_->acceptClient())
            noteTransport();
        return true;
    }
    if (fds[1].revents & POLLIN) {
        // A new reader for the new client, so that no half-read frame is carried over and the
        // current format applies.
        reader_ = SimRequestReader(device_.format());
        if (transport_->acceptClient())
            noteTransport();
    }
    return true;
}

bool SimEngine::serveClient()
{
    // The timeout runs only inside a frame, and starts afresh with each read: it limits the gap
    // between pieces, not the time of the whole frame. An idle client may stay silent without
    // limit.
    const int timeout = reader_.inFrame() ? int(device_.frameTimeout().count()) : -1;
    pollfd fds[2] = {{wake_[0], POLLIN, 0}, {transport_->clientFd(), POLLIN, 0}};
    const int ready = ::poll(fds, 2, timeout);
    if (ready < 0)
        return errno == EINTR;
    if (fds[0].revents)
        return false;
    if (ready == 0) { // a frame stopped half-way: drop it
        // The abandoned bytes are logged and observed, but get no answer, hence the empty second
        // argument.
        if (auto r = reader_.abandon()) {
            log(*r);
            notify(*r, {});
        }
        while (auto r = reader_.takeFurther()) // frames found again in the abandoned bytes
            handle(*r);
        return true;
    }
    char buf[4096];
    const ssize_t n = ::read(fds[1].fd, buf, sizeof buf);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    // 0 is the end of the stream and other errors count as a lost client. True keeps the loop
    // running, which then waits for the next one.
    if (n <= 0) {
        dropClient();
        return true;
    }
    // Bytes of a client that was dropped while they were handled are not the next client's.
    const int generation = generation_;
    for (ssize_t i = 0; i < n && generation == generation_ && !stopping_; ++i) {
        // The format changes only between frames; a frame already begun is finished in the format
        // it started with.
        if (!reader_.inFrame())
            reader_.setFormat(device_.format());
        if (auto r = reader_.feed(static_cast<std::uint8_t>(buf[i])))
            handle(*r);
        while (auto r = reader_.takeFurther())
            handle(*r);
    }
    return true;
}

void SimEngine::handle(const SimRequest& request)
{
    // Logged before the answer leaves, so a client that has its answer finds its request logged.
    log(request);
    // Wakes early on stop.
    pause(delayMs_); // a slow device
    QByteArray sent;
    if (request.accepted) {
        sent = sendReply(request);
    } else {
        sent = QByteArray(1, char(NAK));
        write(sent);
    }
    notify(request, sent);
    waitLineTime(request.raw.size() + sent.size());
}

void SimEngine::waitLineTime(qsizetype bytes)
{
    const int baud = baud_;
    if (baud <= 0 || bytes <= 0)
        return;
    // Start bit, 8 data bits and stop bit; the next request is read after the line
    // would have carried both ways of this exchange.
    const long long ns = (long long)bytes * 10 * 1000000000LL / baud;
    const timespec wait{time_t(ns / 1000000000LL), long(ns % 1000000000LL)};
    pollfd fd{wake_[0], POLLIN, 0};
    ::ppoll(&fd, 1, &wait, nullptr);
}

void SimEngine::notify(const SimRequest& request, const QByteArray& sent)
{
    FiscalSimulator::Observer observer;
    {
        std::lock_guard lock(mutex_);
        // Copied so that it runs without the lock; an observer calling requests() would otherwise
        // block on mutex_.
        observer = observer_;
    }
    if (!observer)
        return;
    // An exception leaving the thread function would end the whole process.
    try {
        observer(request, sent);
    } catch (const std::exception& e) {
        qWarning("simulator: the observer failed: %s", e.what());
    }
}

// Returns the bytes that went out, for the observer; a frame whose write failed is left out.
QByteArray SimEngine::sendReply(const SimRequest& request)
{
    const SimDevice::Reply reply = device_.reply(request);
    QByteArray sent;
    if (!reply.faults.any()) {
        if (write(reply.frame))
            sent = reply.frame;
        return sent;
    }
    sendFaulted(reply, sent);
    return sent;
}

// Applies the faults in a fixed order: silence, stray bytes, SYNs, NAK, the cut or whole frame,
// then closing or a late frame. An earlier fault that returns hides those after it.
void SimEngine::sendFaulted(const SimDevice::Reply& reply, QByteArray& sent)
{
    const SimFaults& f = reply.faults;
    if (f.silence)
        return;
    // Each piece goes out only while the one before it did, to the same client.
    const auto put = [&](const QByteArray& bytes) {
        if (!write(bytes))
            return false;
        sent += bytes;
        return true;
    };
    const QByteArray stray(std::clamp(f.strayCount, 0, kMaxStray), char(f.strayByte));
    if (!stray.isEmpty() && !put(stray))
        return;
    for (int i = 0; i < f.synCount; ++i)
        if (!pause(f.synIntervalMs) || !put(QByteArray(1, char(SYN))))
            return;
    if (f.nak) {
        put(QByteArray(1, char(NAK)));
        return;
    }
    // closeAfter wins over cutAfter: with 5 and 3, five bytes go out before the client is dropped.
    // With closeAfter 0 it is dropped without a byte of the frame.
    const int keep = f.closeAfter >= 0 ? f.closeAfter : f.cutAfter;
    const QByteArray frame = keep >= 0 ? reply.frame.left(keep) : reply.frame;
    if (!frame.isEmpty() && !put(frame))
        return;
    if (f.closeAfter >= 0) {
        dropClient();
        return;
    }
    if (f.lateAfterMs >= 0 && pause(f.lateAfterMs))
        put(reply.lateFrame);
}

void SimEngine::dropClient()
{
    transport_->dropClient();
    // Tells the loop in serveClient() that its remaining buffer came from a client now gone.
    ++generation_;
    reader_ = SimRequestReader(device_.format());
    noteTransport();
    transport_->releaseDropped();
}

// Sends the whole array or drops the client, so a false result means no further piece may follow.
bool SimEngine::write(const QByteArray& bytes)
{
    // Set once for the whole call; progress does not extend it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
    qsizetype done = 0;
    while (done < bytes.size() && transport_->hasClient()) {
        const ssize_t n = sendBytes(transport_->clientFd(), bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd fds[2] = {{wake_[0], POLLIN, 0}, {transport_->clientFd(), POLLOUT, 0}};
        if (left.count() <= 0 || ::poll(fds, 2, int(left.count())) <= 0 || fds[0].revents)
            break;
    }
    if (done == bytes.size())
        return true;
    if (transport_->hasClient())
        dropClient();
    return false;
}

// True if the full time passed, false if a stop cut it short.
bool SimEngine::pause(int ms)
{
    if (ms <= 0)
        return !stopping_;
    pollfd fd{wake_[0], POLLIN, 0};
    return ::poll(&fd, 1, ms) == 0;
}

void SimEngine::log(const SimRequest& request)
{
    {
        std::lock_guard lock(mutex_);
        // Half the log goes at once, which spares moving the entries on each push. The 10001st
        // request leaves 5001 entries, while total_ still counts 10001.
        if (log_.size() >= kLogLimit)
            log_.erase(log_.begin(), log_.begin() + kLogLimit / 2);
        log_.push_back(request);
        ++total_;
    }
    // Rejected and abandoned requests stay in log_ but are not written to the wire record.
    if (request.accepted)
        wirerecord::append(QByteArray::number(request.cmd) + ' ' + request.data.toHex());
    logged_.notify_all();
}

std::vector<SimRequest> SimEngine::requests() const
{
    std::lock_guard lock(mutex_);
    return log_;
}

std::size_t SimEngine::requestCount() const
{
    std::lock_guard lock(mutex_);
    return total_;
}

void SimEngine::clearRequests()
{
    std::lock_guard lock(mutex_);
    log_.clear();
    total_ = 0;
}

// Counts requests since the last clear, rejected ones included. It compares total_ rather than the
// log's size, which shrinks when old entries go.
bool SimEngine::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return logged_.wait_for(lock, timeout, [&] { return total_ >= count; });
}

int SimEngine::connectionsAccepted() const
{
    std::lock_guard lock(mutex_);
    return accepted_;
}

bool SimEngine::waitForNoClient(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return clientChanged_.wait_for(lock, timeout, [&] { return !client_; });
}

void SimEngine::setObserver(FiscalSimulator::Observer observer)
{
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

QString SimEngine::errorString() const
{
    std::lock_guard lock(mutex_);
    return error_;
}

std::uint16_t SimEngine::port() const
{
    std::lock_guard lock(mutex_);
    return port_;
}

QString SimEngine::ptyPath() const
{
    std::lock_guard lock(mutex_);
    return ptyPath_;
}

} // namespace sim
