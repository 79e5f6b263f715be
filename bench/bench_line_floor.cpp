// The floor of an exchange at the line's pace: what one request and its answer cost
// our process when nothing but the exchange is done. A device of this program's own,
// in a process of its own, reads each request and answers after the line time of the
// exchange's bytes at 115200 baud; our side only sends and reads, over a pty and over
// loopback TCP, in two forms:
//   Bare  the system calls alone: tcflush of the input (on TCP one look that takes what
//         has come), write, then poll and read until the answer is whole;
//   Qt    Qt's blocking calls as the program's connectors make them: QSerialPort's
//         clear(Input), write and waitForBytesWritten, waitForReadyRead and read, and
//         the same on an unbuffered QTcpSocket.
// The sizes are those of one unit of each in-window run at the line's pace. The
// counters are those of those runs (our process's CPU, every thread, beside the line
// time of the bytes on the wire): cpu_percent_of_line is the share of the line that
// the bare exchange already costs on this machine, below which no reading can go.
#include "bench/BenchSimProcess.h"

#include <QSerialPort>
#include <QTcpSocket>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// One exchange: the request's bytes and its answer's.
struct Exchange {
    int request;
    int answer;
};

// One unit of a run at the line's pace, as the device sees it.
struct Unit {
    const char* name;
    std::vector<Exchange> exchanges;
};

const std::array<Unit, 6> kUnits{{
    {"KB32Item", {{22, 89}}}, // X-series, the 500 items (a three-digit PLU)
    {"KB32JournalLine", {{18, 61}}}, // X-series journal
    {"KA21Item", {{18, 50}, {15, 42}}}, // comma-framed, 2,500 items (a four-digit PLU): two exchanges an item
    {"KA21JournalLine", {{11, 53}}}, // comma-framed journal
    {"QuillonJournalLine", {{11, 44}}}, // fiscal-printer journal
    // F5 on the fiscal printer's header page: its eight lines, then the clock.
    {"QuillonF5", {{12, 56}, {12, 56}, {12, 56}, {12, 56}, {12, 56}, {12, 56}, {12, 56}, {12, 56}, {10, 34}}},
}};

constexpr int kExchangesPerRun = 200; // 1 to 2 s of line time
constexpr int kWaitMs = 1000; // an answer that takes longer is missing
constexpr int kHeader = 4; // request length, answer length (16 bits each)

// ---- The device --------------------------------------------------------------------
// It learns from each request's first four bytes how long the request is and how long
// an answer it wants, and serves one client at a time; it answers "wire" on its input
// with the bytes of every request and answer so far, and ends when its input closes.

bool writeAll(int fd, const char* data, int size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EAGAIN) {
            pollfd out{fd, POLLOUT, 0};
            ::poll(&out, 1, kWaitMs);
            continue;
        }
        if (n <= 0)
            return false;
        data += n, size -= int(n);
    }
    return true;
}

void waitLineTime(int bytes)
{
    const long long ns = (long long)bytes * 10 * 1000000000LL / 115200;
    const timespec wait{time_t(ns / 1000000000LL), long(ns % 1000000000LL)};
    ::clock_nanosleep(CLOCK_MONOTONIC, 0, &wait, nullptr);
}

