#pragma once
// What the benchmarks of device transfers share: the line time of the bytes on the
// wire, the clocks they read and a message sink that says nothing.
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "shell/Tdm.h"
#include "tests/sim/FiscalSimulator.h"
#include "tools/common/TToolMessages.h"

#include <atomic>
#include <ctime>
#include <memory>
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

// Runs `work` and adds its thread CPU, wall, user and system seconds to the four sums.
template <typename Work>
void addTimes(double& cpu, double& wall, double& user, double& system, Work&& work)
{
    const double cpu0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID), wall0 = clockSeconds(CLOCK_MONOTONIC);
    const auto usage0 = threadUsage();
    work();
    const auto usage1 = threadUsage();
    user += usage1.first - usage0.first;
    system += usage1.second - usage0.second;
    cpu += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
    wall += clockSeconds(CLOCK_MONOTONIC) - wall0;
}

// The program's main data module bound to `model` on the simulator's pty (serial
// link, no DTR or RTS changes, pauses skipped); the caller connects it.
inline std::unique_ptr<Tdm> ptyDataModule(const QString& ptyPath, TDEVICE_MODEL model)
{
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    auto dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    dm->settings().TransportProtocol = ct_RS232;
    dm->fCore().RS232().set_devicePath(ptyPath);
    dm->fCore().RS232().set_setDTRToFalseInOpenComPort(false);
    dm->fCore().RS232().set_setRTSToFalseInOpenComPort(false);
    dm->settings().Model = model;
    return dm;
}

// The simulator started on a pty as a KC-49 (its device side installed first), the bytes
// on the wire counted into `wire`, and the data module connected to it; none when the
// printer did not connect.
inline std::unique_ptr<Tdm> connectedKC49(sim::FiscalSimulator& simulator, std::atomic<qint64>& wire)
{
    simulator.setObserver(
        [&wire](const sim::SimRequest& r, const QByteArray& reply) { wire += r.raw.size() + reply.size(); });
    simulator.setDeviceName("KC-49");
    if (!simulator.startPty())
        return nullptr;
    auto dm = ptyDataModule(simulator.ptyPath(), dm_KC49);
    if (dm->connect_And_Recognize() != 0 || dm->settings().Model != dm_KC49)
        return nullptr;
    dm->fCore().delimitersList = QStringList{QStringLiteral(",")};
    return dm;
}

struct QuietMessages : TToolMessages {
    void alert(const QString&) override {}
    void information(const QString&) override {}
    bool question(const QString&, bool) override { return true; }
    void plainMessage(const QString&) override {}
};

} // namespace bench
