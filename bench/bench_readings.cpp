// How long the window waits for its turn while a configuration tool reads a page: the
// main window connected over TCP/IP (or a serial line, a pty) to a simulated device in a
// process of its own that answers at the pace of a 9600-baud line (a speed the program
// offers), the tool on its page "Конфигурация". Measured are the connect (the button
// pressed: the device recognised, its identification read, the tool made and its first
// page read), also to the comma-framed register right after the X-series (its first
// probes unanswered) and to a device that falls silent after the recognition's plain 90
// (the identification read waits for its time-out), F5 on each tool's heaviest page, and
// F5 once the device has stopped answering. The counter longest_turn_ms is the longest
// time between two turns of the event loop (a zero timer ticks at every turn) from the
// press to the end of the reading; wire_bytes the requests' and answers' bytes.
#include "bench/BenchSimProcess.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TDeviceToolHost.h"
#include "shell/gui/TfmMainForm.h"
#include "support/KnownFolders.h"
#include "support/MessageBoxes.h"
#include "tests/common/ProgramWindow.h"
#include "tests/sim/SimCashRegisterSide.h"
#include "tests/sim/SimFiscalPrinterSide.h"
#include "tests/sim/SimVariablesSide.h"
#include "tests/sim/SimXSettingsSide.h"
#include "tools/common/gui/TToolFrame.h"
#include "tools/gui/TDeviceTools.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr int kLineBaud = 9600;

struct Sides {
    std::unique_ptr<sim::SimFiscalPrinterSide> printer;
    std::unique_ptr<sim::SimCashRegisterSide> cashRegister;
    std::unique_ptr<sim::SimVariablesSide> xSeries;
    std::unique_ptr<sim::SimXSettingsSide> xSettings;
};

// The devices of the simulator's --device choices, each tool's own.
const bench::RegisterSimulator printerDevice("readings-printer", [](sim::FiscalSimulator& s) {
    auto sides = std::make_shared<Sides>();
    s.setFormat(sim::PacketFormat::Type1);
    s.setDeviceName("KC-49");
    sides->printer = std::make_unique<sim::SimFiscalPrinterSide>(s);
    return std::shared_ptr<void>(sides);
});
const bench::RegisterSimulator registerDevice("readings-register", [](sim::FiscalSimulator& s) {
    auto sides = std::make_shared<Sides>();
    s.setFormat(sim::PacketFormat::Type1);
    s.setDeviceName("KA-21");
    sides->cashRegister = std::make_unique<sim::SimCashRegisterSide>(s);
    return std::shared_ptr<void>(sides);
});
const bench::RegisterSimulator xSeriesDevice("readings-xseries", [](sim::FiscalSimulator& s) {
    auto sides = std::make_shared<Sides>();
    sides->xSeries = std::make_unique<sim::SimVariablesSide>(s, "KB-32X");
    sides->xSettings = std::make_unique<sim::SimXSettingsSide>(*sides->xSeries);
    return std::shared_ptr<void>(sides);
});

// A device that answers the recognition, then nothing from the window's identification
// read ("90" "1") on.
std::shared_ptr<void> silentAfterPlain90(sim::FiscalSimulator& s)
{
    s.setHandler([&s](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 90 && data.startsWith('1')) {
            sim::SimFaults silent;
            silent.silence = true;
            s.setFaults(silent);
        }
        return std::nullopt;
    });
    return {};
}
const bench::RegisterSimulator silentPrinter("readings-printer-silent90", [](sim::FiscalSimulator& s) {
    s.setFormat(sim::PacketFormat::Type1);
    s.setDeviceName("KC-49");
    return silentAfterPlain90(s);
});
const bench::RegisterSimulator silentXSeries("readings-xseries-silent90", [](sim::FiscalSimulator& s) {
    s.setFormat(sim::PacketFormat::Type2);
    s.setDeviceName("KB-32X");
    return silentAfterPlain90(s);
});

using Link = bench::SimulatorProcess::Link;

// The longest time between two turns of the event loop while `work` runs: a zero timer
// ticks at every turn (the long works' pumps too).
double longestTurnMs(const std::function<void()>& work)
{
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    const auto tick = [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    };
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, tick);
    turns.start(0);
    clock.start();
    work();
    tick();
    turns.stop();
    return double(longest) / 1e6;
}

