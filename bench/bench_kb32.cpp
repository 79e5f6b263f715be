// The X-series tool's long runs over a pty against the simulated device: reading
// 3,000 items one number after the other, and scanning the 100,000 client places of
// an almost empty KA-11C. Besides the wall time, the counters give the benchmark
// thread's own CPU time per item or place (the simulator answers on its own thread)
// and the line time of the bytes on the wire at 115200 baud.
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "shell/Tdm.h"
#include "support/KnownFolders.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimVariablesSide.h"
#include "tools/cash_register/kb32/TKB32Clients.h"
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/cash_register/kb32/TKB32Items.h"
#include "tools/common/TToolMessages.h"

#include <QTemporaryDir>
#include "bench/BenchKB32Device.h"
#include "bench/BenchTransfer.h"
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>

using bench::kBaud;
using bench::kBitsPerByte;
using bench::QuietMessages;
using bench::threadCpuSeconds;

namespace {




// The program's data module on a pty to the simulated X-series device.
struct Rig {
    QTemporaryDir root;
    sim::FiscalSimulator simulator;
    std::unique_ptr<sim::SimVariablesSide> side;
    std::unique_ptr<Tdm> dm;
    QuietMessages messages;
    std::unique_ptr<TKB32Device> device;
    std::atomic<qint64> wire{0};
    bool ok = false;

    explicit Rig(const QByteArray& name, TDEVICE_MODEL model)
    {
        KnownFolders::setRoot(root.path());
        side = std::make_unique<sim::SimVariablesSide>(simulator, name);
        simulator.setObserver([this](const sim::SimRequest& r, const QByteArray& reply) {
            wire += r.raw.size() + reply.size();
        });
        if (!simulator.startPty())
            return;
        dm = bench::ptyDataModule(simulator.ptyPath(), model);
        ok = dm->connect_And_Recognize() == 0 && dm->settings().Model == model;
        device = std::make_unique<TKB32Device>(*dm, messages);
    }
    ~Rig()
    {
        device.reset();
        dm.reset();
        simulator.stop();
        side.reset();
        KnownFolders::setRoot(QString());
    }
    void report(benchmark::State& state, double cpu, double wall, double units, const char* unit) const
    {
        const double n = double(state.iterations());
        const double line = double(wire) / n * kBitsPerByte / kBaud;
        state.counters[std::string("cpu_us_per_") + unit] = cpu / n / units * 1e6;
        state.counters["wall_s"] = wall / n;
        state.counters["line_s_115200"] = line;
        state.counters["wire_bytes"] = double(wire) / n;
    }
};

double wallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_ReadItems3000_Pty(benchmark::State& state)
{
    constexpr int kItems = 3000;
    Rig rig("KB-32X", dm_KB32X);
    if (!rig.ok) {
        state.SkipWithError("the simulated device did not connect");
        return;
    }
    bench::kb32Items(*rig.side, kItems);
    TLongWork work;
    TKB32Items items(*rig.device, work);
    double cpu = 0, wall = 0;
    int rows = 0;
    rig.wire = 0;
    for (auto _ : state) {
        const double cpu0 = threadCpuSeconds(), wall0 = wallSeconds();
        items.readAll();
        cpu += threadCpuSeconds() - cpu0;
        wall += wallSeconds() - wall0;
        rows = items.fdmt_Articles().rowCount();
    }
    rig.report(state, cpu, wall, kItems, "item");
    state.counters["rows"] = rows;
}

void BM_ScanClientPlaces100000_Pty(benchmark::State& state)
{
    constexpr int kPlaces = 100000;
    Rig rig("KA-11C", dm_KA11C);
    if (!rig.ok) {
        state.SkipWithError("the simulated device did not connect");
        return;
    }
    bench::kb32ThreeClients(*rig.side, kPlaces);
    TLongWork work;
    TKB32Clients clients(*rig.device, work);
    double cpu = 0, wall = 0;
    int rows = 0;
    rig.wire = 0;
    for (auto _ : state) {
        QString mol;
        const double cpu0 = threadCpuSeconds(), wall0 = wallSeconds();
        clients.readClientInfo(mol);
        cpu += threadCpuSeconds() - cpu0;
        wall += wallSeconds() - wall0;
        rows = clients.fdmt_ClientInfo().rowCount();
    }
    rig.report(state, cpu, wall, kPlaces, "place");
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(BM_ReadItems3000_Pty)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanClientPlaces100000_Pty)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
