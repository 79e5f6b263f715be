// The main data module: creating it (every description object, the settings file
// loaded, "KA-19 KL" bound) and connecting to a device and recognising it with
// the pauses of the connect step taken out.
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "shell/Tdm.h"
#include "support/KnownFolders.h"
#include "tests/sim/FiscalSimulator.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The known folders rooted in a temporary folder for the whole run.
struct RootedFolders {
    QTemporaryDir dir;
    RootedFolders() { KnownFolders::setRoot(dir.path()); }
    ~RootedFolders() { KnownFolders::setRoot(QString()); }
};

TdmOptions onlineOptions()
{
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    return options;
}

void BM_CreateTdm(benchmark::State& state)
{
    RootedFolders root;
    Tdm first(onlineOptions()); // the settings file exists from here on
    for (auto _ : state) {
        Tdm dm(onlineOptions());
        benchmark::DoNotOptimize(&dm.fCore());
    }
}
BENCHMARK(BM_CreateTdm)->Unit(benchmark::kMillisecond);

void BM_ConnectAndRecognize(benchmark::State& state)
{
    RootedFolders root;
    sim::FiscalSimulator simulator;
    const bool tcp = state.range(0) == 0;
    if (!(tcp ? simulator.startTcp() : simulator.startPty())) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    simulator.setDeviceName("KC-49");
    Tdm dm(onlineOptions());
    dm.set_Sleeper([](int) {});
    if (tcp) {
        dm.settings().TransportProtocol = ct_TCPIP;
        dm.settings().TCP.Address = QStringLiteral("127.0.0.1");
        dm.settings().TCP.port = simulator.port();
    } else {
        dm.settings().TransportProtocol = ct_RS232;
        dm.fCore().RS232().set_devicePath(simulator.ptyPath());
        dm.fCore().RS232().set_setDTRToFalseInOpenComPort(false);
        dm.fCore().RS232().set_setRTSToFalseInOpenComPort(false);
    }
    for (auto _ : state) {
        dm.settings().Model = dm_KC49;
        if (dm.connect_And_Recognize() != 0) {
            state.SkipWithError("connect failed");
            return;
        }
    }
    state.SetLabel(tcp ? "tcp" : "pty");
}
BENCHMARK(BM_ConnectAndRecognize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
