// Command-74 exchanges against the simulator over loopback TCP and a pty. The CPU
// column is the benchmark thread's own CPU time (the simulator runs on another
// thread), so it is the core's work per exchange, system calls included.
#include "bench/BenchSimProcess.h"
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "support/KnownFolders.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "tests/core/MemoryLink.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimFrame.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

enum class Link { tcp, pty };

// The data of an item row's answer (86 bytes with its frame).
const QByteArray kItemAnswer("0\t1\tItem number one\t1\t1\t1.00\t0.000\t0\t0\t0\t0\t0\t");

struct Rig {
    QTemporaryDir root;
    std::unique_ptr<TErrContainer> err;
    TFDMisc misc;
    TFiscalDevice core;
    sim::FiscalSimulator device;

    explicit Rig(Link link)
    {
        KnownFolders::setRoot(root.path());
        err = std::make_unique<TErrContainer>();
        core.set_errContainer(err.get());
        core.set_Misc(&misc);
        core.dd().set_CodePage(1251);
        core.delimitersList = QStringList{QStringLiteral(",")};
        if (link == Link::tcp) {
            device.startTcp();
            core.set_CommunicationType(ct_TCPIP);
            core.TCPIP().set_port(device.port());
        } else {
            device.startPty();
            core.set_CommunicationType(ct_RS232);
            core.RS232().set_devicePath(device.ptyPath());
            core.RS232().set_setDTRToFalseInOpenComPort(false);
            core.RS232().set_setRTSToFalseInOpenComPort(false);
        }
        device.setStatusBytes(QByteArray::fromHex("808080808080"));
        core.activeLink()->openConnection();
        core.set_firstCommand(false);
    }
};

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void exchange74(benchmark::State& state, Rig& rig)
{
    QString output;
    int failures = 0;
    for (auto _ : state) {
        if (!rig.core.customCommand(74, QString(), output))
            ++failures;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failures"] = failures;
}

void BM_Exchange74_CoreOnly(benchmark::State& state)
{
    Rig rig(Link::tcp);
    // Each Type1 request answered at once with six status bytes: only the core's own work counts.
    MemoryLink link(rig.core, [](const uint8_t* frame, uint32_t) {
        return sim::frame::buildAnswer({sim::PacketFormat::Type1, frame[2], frame[3], {}, QByteArray(6, '\x80'), 0});
    });
    link.keepWrites = false;
    rig.core.set_LinkOverride(&link);
    exchange74(state, rig);
}

// A Type2 request answered at once with the 86 bytes of an item row: the core's own
// work, with the link's traffic monitor off, or on as a connected program has it (both
// traffic events handled) while someone looks at the traffic or while no one does.
enum class Monitor { off, watched, unwatched };

void itemExchanges(benchmark::State& state, Monitor mode)
{
    const bool monitored = mode != Monitor::off;
    Rig rig(Link::tcp);
    rig.core.set_PacketFormat(protocol_Type2);
    rig.core.delimitersList = QStringList{QStringLiteral("\t")};
    MemoryLink link(rig.core, [](const uint8_t* frame, uint32_t) {
        return sim::frame::buildAnswer({sim::PacketFormat::Type2, frame[5], 107, kItemAnswer, QByteArray(8, '\x80'), 0});
    });
    link.keepWrites = false;
    rig.core.set_LinkOverride(&link);
    TSniffer& monitor = link.Sniffer();
    monitor.set_calc_Header_ToDevice(monitored);
    monitor.set_calc_Header_FromDevice(monitored);
    monitor.set_calc_FullRows(monitored);
    monitor.set_Active(monitored);
    int events = 0;
    const auto count = [&events](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString&,
                                 const QString&, const QString&, const QString&, const QString&) { ++events; };
    rig.core.OnSendCommand = count;
    rig.core.OnReceiveAnswer = count;
    if (mode == Monitor::unwatched)
        rig.core.TrafficWatched = [] { return false; };
    QString output;
    int failures = 0;
    for (auto _ : state) {
        if (!rig.core.customCommand(107, QStringLiteral("1"), output))
            ++failures;
    }
    state.counters["failures"] = failures;
    benchmark::DoNotOptimize(events);
}

void BM_ExchangeItem_CoreOnly(benchmark::State& state)
{
    itemExchanges(state, Monitor::off);
}

void BM_ExchangeItem_CoreOnly_Watched(benchmark::State& state)
{
    itemExchanges(state, Monitor::watched);
}

void BM_ExchangeItem_CoreOnly_Unwatched(benchmark::State& state)
{
    itemExchanges(state, Monitor::unwatched);
}

void BM_Exchange74_Tcp(benchmark::State& state)
{
    Rig rig(Link::tcp);
    exchange74(state, rig);
}

void BM_Exchange74_Pty(benchmark::State& state)
{
    Rig rig(Link::pty);
    exchange74(state, rig);
}

// One exchange held open by SYN bytes every 60 ms for 5 s: the process's CPU share.
void BM_WaitKeptAliveBySyn(benchmark::State& state)
{
    Rig rig(Link::tcp);
    sim::SimFaults busy;
    busy.synCount = 83;
    busy.synIntervalMs = 60;
    QString output;
    double cpuShare = 0;
    for (auto _ : state) {
        rig.device.setFaults(busy, 1);
        const double cpu0 = processCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rig.core.customCommand(74, QString(), output));
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall0;
        cpuShare = (processCpuSeconds() - cpu0) / wall.count();
    }
    state.counters["process_cpu_percent"] = cpuShare * 100.0;
}

