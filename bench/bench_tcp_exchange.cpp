// The loopback TCP exchange against its floor. One peer answers every command-74
// request at once with a fixed answer of six status bytes (its sequence byte
// taken from the request). The floor is a bare socket client sending the same
// request bytes and reading the same answers (a blocking write and read each);
// the exchange is the core's customCommand over its TCP/IP link. Both run in
// alternating batches in one benchmark: "ratio" is the exchange's rate over the
// floor's, "cpu_us" the client thread's CPU per exchange, and the "calls"
// counters are the system calls the client thread
// makes per exchange (both ends make the peer's two more each), counted by the
// socket and wait functions of the C library this program puts in front of
// the library's own.
#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "core/wire/TRequestFrame.h"
#include "support/KnownFolders.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "tests/sim/SimFrame.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdarg>
#include <dlfcn.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>
#include <vector>

// ---- System calls of the client thread ------------------------------------------

namespace {

thread_local bool tCounting = false;
thread_local long tCalls = 0;

template <class F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Counts the calls of the thread that switched counting on.
struct CallCount {
    CallCount() { tCounting = true, tCalls = 0; }
    ~CallCount() { tCounting = false; }
    long calls() const { return tCalls; }
};

void counted()
{
    if (tCounting)
        ++tCalls;
}

} // namespace