int runDevice(bool pty)
{
    int listener = -1, link = -1, slave = -1;
    if (pty) {
        termios raw{};
        ::cfmakeraw(&raw);
        char path[256] = {};
        // The device keeps the slave open too, so a client's close hangs nothing up.
        if (::openpty(&link, &slave, path, &raw, nullptr) != 0) {
            std::printf("error openpty: %s\n", std::strerror(errno));
            return 1;
        }
        ::fcntl(link, F_SETFL, ::fcntl(link, F_GETFL) | O_NONBLOCK);
        std::printf("pty %s\n", path);
    } else {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 1) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            std::printf("error listen: %s\n", std::strerror(errno));
            return 1;
        }
        std::printf("tcp %u\n", unsigned(ntohs(address.sin_port)));
    }
    std::fflush(stdout);

    long long wire = 0;
    std::vector<char> request, answer;
    char in[4096];
    for (;;) {
        pollfd fds[3] = {{STDIN_FILENO, POLLIN, 0}, {link, POLLIN, 0}, {listener, POLLIN, 0}};
        if (::poll(fds, 3, -1) < 0 && errno != EINTR)
            return 1;
        if (fds[0].revents) {
            const ssize_t n = ::read(STDIN_FILENO, in, sizeof in);
            if (n <= 0)
                return 0;
            for (ssize_t i = 0; i < n; ++i)
                if (in[i] == '\n')
                    std::printf("%lld\n", wire);
            std::fflush(stdout);
        }
        if (fds[2].revents & POLLIN) {
            if (link >= 0)
                ::close(link);
            link = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            const int on = 1;
            ::setsockopt(link, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            request.clear();
            continue;
        }
        if (link < 0 || !fds[1].revents)
            continue;
        const ssize_t n = ::read(link, in, sizeof in);
        if (n <= 0 && !(n < 0 && errno == EAGAIN)) {
            if (pty)
                return 1;
            ::close(link); // the client went: wait for the next
            link = -1;
            continue;
        }
        if (n > 0)
            request.insert(request.end(), in, in + n);
        if (request.size() < size_t(kHeader))
            continue;
        const auto u16 = [&](int at) { return int(uint8_t(request[at])) | int(uint8_t(request[at + 1])) << 8; };
        const int requestSize = std::max(u16(0), kHeader), answerSize = u16(2);
        if (request.size() < size_t(requestSize))
            continue;
        request.erase(request.begin(), request.begin() + requestSize);
        waitLineTime(requestSize + answerSize);
        answer.assign(size_t(answerSize), 'a');
        if (!writeAll(link, answer.data(), answerSize))
            return 1;
        wire += requestSize + answerSize;
    }
}

const bench::RegisterOwnDevice device("line-floor", runDevice);

// ---- Our side ----------------------------------------------------------------------

std::vector<char> requestFor(const Exchange& e)
{
    std::vector<char> bytes(size_t(e.request), 'r');
    bytes[0] = char(e.request & 0xff), bytes[1] = char(e.request >> 8);
    bytes[2] = char(e.answer & 0xff), bytes[3] = char(e.answer >> 8);
    return bytes;
}

// The system calls alone, on a descriptor of the pty or of a connected socket.
class BareLink {
public:
    BareLink(const bench::SimulatorProcess& device, bool pty) : pty_(pty)
    {
        if (pty) {
            fd_ = ::open(device.ptyPath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            termios t{};
            if (fd_ < 0 || ::tcgetattr(fd_, &t) != 0)
                return;
            ::cfmakeraw(&t);
            ::cfsetspeed(&t, B115200);
            ok_ = ::tcsetattr(fd_, TCSANOW, &t) == 0;
        } else {
            fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(device.port());
            const int on = 1;
            ok_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
        }
    }
    ~BareLink()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    BareLink(const BareLink&) = delete;
    BareLink& operator=(const BareLink&) = delete;
    explicit operator bool() const { return ok_; }

    bool exchange(const std::vector<char>& request, int answerSize)
    {
        if (pty_) {
            ::tcflush(fd_, TCIFLUSH);
        } else {
            while (::recv(fd_, buffer_, sizeof buffer_, MSG_DONTWAIT) > 0) { }
        }
        if (::write(fd_, request.data(), request.size()) != ssize_t(request.size()))
            return false;
        for (int got = 0; got < answerSize;) {
            pollfd in{fd_, POLLIN, 0};
            if (::poll(&in, 1, kWaitMs) != 1)
                return false;
            const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
            if (n <= 0)
                return false;
            got += int(n);
        }
        return true;
    }

private:
    bool pty_;
    int fd_ = -1;
    bool ok_ = false;
    char buffer_[4096];
};

// Qt's blocking calls, as the serial and the TCP/IP connectors make them.
class QtLink {
public:
    QtLink(const bench::SimulatorProcess& device, bool pty)
    {
        if (pty) {
            serial_.setPortName(device.ptyPath());
            ok_ = serial_.open(QIODevice::ReadWrite) && serial_.setBaudRate(115200) &&
                serial_.setDataBits(QSerialPort::Data8) && serial_.setParity(QSerialPort::NoParity) &&
                serial_.setStopBits(QSerialPort::OneStop) && serial_.setFlowControl(QSerialPort::NoFlowControl);
        } else {
            socket_.connectToHost(QStringLiteral("127.0.0.1"), device.port(),
                                  QIODevice::ReadWrite | QIODevice::Unbuffered);
            ok_ = socket_.waitForConnected(kWaitMs);
            socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        }
        io_ = pty ? static_cast<QIODevice*>(&serial_) : &socket_;
    }
    explicit operator bool() const { return ok_; }