// At the pace of a 115200-baud line, against a simulator in a process of its own: a
// Type2 request answered with the 86 bytes of an item row, the core's work per
// exchange (all our threads) beside the line time of the bytes.
constexpr int kLinePaceExchanges = 500;
constexpr uint16_t kLinePaceCommand = 107;

const bench::RegisterSimulator linePaceDevice("exchange-line", [](sim::FiscalSimulator& s) {
    s.setFormat(sim::PacketFormat::Type2);
    s.setStatusBytes(QByteArray::fromHex("8080808080808080"));
    s.setAnswer(kLinePaceCommand, kItemAnswer);
    return std::shared_ptr<void>();
});

void exchangesAtLinePace(benchmark::State& state, bench::SimulatorProcess::Link link)
{
    bench::SimulatorProcess device("exchange-line", link);
    if (!device) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    QTemporaryDir root;
    KnownFolders::setRoot(root.path());
    TErrContainer err;
    TFDMisc misc;
    TFiscalDevice core;
    core.set_errContainer(&err);
    core.set_Misc(&misc);
    core.dd().set_CodePage(1251);
    core.set_PacketFormat(protocol_Type2);
    if (link == bench::SimulatorProcess::Tcp) {
        core.set_CommunicationType(ct_TCPIP);
        core.TCPIP().set_port(device.port());
    } else {
        core.set_CommunicationType(ct_RS232);
        core.RS232().set_devicePath(device.ptyPath());
        core.RS232().set_setDTRToFalseInOpenComPort(false);
        core.RS232().set_setRTSToFalseInOpenComPort(false);
    }
    core.activeLink()->openConnection();
    core.set_firstCommand(false);
    QString output;
    int failures = 0;
    bench::measureLinePace(state, device, kLinePaceExchanges, "exchange", [&] {
        for (int i = 0; i < kLinePaceExchanges; ++i)
            failures += core.customCommand(kLinePaceCommand, QStringLiteral("1"), output) ? 0 : 1;
    });
    if (failures != 0)
        state.SkipWithError("an exchange failed");
}

void BM_Exchange_Pty_LinePace(benchmark::State& state)
{
    exchangesAtLinePace(state, bench::SimulatorProcess::Pty);
}

void BM_Exchange_Tcp_LinePace(benchmark::State& state)
{
    exchangesAtLinePace(state, bench::SimulatorProcess::Tcp);
}

} // namespace

BENCHMARK(BM_Exchange_Pty_LinePace)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Exchange_Tcp_LinePace)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Exchange74_CoreOnly)->MinTime(1.0);
BENCHMARK(BM_ExchangeItem_CoreOnly)->MinTime(1.0);
BENCHMARK(BM_ExchangeItem_CoreOnly_Watched)->MinTime(1.0);
BENCHMARK(BM_ExchangeItem_CoreOnly_Unwatched)->MinTime(1.0);
BENCHMARK(BM_Exchange74_Tcp)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_Exchange74_Pty)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_WaitKeptAliveBySyn)->Iterations(1)->Unit(benchmark::kMillisecond);
