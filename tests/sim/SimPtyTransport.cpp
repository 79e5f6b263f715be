#include "tests/sim/SimPtyTransport.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace sim {

SimPtyTransport::~SimPtyTransport()
{
    releaseDropped();
    closeFds(master_, slave_);
}

bool SimPtyTransport::open()
{
    closeFds(master_, slave_);
    char name[PATH_MAX] = {};
    termios raw{};
    ::cfmakeraw(&raw);
    if (::openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        error_ = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        master_ = slave_ = -1;
        return false;
    }
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    path_ = QString::fromLocal8Bit(name);
    ++opened_;
    return true;
}

void SimPtyTransport::dropClient()
{
    // Closing the master hangs up whoever holds the slave; a fresh pair serves the next.
    drain();
    releaseDropped();
    oldMaster_ = std::exchange(master_, -1);
    oldSlave_ = std::exchange(slave_, -1);
    open();
}

void SimPtyTransport::releaseDropped()
{
    closeFds(oldMaster_, oldSlave_);
}

void SimPtyTransport::drain()
{
    // A hang-up discards what the slave has not read yet, so the last bytes sent
    // would never be seen. Give the client up to a second to take them.
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(1);
    std::this_thread::sleep_for(milliseconds(20));
    int waiting = 0;
    while (::ioctl(slave_, FIONREAD, &waiting) == 0 && waiting > 0 && steady_clock::now() < deadline)
        std::this_thread::sleep_for(milliseconds(5));
}

void SimPtyTransport::closeFds(int& master, int& slave)
{
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
    master = slave = -1;
}

} // namespace sim
