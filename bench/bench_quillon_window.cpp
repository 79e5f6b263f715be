// The fiscal-printer tool: creating it and showing its first page, as the main
// window does after connecting; and F5 on its header page (the six header lines, the
// two footer lines and the clock) against the simulated KC-49 over a pty. The F5
// counters give the benchmark thread's own CPU time (the simulator answers on its
// own thread), the line time of the bytes on the wire at 115200 baud and the share
// of the one in the other.
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/KnownFolders.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimFiscalPrinterSide.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>

namespace {

constexpr double kBitsPerByte = 10.0; // start bit, 8 data bits, stop bit
constexpr double kBaud = 115200.0;

double clockSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

std::unique_ptr<Tdm> makeDm()
{
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    auto dm = std::make_unique<Tdm>(std::move(options));
    dm->set_Sleeper([](int) {});
    dm->settings().Model = dm_KC49;
    return dm;
}

void BM_CreateToolAndShowFirstPage(benchmark::State& state)
{
    QTemporaryDir root;
    KnownFolders::setRoot(root.path());
    auto dm = makeDm();
    Tsdm sdm(*dm);
    TfmMainForm window(*dm, sdm);
    QWidget page;
    page.resize(1000, 700);
    page.show();
    for (auto _ : state) {
        auto* tool = new Tfm_Quillon(TDeviceToolContext{*dm, sdm, window, &page});
        tool->resize(page.size());
        tool->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(tool->activePage());
        state.PauseTiming();
        delete tool;
        state.ResumeTiming();
    }
    KnownFolders::setRoot(QString());
}
BENCHMARK(BM_CreateToolAndShowFirstPage)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_F5OnTheHeaderPage_Pty(benchmark::State& state)
{
    QTemporaryDir root;
    KnownFolders::setRoot(root.path());
    sim::FiscalSimulator simulator;
    sim::SimFiscalPrinterSide printer(simulator);
    for (int n = 0; n < 8; ++n)
        printer.setLine(n, "LINE " + QByteArray::number(n) + " OF THE RECEIPT HEADER AND FOOTER");
    std::atomic<qint64> wire{0};
    simulator.setObserver(
        [&wire](const sim::SimRequest& r, const QByteArray& reply) { wire += r.raw.size() + reply.size(); });
    simulator.setDeviceName("KC-49");
    if (!simulator.startPty()) {
        state.SkipWithError("no pty");
        return;
    }
    auto dm = makeDm();
    dm->settings().TransportProtocol = ct_RS232;
    dm->fCore().RS232().set_devicePath(simulator.ptyPath());
    dm->fCore().RS232().set_setDTRToFalseInOpenComPort(false);
    dm->fCore().RS232().set_setRTSToFalseInOpenComPort(false);
    if (dm->connect_And_Recognize() != 0 || dm->settings().Model != dm_KC49) {
        state.SkipWithError("the simulated printer did not connect");
        return;
    }
    dm->fCore().delimitersList = QStringList{QStringLiteral(",")};
    Tsdm sdm(*dm);
    sdm.set_MainWindowExists(true);
    TfmMainForm window(*dm, sdm);
    QWidget page;
    page.resize(1000, 700);
    page.show();
    auto* tool = new Tfm_Quillon(TDeviceToolContext{*dm, sdm, window, &page});
    tool->show();
    QApplication::processEvents();
    double cpu = 0, wall = 0;
    wire = 0;
    for (auto _ : state) {
        const double cpu0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID), wall0 = clockSeconds(CLOCK_MONOTONIC);
        tool->data_Refresh(true);
        cpu += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        wall += clockSeconds(CLOCK_MONOTONIC) - wall0;
    }
    const double n = double(state.iterations());
    const double line = double(wire) / n * kBitsPerByte / kBaud;
    state.counters["cpu_ms"] = cpu / n * 1e3;
    state.counters["wall_ms"] = wall / n * 1e3;
    state.counters["line_ms_115200"] = line * 1e3;
    state.counters["cpu_percent_of_line"] = cpu / n / line * 100.0;
    state.counters["wire_bytes"] = double(wire) / n;
    delete tool;
    dm.reset();
    simulator.stop();
    KnownFolders::setRoot(QString());
}
BENCHMARK(BM_F5OnTheHeaderPage_Pty)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
