#pragma once
// A simulated device in a process of its own, answering at the pace of a 115200-baud
// line (or of another speed the benchmark gives): the benchmark program is started again with --bench-simulator=NAME, builds the
// device that a benchmark registered under NAME, serves it over TCP or a pty and says
// where to connect. The benchmark then measures its own process's CPU only, and asks
// the simulator for the bytes that went over the line.
//
//   const bench::RegisterSimulator setup("ka21-items", [](sim::FiscalSimulator& s) { ...; return keep; });
//   bench::SimulatorProcess device("ka21-items", bench::SimulatorProcess::Tcp);
//   if (!device) ...; connect to device.port() or device.ptyPath(); ... device.wireBytes()
#include "bench/BenchTransfer.h"
#include "tests/sim/FiscalSimulator.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace bench {

// Builds the device on a simulator that is not started yet; what it returns lives as
// long as the simulator (the device sides that answer for it).
using SimulatorSetup = std::function<std::shared_ptr<void>(sim::FiscalSimulator&)>;

inline std::map<std::string, SimulatorSetup>& simulatorSetups()
{
    static std::map<std::string, SimulatorSetup> setups;
    return setups;
}

struct RegisterSimulator {
    RegisterSimulator(const char* name, SimulatorSetup setup) { simulatorSetups()[name] = std::move(setup); }
};

// A device of a benchmark's own in place of the simulator: run with its link (true for
// a pty), it keeps to the simulator process's protocol below and returns the exit code.
using OwnDevice = std::function<int(bool pty)>;

inline std::map<std::string, OwnDevice>& ownDevices()
{
    static std::map<std::string, OwnDevice> devices;
    return devices;
}

struct RegisterOwnDevice {
    RegisterOwnDevice(const char* name, OwnDevice device) { ownDevices()[name] = std::move(device); }
};

// Our process's CPU seconds, every thread of it (the simulator is not among them).
inline double processCpuSeconds()
{
    return clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

// The simulator side, run from the benchmark program's main when its first argument is
// --bench-simulator=NAME (then --tcp or --pty, and --baud=N for a line of other than
// 115200 baud). It prints "tcp PORT" or "pty PATH" (or
// "error TEXT"), answers each line "wire" on its input with the bytes of every request
// and answer so far (after a line "silence" the device answers nothing from then on), and
// ends when its input closes. Returns -1 when not asked to run.
inline int runSimulatorProcess(int argc, char** argv)
{
    constexpr const char* kFlag = "--bench-simulator=";
    if (argc < 3 || std::strncmp(argv[1], kFlag, std::strlen(kFlag)) != 0)
        return -1;
    const std::string name = argv[1] + std::strlen(kFlag);
    const bool pty = std::strcmp(argv[2], "--pty") == 0;
    if (const auto own = ownDevices().find(name); own != ownDevices().end())
        return own->second(pty);
    const auto found = simulatorSetups().find(name);
    if (found == simulatorSetups().end()) {
        std::printf("error no simulated device %s\n", name.c_str());
        return 1;
    }
    sim::FiscalSimulator simulator;
    const std::shared_ptr<void> keep = found->second(simulator);
    std::atomic<long long> wire{0};
    simulator.setObserver(
        [&wire](const sim::SimRequest& r, const QByteArray& reply) { wire += r.raw.size() + reply.size(); });
    constexpr const char* kBaudFlag = "--baud=";
    const bool baudGiven = argc > 3 && std::strncmp(argv[3], kBaudFlag, std::strlen(kBaudFlag)) == 0;
    simulator.setLinePace(baudGiven ? std::atoi(argv[3] + std::strlen(kBaudFlag)) : int(kBaud));
    if (!(pty ? simulator.startPty() : simulator.startTcp())) {
        std::printf("error %s\n", simulator.errorString().toLocal8Bit().constData());
        return 1;
    }
    if (pty)
        std::printf("pty %s\n", simulator.ptyPath().toLocal8Bit().constData());
    else
        std::printf("tcp %u\n", unsigned(simulator.port()));
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strncmp(line, "silence", 7) == 0) {
            sim::SimFaults silent;
            silent.silence = true;
            simulator.setFaults(silent);
        }
        // The count of the last exchange is taken right after its answer went out.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::printf("%lld\n", wire.load());
        std::fflush(stdout);
    }
    simulator.stop();
    return 0;
}