// The program's main window with its tools, to be connected to the simulated device over
// its link as a technician chooses it: TCP/IP and the address typed, or the serial link,
// the pty's "COM n" and the line's speed picked from the lists.
struct WindowRig {
    QTemporaryDir root;
    TMessageBoxAnswerScope answers{[](const TMessageBoxRequest& r) { return r.defaultButton; }};
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    std::unique_ptr<TfmMainForm> window;

    explicit WindowRig(bench::SimulatorProcess& device)
    {
        KnownFolders::setRoot(root.path());
        install_DeviceTools();
        (void)programwindow::open(dm, sdm, window, QSize(1000, 700));
        window->findChild<QComboBox*>(QStringLiteral("cbx_StartPageAfterFDConnect"))->setCurrentIndex(1);
        chooseDevice(device);
    }
    ~WindowRig()
    {
        window.reset();
        sdm.reset();
        dm.reset();
        KnownFolders::setRoot(QString());
    }

    void chooseDevice(bench::SimulatorProcess& device)
    {
        if (device.ptyPath().isEmpty()) {
            programwindow::chooseTcp(*window, QStringLiteral("127.0.0.1"), device.port());
            return;
        }
        (void)programwindow::chooseSerial(*window, device.ptyPath()); // "COM n" of the port list
        window->findChild<QComboBox*>(QStringLiteral("cbx_Baudrate"))->setCurrentText(QString::number(kLineBaud));
    }
    void pressConnect()
    {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
    }
    TToolFrame* tool() const
    {
        for (TDeviceTool kind : {TDeviceTool::Quillon, TDeviceTool::Tallion_KA21, TDeviceTool::KB32})
            if (TDeviceToolForm* t = window->deviceTool(kind))
                return dynamic_cast<TToolFrame*>(t);
        return nullptr;
    }
    bool connected() const { return dm->ConnectedToDevice() && tool(); }
};

// The longest turn (the mean of the iterations') and the bytes of the requests and
// answers of one reading.
void report(benchmark::State& state, double longest, long long wire)
{
    state.counters["longest_turn_ms"] = benchmark::Counter(longest, benchmark::Counter::kAvgIterations);
    state.counters["wire_bytes"] = benchmark::Counter(double(wire), benchmark::Counter::kAvgIterations);
}

// The connect to `device`; one that is not to connect (`connects` false) ends with the
// window disconnected.
void connectOf(benchmark::State& state, const char* device, Link link, bool connects = true)
{
    bench::SimulatorProcess simulator(device, link, kLineBaud);
    if (!simulator) {
        state.SkipWithError("the simulated device did not start");
        return;
    }
    WindowRig rig(simulator);
    double longest = 0;
    long long wire = 0;
    for (auto _ : state) {
        const long long before = simulator.wireBytes();
        longest += longestTurnMs([&] { rig.pressConnect(); });
        state.PauseTiming();
        wire += simulator.wireBytes() - before;
        const bool connected = rig.connected();
        if (connected)
            rig.pressConnect(); // the same button ends the connection
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        if (connected != connects) {
            state.SkipWithError(connects ? "the device did not connect" : "the silent device connected");
            return;
        }
    }
    report(state, longest, wire);
}

// The connect to the comma-framed register right after one to the X-series: the first
// probes go in the X-series' framing, which the register does not answer.
void connectAfterXSeries(benchmark::State& state, Link link)
{
    double longest = 0;
    long long wire = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto xSeries = std::make_unique<bench::SimulatorProcess>("readings-xseries", link, kLineBaud);
        bench::SimulatorProcess cashRegister("readings-register", link, kLineBaud);
        if (!*xSeries || !cashRegister) {
            state.SkipWithError("the simulated device did not start");
            return;
        }
        WindowRig rig(*xSeries);
        rig.pressConnect();
        const bool first = rig.connected();
        rig.pressConnect(); // the same button ends the connection
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        xSeries.reset();
        rig.chooseDevice(cashRegister);
        const long long before = cashRegister.wireBytes();
        state.ResumeTiming();
        longest += longestTurnMs([&] { rig.pressConnect(); });
        state.PauseTiming();
        wire += cashRegister.wireBytes() - before;
        const bool connected = first && rig.connected();
        state.ResumeTiming();
        if (!connected) {
            state.SkipWithError("the device did not connect");
            return;
        }
    }
    report(state, longest, wire);
}

