// What the serial link asks of the system per exchange. The program puts its own
// write, poll, ioctl and tcflush in front of the C library's and counts the calls
// of the thread that switched counting on (the simulator answers on another).
#include "tests/core/CoreRig.h"

#include "core/links/TConnector.h"

#include <cstdarg>
#include <dlfcn.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct TCalls {
    int writes = 0; // to a terminal
    int writableWaits = 0; // polls that wait for room to write
    int outputQueueLooks = 0; // TIOCOUTQ
    int inputPurges = 0; // tcflush of the input
};

thread_local TCalls* tCounted = nullptr;

template <class F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void countPoll(const pollfd* fds, nfds_t n)
{
    if (!tCounted)
        return;
    for (nfds_t i = 0; i < n; ++i) {
        if (fds[i].events & POLLOUT) {
            ++tCounted->writableWaits;
            return;
        }
    }
}

// Counts the calls of this thread while it lives.
struct TCounting {
    TCalls calls;
    TCounting() { tCounted = &calls; }
    ~TCounting() { tCounted = nullptr; }
};

} // namespace

extern "C" ssize_t write(int fd, const void* buf, size_t n)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (tCounted && isatty(fd))
        ++tCounted->writes;
    return next(fd, buf, n);
}

extern "C" int poll(pollfd* fds, nfds_t n, int timeout)
{
    static const auto next = real<int (*)(pollfd*, nfds_t, int)>("poll");
    countPoll(fds, n);
    return next(fds, n, timeout);
}

extern "C" int ppoll(pollfd* fds, nfds_t n, const timespec* t, const sigset_t* s)
{
    static const auto next = real<int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*)>("ppoll");
    countPoll(fds, n);
    return next(fds, n, t, s);
}

extern "C" int ioctl(int fd, unsigned long request, ...)
{
    static const auto next = real<int (*)(int, unsigned long, void*)>("ioctl");
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if (tCounted && request == TIOCOUTQ)
        ++tCounted->outputQueueLooks;
    return next(fd, request, argument);
}

extern "C" int tcflush(int fd, int queue)
{
    static const auto next = real<int (*)(int, int)>("tcflush");
    if (tCounted && (queue == TCIFLUSH || queue == TCIOFLUSH))
        ++tCounted->inputPurges;
    return next(fd, queue);
}

namespace {

// Back-to-back exchanges over the serial link: each request goes out in one write
// with no wait for room before it, stale input is purged before each request and
// after each exchange, and the output queue is looked at once per request written.
// A request longer than the line takes at once still goes out whole: the rest is
// waited for.
TEST(SerialLinkCalls, EachExchangeAsksTheSystemOnlyWhatItNeeds)
{
    struct Case {
        const char* name;
        TPacketFormat format;
        int dataBytes;
        int exchanges;
        bool partlyWritten; // the line took the request in more than one write
    };
    const Case cases[] = {
        {"short requests", protocol_Type2, 1, 5, false},
        {"the longest request", protocol_Type2, wire::maxRequestData2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::FiscalSimulator device;
        ASSERT_TRUE(device.startPty()) << device.errorString().toStdString();
        device.setFormat(simFormat(c.format));
        CoreRig rig;
        rig.setFormat(c.format);
        ASSERT_TRUE(rig.connect(device, Link::pty));
        rig.core.set_firstCommand(false);
        QString output;
        ASSERT_TRUE(rig.core.customCommand(74, QString(), output)); // the port's first purge behind it
        const QString input(c.dataBytes, QLatin1Char('A'));
        TCounting counting;
        for (int i = 0; i < c.exchanges; ++i)
            ASSERT_TRUE(rig.core.customCommand(107, input, output)) << rig.err.LastErrorMessage().toStdString();
        const TCalls calls = counting.calls;
        ASSERT_EQ(device.requestCount(), size_t(1 + c.exchanges));
        EXPECT_EQ(device.requests().back().data.size(), c.dataBytes); // whole
        EXPECT_EQ(calls.inputPurges, 2 * c.exchanges);
        EXPECT_EQ(calls.outputQueueLooks, c.exchanges);
        if (c.partlyWritten) {
            EXPECT_GT(calls.writes, c.exchanges);
            EXPECT_GT(calls.writableWaits, 0);
        } else {
            EXPECT_EQ(calls.writes, c.exchanges);
            EXPECT_EQ(calls.writableWaits, 0);
        }
    }
}

} // namespace