// The benchmark's side: starts the simulator process and talks to it.
class SimulatorProcess {
public:
    enum Link { Tcp, Pty };

    SimulatorProcess(const char* name, Link link, int baud = int(kBaud))
    {
        int toChild[2], fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0)
            return;
        if (::pipe2(fromChild, O_CLOEXEC) != 0) {
            ::close(toChild[0]);
            ::close(toChild[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
        const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
        const std::string flag = std::string("--bench-simulator=") + name;
        const std::string pace = "--baud=" + std::to_string(baud);
        char* args[] = {const_cast<char*>(program.constData()), const_cast<char*>(flag.c_str()),
                        const_cast<char*>(link == Pty ? "--pty" : "--tcp"), const_cast<char*>(pace.c_str()), nullptr};
        const bool spawned = posix_spawn(&pid_, program.constData(), &actions, nullptr, args, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = ::fdopen(toChild[1], "w");
        out_ = ::fdopen(fromChild[0], "r");
        if (!spawned) {
            pid_ = -1;
            return;
        }
        const QString where = readLine();
        if (where.startsWith(QLatin1String("tcp "))) {
            port_ = where.mid(4).toUShort();
            ok_ = port_ != 0;
        } else if (where.startsWith(QLatin1String("pty "))) {
            ptyPath_ = where.mid(4);
            ok_ = !ptyPath_.isEmpty();
        }
    }
    ~SimulatorProcess()
    {
        if (in_)
            std::fclose(in_); // the simulator ends on the end of its input
        if (out_)
            std::fclose(out_);
        if (pid_ > 0) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    explicit operator bool() const { return ok_; }
    std::uint16_t port() const { return port_; }
    QString ptyPath() const { return ptyPath_; }

    // Bytes of every request and answer since the simulator started.
    long long wireBytes()
    {
        if (!in_ || std::fputs("wire\n", in_) < 0 || std::fflush(in_) != 0)
            return 0;
        return readLine().toLongLong();
    }

    // The device answers nothing from now on.
    void fallSilent()
    {
        if (in_ && std::fputs("silence\n", in_) >= 0 && std::fflush(in_) == 0)
            (void)readLine();
    }

private:
    QString readLine()
    {
        char line[4096];
        if (!out_ || !std::fgets(line, sizeof line, out_))
            return {};
        return QString::fromLocal8Bit(line).trimmed();
    }

    pid_t pid_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    bool ok_ = false;
    std::uint16_t port_ = 0;
    QString ptyPath_;
};

// What a benchmark at the line's pace reports: our process's CPU per unit beside the
// line time of the bytes on the wire, and the one as a share of the other.
inline void reportLinePace(benchmark::State& state, double cpu, double wall, long long wire, int units,
                           const char* unit)
{
    const double it = double(state.iterations());
    const double line = double(wire) / it * kBitsPerByte / kBaud;
    state.counters[std::string("cpu_us_per_") + unit] = cpu / it / units * 1e6;
    state.counters[std::string("line_us_per_") + unit] = line / units * 1e6;
    state.counters["cpu_percent_of_line"] = line > 0 ? cpu / it / line * 100.0 : 0;
    state.counters["wall_s"] = wall / it;
}

// Runs `work` once per iteration against the simulator process `device` and reports it.
template <typename Work>
void measureLinePace(benchmark::State& state, SimulatorProcess& device, int units, const char* unit, Work&& work)
{
    double cpu = 0, wall = 0;
    const long long wire0 = device.wireBytes();
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds(), wall0 = clockSeconds(CLOCK_MONOTONIC);
        work();
        cpu += processCpuSeconds() - cpu0;
        wall += clockSeconds(CLOCK_MONOTONIC) - wall0;
    }
    reportLinePace(state, cpu, wall, device.wireBytes() - wire0, units, unit);
}

} // namespace bench
