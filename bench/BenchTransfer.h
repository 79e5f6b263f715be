#pragma once
// What the benchmarks of device transfers share: the line time of the bytes on the
// wire, the clocks they read and a message sink that says nothing.
#include "tools/common/TToolMessages.h"

#include <ctime>
#include <sys/resource.h>
#include <utility>

namespace bench {

constexpr double kBitsPerByte = 10.0; // start bit, 8 data bits, stop bit
constexpr double kBaud = 115200.0;

inline double clockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The calling thread's CPU seconds (the simulator answers on a thread of its own).
inline double threadCpuSeconds()
{
    return clockSeconds(CLOCK_THREAD_CPUTIME_ID);
}

// The thread's user and system CPU seconds: the program's own code, and the kernel's
// work for the link (the pty's reads, writes and waits).
inline std::pair<double, double> threadUsage()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return {double(u.ru_utime.tv_sec) + double(u.ru_utime.tv_usec) / 1e6,
            double(u.ru_stime.tv_sec) + double(u.ru_stime.tv_usec) / 1e6};
}

struct QuietMessages : TToolMessages {
    void alert(const QString&) override {}
    void information(const QString&) override {}
    bool question(const QString&, bool) override { return true; }
    void plainMessage(const QString&) override {}
};

} // namespace bench
