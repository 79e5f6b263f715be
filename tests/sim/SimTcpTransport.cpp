/*
 * Serves one TCP client at a time over plain sockets. listen opens the listening socket and must
 * succeed before acceptClient is used; acceptClient then sets client_, and dropClient closes it so
 * that another can be accepted. A descriptor of -1 means there is none.
 */
#include "tests/sim/SimTcpTransport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sim {

SimTcpTransport::~SimTcpTransport()
{
    dropClient();
    if (listen_ >= 0)
        ::close(listen_);
}

bool SimTcpTransport::listen(const QString& host, std::uint16_t port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    // Takes dotted addresses only; a host name such as "localhost" fails here, before a socket is
    // opened.
    if (::inet_pton(AF_INET, host.toLatin1().constData(), &addr.sin_addr) != 1) {
        error_ = QStringLiteral("not an IPv4 address: %1").arg(host);
        return false;
    }
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listen_ < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A restarted simulator must get its port back at once.
    const int on = 1;
    ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // getsockname writes the bound address back into addr, which is how the port chosen for port 0
    // becomes known.
    socklen_t len = sizeof addr;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 4) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        // The message is built before close, which may change errno.
        error_ = QStringLiteral("%1:%2: %3").arg(host).arg(port).arg(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(listen_);
        listen_ = -1;
        return false;
    }
    port_ = ntohs(addr.sin_port);
    return true;
}

bool SimTcpTransport::acceptClient()
{
    // The new socket is non-blocking but the listening one is not, so this waits unless poll has
    // reported a client.
    const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0)
        return false;
    // Answers go out byte by byte in some faults; the client must see each at once.
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    client_ = fd;
    ++accepted_;
    return true;
}

void SimTcpTransport::dropClient()
{
    if (client_ >= 0)
        ::close(client_);
    client_ = -1;
}

} // namespace sim
