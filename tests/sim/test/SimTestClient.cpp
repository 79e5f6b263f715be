/*
 * Frames requests and exchanges them with the simulator over loopback TCP or a pseudo-terminal.
 * testRequest() builds a frame, exchange() sends it, and readAnswer() takes the reply apart byte
 * by byte through readByte(). The format passed in, 1 or otherwise 2, must be the one the
 * simulator speaks, as it sets the field widths. Opening a connection first closes the one before
 * and clears its end-of-file mark.
 */
#include "SimTestClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Four bytes, one for each half-byte from the highest down, each 0x30 plus its value. These are
// not hex letters: 0x1A2F becomes 31 3A 32 3F.
QByteArray word(std::uint16_t v)
{
    QByteArray out;
    for (int shift = 12; shift >= 0; shift -= 4)
        out += char(0x30 + ((v >> shift) & 0xF));
    return out;
}

std::uint16_t unword(const QByteArray& b)
{
    std::uint16_t v = 0;
    for (char c : b)
        v = std::uint16_t(v * 16 + (static_cast<std::uint8_t>(c) - 0x30));
    return v;
}

std::uint16_t sum(const QByteArray& b)
{
    std::uint16_t s = 0;
    for (char c : b)
        s = std::uint16_t(s + static_cast<std::uint8_t>(c));
    return s;
}

} // namespace

QByteArray testBytes(std::initializer_list<int> bytes)
{
    QByteArray out;
    for (int b : bytes)
        out += char(b);
    return out;
}

QByteArray testRequest(int format, std::uint16_t cmd, std::uint8_t seq, const QByteArray& data)
{
    QByteArray body;
    // The length is 0x20 plus the bytes from the length field through the closing 0x05. Without
    // data that is 1+1+1+1 in format 1, giving 0x24, and 4+1+4+1 in format 2, giving 0x2A. Format
    // 1 has one byte for it, so data must not exceed 219 bytes.
    if (format == 1)
        body = QByteArray(1, char(data.size() + 0x24)) + char(seq) + char(cmd & 0xFF);
    else
        body = word(std::uint16_t(data.size() + 0x2A)) + char(seq) + word(cmd);
    body += data + '\x05';
    // The checksum covers the length through 0x05, but not the leading 0x01.
    return '\x01' + body + word(sum(body)) + '\x03';
}

SimTestClient::~SimTestClient()
{
    close();
}

bool SimTestClient::connectTcp(std::uint16_t port)
{
    close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
}

bool SimTestClient::openPty(const QString& path)
{
    close();
    fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    // Raw mode, because a terminal would otherwise echo bytes and act on some of them, such as the
    // 0x03 that ends each frame.
    termios t{};
    ::tcgetattr(fd_, &t);
    ::cfmakeraw(&t);
    return ::tcsetattr(fd_, TCSANOW, &t) == 0;
}

void SimTestClient::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    eof_ = false;
    pending_.clear();
}

bool SimTestClient::send(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // On a pseudo-terminal send() fails, as it is no socket, and write() takes over.
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
        const ssize_t n = ::send(fd_, bytes.constData() + done, std::size_t(bytes.size() - done), MSG_NOSIGNAL);
        const ssize_t m = n < 0 ? ::write(fd_, bytes.constData() + done, std::size_t(bytes.size() - done)) : n;
        if (m <= 0)
            return false;
        done += m;
    }
    return true;
}

std::optional<std::uint8_t> SimTestClient::readByte(int timeoutMs)
{
    if (!pending_.isEmpty()) {
        const auto b = static_cast<std::uint8_t>(pending_.front());
        pending_.remove(0, 1);
        return b;
    }
    if (fd_ < 0 || eof_)
        return std::nullopt;
    pollfd p{fd_, POLLIN, 0};
    // A timeout leaves eof_ unset, so a later call can still read; only a failed or empty read
    // marks the end.
    if (::poll(&p, 1, timeoutMs) <= 0)
        return std::nullopt;
    std::uint8_t b = 0;
    if (::read(fd_, &b, 1) != 1) {
        eof_ = true;
        return std::nullopt;
    }
    return b;
}

QByteArray SimTestClient::readAll(int quietMs)
{
    QByteArray out;
    while (auto b = readByte(quietMs))
        out += char(*b);
    return out;
}

// The timeout applies to each byte, not to the whole wait. A line that merely goes quiet gives
// false.
bool SimTestClient::waitForClose(int timeoutMs)
{
    while (readByte(timeoutMs)) { }
    return eof_;
}

bool SimTestClient::readExact(int count, QByteArray& into, int timeoutMs)
{
    for (int i = 0; i < count; ++i) {
        auto b = readByte(timeoutMs);
        if (!b)
            return false;
        into += char(*b);
    }
    return true;
}

std::optional<SimTestClient::Answer> SimTestClient::readAnswer(int format, int timeoutMs)
{
    Answer a;
    for (;;) {
        auto b = readByte(timeoutMs);
        if (!b)
            return std::nullopt;
        if (*b == 0x01)
            break;
        a.before += char(*b);
        // 0x15 ends the reading without a frame: the answer then holds only the bytes in before.
        if (*b == 0x15)
            return a;
    }
    const int lenSize = format == 1 ? 1 : 4;
    QByteArray body;
    // Length, sequence and command; the command is as wide as the length in both formats.
    if (!readExact(lenSize + 1 + lenSize, body, timeoutMs))
        return std::nullopt;
    const int len = format == 1 ? static_cast<std::uint8_t>(body[0]) : unword(body.left(4));
    // 0x20 plus the fixed bytes: 1+1+1, then 0x04, six status bytes and 0x05 make 11, so 0x2B; in
    // format 2 it is 4+1+4+1+8+1 = 19, so 0x33. A negative result means a broken length and is
    // rejected below.
    const int dataSize = len - (format == 1 ? 0x2B : 0x33);
    const int statusSize = format == 1 ? 6 : 8;
    QByteArray bcc;
    if (dataSize < 0 || !readExact(dataSize + 1 + statusSize + 1, body, timeoutMs) || !readExact(5, bcc, timeoutMs))
        return std::nullopt;
    a.seq = static_cast<std::uint8_t>(body[lenSize]);
    a.cmd = format == 1 ? static_cast<std::uint8_t>(body[lenSize + 1]) : unword(body.mid(lenSize + 1, 4));
    const int dataAt = 2 * lenSize + 1;
    a.data = body.mid(dataAt, dataSize);
    a.status = body.mid(dataAt + dataSize + 1, statusSize);
    // A wrong checksum or separator does not drop the answer; it is returned with checksumOk false
    // for the test to judge.
    a.checksumOk = body[dataAt + dataSize] == '\x04' && body.back() == '\x05' && unword(bcc.left(4)) == sum(body) &&
        bcc[4] == '\x03';
    a.raw = '\x01' + body + bcc;
    return a;
}

std::optional<SimTestClient::Answer> SimTestClient::exchange(int format, const QByteArray& request, int timeoutMs)
{
    if (!send(request))
        return std::nullopt;
    return readAnswer(format, timeoutMs);
}