    bool exchange(const std::vector<char>& request, int answerSize)
    {
        if (io_ == &serial_) {
            serial_.clear(QSerialPort::Input);
        } else {
            while (socket_.bytesAvailable() > 0 && socket_.read(buffer_, sizeof buffer_) > 0) { }
        }
        if (io_->write(request.data(), qint64(request.size())) != qint64(request.size()))
            return false;
        while (io_->bytesToWrite() > 0 && io_->waitForBytesWritten(kWaitMs)) { }
        // The serial port reads into its own buffer first; the unbuffered socket asks
        // the system what it holds, which the TCP/IP connector leaves to the wait.
        for (int got = 0; got < answerSize;) {
            if ((io_ == &socket_ || io_->bytesAvailable() == 0) && !io_->waitForReadyRead(kWaitMs))
                return false;
            const qint64 n = io_->read(buffer_ + got, answerSize - got);
            if (n <= 0)
                return false;
            got += int(n);
        }
        return true;
    }

private:
    QSerialPort serial_;
    QTcpSocket socket_;
    QIODevice* io_ = nullptr;
    bool ok_ = false;
    char buffer_[4096];
};

template <typename Link>
void measureFloor(benchmark::State& state, const Unit& unit, bool pty)
{
    bench::SimulatorProcess device("line-floor", pty ? bench::SimulatorProcess::Pty : bench::SimulatorProcess::Tcp);
    if (!device) {
        state.SkipWithError("the answering device did not start");
        return;
    }
    Link link(device, pty);
    if (!link) {
        state.SkipWithError("the link to the answering device did not open");
        return;
    }
    std::vector<std::vector<char>> requests;
    for (const Exchange& e : unit.exchanges)
        requests.push_back(requestFor(e));
    const int rounds = (kExchangesPerRun + int(unit.exchanges.size()) - 1) / int(unit.exchanges.size());
    bool answered = true;
    const auto runUnits = [&](int count) {
        for (int r = 0; r < count && answered; ++r)
            for (size_t i = 0; i < requests.size() && answered; ++i)
                answered = link.exchange(requests[i], unit.exchanges[i].answer);
    };
    runUnits(1); // the first exchange sets up what the link keeps
    const int exchanges = rounds * int(unit.exchanges.size());
    bench::measureLinePace(state, device, exchanges, "exchange", [&] { runUnits(rounds); });
    if (!answered) {
        state.SkipWithError("the answering device did not answer");
        return;
    }
    if (unit.exchanges.size() > 1)
        state.counters["cpu_us_per_unit"] = state.counters["cpu_us_per_exchange"] * double(unit.exchanges.size());
}

template <typename Link>
void add(const std::string& name, const Unit& unit, bool pty)
{
    benchmark::RegisterBenchmark(name.c_str(), [&unit, pty](benchmark::State& s) { measureFloor<Link>(s, unit, pty); })
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
    for (const Unit& unit : kUnits)
        for (const bool pty : {true, false}) {
            const std::string name = std::string("BM_LineFloor/") + unit.name + (pty ? "/Pty" : "/Tcp");
            add<BareLink>(name + "/Bare", unit, pty);
            add<QtLink>(name + "/Qt", unit, pty);
        }
    return true;
}();

} // namespace