// F5 on the page `page` of the tool, pressed in its page tree; with `silent` the device
// stops answering before each press.
void f5Of(benchmark::State& state, const char* device, const char* page, bool silent = false)
{
    bench::SimulatorProcess simulator(device, Link::Tcp, kLineBaud);
    if (!simulator) {
        state.SkipWithError("the simulated device did not start");
        return;
    }
    WindowRig rig(simulator);
    rig.pressConnect();
    TToolFrame* tool = rig.tool();
    if (!rig.connected() || !tool->pageWidget(QLatin1String(page))) {
        state.SkipWithError("the device did not connect");
        return;
    }
    // The page's node chosen (its own reaction runs, untimed), the focus in the tree.
    QTreeWidget* tree = tool->tree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String(page)) {
            tree->setCurrentItem(*it);
            break;
        }
    tree->setFocus();
    QApplication::processEvents();
    if (tool->activePage() != QLatin1String(page)) {
        state.SkipWithError(qPrintable(QStringLiteral("the tool shows ") + tool->activePage()));
        return;
    }
    double longest = 0;
    long long wire = 0;
    if (silent)
        simulator.fallSilent();
    for (auto _ : state) {
        const long long before = simulator.wireBytes();
        longest += longestTurnMs([&] { QTest::keyClick(tool->tree(), Qt::Key_F5); });
        state.PauseTiming();
        wire += simulator.wireBytes() - before;
        state.ResumeTiming();
    }
    report(state, longest, wire);
}

void BM_Readings_Connect(benchmark::State& state, const char* device, Link link)
{
    connectOf(state, device, link);
}

void BM_Readings_Connect_Silent(benchmark::State& state, const char* device, Link link)
{
    connectOf(state, device, link, false);
}

void BM_Readings_F5(benchmark::State& state, const char* device, const char* page)
{
    f5Of(state, device, page);
}

void BM_Readings_ConnectAfterXSeries(benchmark::State& state, Link link)
{
    connectAfterXSeries(state, link);
}

void BM_Readings_F5_Silent(benchmark::State& state, const char* device, const char* page)
{
    f5Of(state, device, page, true);
}

} // namespace

// clang-format off
// The connects over TCP/IP and over the serial line.
BENCHMARK_CAPTURE(BM_Readings_Connect, FiscalPrinter, "readings-printer", Link::Tcp)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_Connect, CommaFramed, "readings-register", Link::Tcp)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_Connect, XSeries, "readings-xseries", Link::Tcp)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_Connect, FiscalPrinter_Pty, "readings-printer", Link::Pty)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_Connect, CommaFramed_Pty, "readings-register", Link::Pty)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_Connect, XSeries_Pty, "readings-xseries", Link::Pty)
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// The heaviest page of each tool: the print options (both of their pages read them),
// the keys, the X-series parameters.
BENCHMARK_CAPTURE(BM_Readings_F5, FiscalPrinter_Params, "readings-printer", "jvpg_03_Params")
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_F5, CommaFramed_Keys, "readings-register", "jvpg_Sub_16_Keys")
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_F5, XSeries_Params, "readings-xseries", "jvpg_Sub_03_Params")
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// The register after the X-series; F5 on the printer's print options once it stops answering.
BENCHMARK_CAPTURE(BM_Readings_ConnectAfterXSeries, Tcp, Link::Tcp)
    ->Name("BM_Readings_Connect/CommaFramed_AfterXSeries")
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_ConnectAfterXSeries, Pty, Link::Pty)
    ->Name("BM_Readings_Connect/CommaFramed_AfterXSeries_Pty")
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_F5_Silent, FiscalPrinter_Params_Silent, "readings-printer", "jvpg_03_Params")
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// A device that falls silent after the recognition's plain 90: the identification read
// waits for its time-out.
BENCHMARK_CAPTURE(BM_Readings_Connect_Silent, FiscalPrinter, "readings-printer-silent90", Link::Tcp)
    ->Name("BM_Readings_Connect/FiscalPrinter_SilentAfter90")
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Readings_Connect_Silent, XSeries_Pty, "readings-xseries-silent90", Link::Pty)
    ->Name("BM_Readings_Connect/XSeries_SilentAfter90_Pty")
    ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// clang-format on
