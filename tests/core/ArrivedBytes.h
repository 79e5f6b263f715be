#pragma once
// What has come for a link and waits at the system, and what is still on its way.
// The line is found among this process's own descriptors (the tests' servers and
// the simulator run in it), and asking the system its counts takes nothing from it.
#include "tests/core/CoreRig.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

namespace arrived {

// Calls `use` with each open descriptor of the process, until it answers true.
inline void forEachDescriptor(const std::function<bool(int fd)>& use)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        if (use(std::stoi(entry.path().filename().string())))
            return;
    }
}

// The TCP port at one end of `fd`'s connection; 0 when it is none.
inline quint16 portOf(int fd, int (*end)(int, sockaddr*, socklen_t*))
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (end(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET)
        return 0;
    return ntohs(address.sin_port);
}

// Bytes waiting, unread, at the client end of a TCP connection to `port`.
inline int atClientOf(quint16 port)
{
    int waiting = 0;
    forEachDescriptor([&](int fd) { return portOf(fd, ::getpeername) == port && ::ioctl(fd, FIONREAD, &waiting) == 0; });
    return waiting;
}

// Bytes the simulator has written that have not reached the link's end yet: over
// TCP what its connections hold unacknowledged; a pseudo-terminal puts what is
// written into the other end's input at once.
inline int onTheWayFromSimulator(const sim::FiscalSimulator& simulator, Link link)
{
    int unsent = 0;
    if (link != Link::tcp)
        return unsent;
    forEachDescriptor([&](int fd) {
        int queued = 0;
        if (portOf(fd, ::getsockname) == simulator.port() && portOf(fd, ::getpeername) != 0 &&
            ::ioctl(fd, TIOCOUTQ, &queued) == 0)
            unsent += queued;
        return false; // every connection counts
    });
    return unsent;
}

// Looks until `done` holds, for as long as a very busy machine could need; true when it held.
inline bool waitUntil(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace arrived