#define TILSET_COUNTED(ret, name, params, args)                                                                       \
    extern "C" ret name params                                                                                      \
    {                                                                                                               \
        static const auto next = real<ret(*) params>(#name);                                                        \
        counted();                                                                                                  \
        return next args;                                                                                           \
    }

TILSET_COUNTED(ssize_t, read, (int fd, void* buf, size_t n), (fd, buf, n))
TILSET_COUNTED(ssize_t, write, (int fd, const void* buf, size_t n), (fd, buf, n))
TILSET_COUNTED(ssize_t, readv, (int fd, const iovec* v, int n), (fd, v, n))
TILSET_COUNTED(ssize_t, writev, (int fd, const iovec* v, int n), (fd, v, n))
TILSET_COUNTED(ssize_t, recv, (int fd, void* buf, size_t n, int flags), (fd, buf, n, flags))
TILSET_COUNTED(ssize_t, send, (int fd, const void* buf, size_t n, int flags), (fd, buf, n, flags))
TILSET_COUNTED(ssize_t, recvfrom, (int fd, void* buf, size_t n, int flags, sockaddr* a, socklen_t* l),
               (fd, buf, n, flags, a, l))
TILSET_COUNTED(ssize_t, sendto, (int fd, const void* buf, size_t n, int flags, const sockaddr* a, socklen_t l),
               (fd, buf, n, flags, a, l))
TILSET_COUNTED(ssize_t, recvmsg, (int fd, msghdr* m, int flags), (fd, m, flags))
TILSET_COUNTED(ssize_t, sendmsg, (int fd, const msghdr* m, int flags), (fd, m, flags))
TILSET_COUNTED(int, poll, (pollfd * fds, nfds_t n, int timeout), (fds, n, timeout))
TILSET_COUNTED(int, ppoll, (pollfd * fds, nfds_t n, const timespec* t, const sigset_t* s), (fds, n, t, s))
TILSET_COUNTED(int, select, (int n, fd_set* r, fd_set* w, fd_set* e, timeval* t), (n, r, w, e, t))
TILSET_COUNTED(int, epoll_wait, (int fd, epoll_event* e, int n, int timeout), (fd, e, n, timeout))
TILSET_COUNTED(int, setsockopt, (int fd, int level, int name, const void* v, socklen_t l), (fd, level, name, v, l))
TILSET_COUNTED(int, getsockopt, (int fd, int level, int name, void* v, socklen_t* l), (fd, level, name, v, l))

// The two with a variable argument take it as one pointer-sized value.
#define TILSET_COUNTED_VARIADIC(name, Second)                                                                         \
    extern "C" int name(int fd, Second second, ...)                                                                 \
    {                                                                                                               \
        static const auto next = real<int (*)(int, Second, void*)>(#name);                                          \
        va_list args;                                                                                               \
        va_start(args, second);                                                                                     \
        void* argument = va_arg(args, void*);                                                                       \
        va_end(args);                                                                                               \
        counted();                                                                                                  \
        return next(fd, second, argument);                                                                          \
    }

TILSET_COUNTED_VARIADIC(ioctl, unsigned long)
TILSET_COUNTED_VARIADIC(fcntl, int)

#undef TILSET_COUNTED_VARIADIC
#undef TILSET_COUNTED

namespace {

// ---- The peer --------------------------------------------------------------------

constexpr uint8_t firstSeq = 0x20;
constexpr uint8_t lastSeq = 0x7F;
constexpr int seqCount = lastSeq - firstSeq + 1;

QByteArray answerFor(uint8_t seq)
{
    return sim::frame::buildAnswer({sim::PacketFormat::Type1, seq, 74, {}, QByteArray(6, '\x80'), 0});
}

QByteArray requestFor(uint8_t seq)
{
    TRequestFrame frame;
    frame.build(protocol_Type1, 74, seq, nullptr, 0);
    return QByteArray(reinterpret_cast<const char*>(frame.data()), int(frame.size()));
}

void noDelay(int fd)
{
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Answers each whole request it has read with the answer of its sequence byte:
// one read and one write an exchange. Each connection has a thread of its own;
// it ends when the client closes.
class Peer {
public:
    Peer()
    {
        for (int i = 0; i < seqCount; ++i)
            answers_[size_t(i)] = answerFor(uint8_t(firstSeq + i));
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listener_, 4) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length) != 0)
            return;
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~Peer()
    {
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        if (thread_.joinable())
            thread_.join();
        for (std::thread& t : connections_)
            t.join();
    }
    uint16_t port() const { return port_; }

private:
    void serve()
    {
        for (;;) {
            const int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0)
                return;
            noDelay(fd);
            connections_.emplace_back([this, fd] {
                answer(fd);
                close(fd);
            });
        }
    }
    void answer(int fd)
    {
        std::vector<uint8_t> in(65536);
        size_t have = 0;
        for (;;) {
            const ssize_t n = read(fd, in.data() + have, in.size() - have);
            if (n <= 0)
                return;
            have += size_t(n);
            size_t used = 0;
            // SOH LEN SEQ CMD DATA ENQ BCC ETX: LEN - 0x24 data bytes and ten others
            while (have - used >= 2 && have - used >= size_t(in[used + 1] - 0x24 + 10)) {
                const uint8_t seq = in[used + 2];
                const QByteArray& a = answers_[size_t(seq >= firstSeq && seq <= lastSeq ? seq - firstSeq : 0)];
                if (write(fd, a.constData(), size_t(a.size())) != a.size())
                    return;
                used += size_t(in[used + 1] - 0x24 + 10);
            }
            std::copy(in.begin() + long(used), in.begin() + long(have), in.begin());
            have -= used;
        }
    }

    std::array<QByteArray, seqCount> answers_;
    int listener_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
    std::vector<std::thread> connections_;
};

// ---- The two clients -------------------------------------------------------------

// A bare socket: write the request, read until the whole answer has come.
class FloorClient {
public:
    explicit FloorClient(uint16_t port) : fd_(socket(AF_INET, SOCK_STREAM, 0))
    {
        for (int i = 0; i < seqCount; ++i) {
            requests_[size_t(i)] = requestFor(uint8_t(firstSeq + i));
            answerLength_ = int(answerFor(firstSeq).size());
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        ok_ = connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        noDelay(fd_);
    }
    ~FloorClient() { close(fd_); }
    bool exchange()
    {
        const QByteArray& r = requests_[size_t(next_)];
        next_ = (next_ + 1) % seqCount;
        if (!ok_ || write(fd_, r.constData(), size_t(r.size())) != r.size())
            return false;
        char in[256];
        for (int got = 0; got < answerLength_;) {
            const ssize_t n = read(fd_, in, sizeof in);
            if (n <= 0)
                return false;
            got += int(n);
        }
        return true;
    }

private:
    int fd_;
    bool ok_ = false;
    std::array<QByteArray, seqCount> requests_;
    int answerLength_ = 0;
    int next_ = 0;
};

// The core over its TCP/IP link, as the program has it.
struct ExchangeClient {
    QTemporaryDir root;
    std::unique_ptr<TErrContainer> err;
    TFDMisc misc;
    TFiscalDevice core;

    explicit ExchangeClient(uint16_t port)
    {
        KnownFolders::setRoot(root.path());
        err = std::make_unique<TErrContainer>();
        core.set_errContainer(err.get());
        core.set_Misc(&misc);
        core.dd().set_CodePage(1251);
        core.set_CommunicationType(ct_TCPIP);
        core.TCPIP().set_port(port);
        core.TCPIP().openConnection();
        core.set_firstCommand(false);
    }
    ~ExchangeClient() { KnownFolders::setRoot(QString()); }
    bool exchange()
    {
        QString output;
        return core.customCommand(74, QString(), output);
    }
};

struct Batch {
    double seconds = 0;
    double cpuSeconds = 0; // the client thread's own
    long calls = 0;
    int failures = 0;
};

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

template <class Client>
Batch runBatch(Client& client, int count)
{
    Batch b;
    const CallCount calls;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    for (int i = 0; i < count; ++i)
        if (!client.exchange())
            ++b.failures;
    b.cpuSeconds = threadCpuSeconds() - cpuStart;
    b.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    b.calls = calls.calls();
    return b;
}

void BM_TcpExchangeAgainstFloor(benchmark::State& state)
{
    constexpr int batch = 2000;
    Peer peer;
    FloorClient floor(peer.port());
    ExchangeClient ours(peer.port());
    if (peer.port() == 0 || !floor.exchange() || !ours.exchange()) {
        state.SkipWithError("the peer did not answer");
        return;
    }
    Batch f, e;
    for (auto _ : state) {
        for (const auto& [client, total] : {std::pair{0, &f}, std::pair{1, &e}}) {
            const Batch b = client == 0 ? runBatch(floor, batch) : runBatch(ours, batch);
            total->seconds += b.seconds;
            total->cpuSeconds += b.cpuSeconds;
            total->calls += b.calls;
            total->failures += b.failures;
        }
    }
    const double n = double(state.iterations()) * batch;
    state.counters["floor_per_s"] = n / f.seconds;
    state.counters["exchange_per_s"] = n / e.seconds;
    state.counters["ratio"] = f.seconds / e.seconds;
    state.counters["floor_cpu_us"] = f.cpuSeconds / n * 1e6;
    state.counters["exchange_cpu_us"] = e.cpuSeconds / n * 1e6;
    state.counters["floor_calls"] = double(f.calls) / n;
    state.counters["exchange_calls"] = double(e.calls) / n;
    state.counters["failures"] = f.failures + e.failures;
}

} // namespace

BENCHMARK(BM_TcpExchangeAgainstFloor)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
