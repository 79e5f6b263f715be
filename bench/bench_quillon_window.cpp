// The fiscal-printer tool: creating it and showing its first page, as the main
// window does after connecting; F5 on its header page (the six header lines, the
// two footer lines and the clock); and the journal of 10,000 lines read into the
// shown page's memo through its button; against the simulated KC-49 over a pty. The
// counters give the benchmark thread's own CPU time (the simulator answers on its
// own thread), the line time of the bytes on the wire at 115200 baud and the share
// of the one in the other. The runs named _LinePace have the simulator in a process of
// its own, answering at the pace of that line, and count our process's CPU.
#include "bench/BenchSimProcess.h"
#include "bench/BenchTransfer.h"
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/KnownFolders.h"
#include "tests/sim/FiscalSimulator.h"
#include "support/MessageBoxes.h"
#include "support/TAlerts.h"
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/sim/SimFiscalPrinterSide.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>

namespace {

using bench::clockSeconds;
using bench::kBaud;
using bench::kBitsPerByte;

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

// The simulated KC-49 on a pty, the program's modules connected to it and the tool
// shown in a page of the design size.
struct ShownTool {
    QTemporaryDir root;
    sim::FiscalSimulator simulator;
    sim::SimFiscalPrinterSide printer{simulator};
    sim::SimFiscalPrinterReports side{simulator, &printer};
    std::atomic<qint64> wire{0};
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    std::unique_ptr<TfmMainForm> window;
    QWidget page;
    Tfm_Quillon* tool = nullptr;

    ShownTool() { KnownFolders::setRoot(root.path()); }
    // Connected to the simulator of this process, or to one of its own at `remote`.
    bool open(bench::SimulatorProcess* remote = nullptr)
    {
        if (remote) {
            dm = bench::ptyDataModule(remote->ptyPath(), dm_KC49);
            if (!*remote || dm->connect_And_Recognize() != 0 || dm->settings().Model != dm_KC49)
                return false;
            dm->fCore().delimitersList = QStringList{QStringLiteral(",")};
        } else {
            side.install();
            dm = bench::connectedKC49(simulator, wire);
            if (!dm)
                return false;
        }
        sdm = std::make_unique<Tsdm>(*dm);
        sdm->set_MainWindowExists(true);
        window = std::make_unique<TfmMainForm>(*dm, *sdm);
        page.resize(1000, 700);
        page.show();
        tool = new Tfm_Quillon(TDeviceToolContext{*dm, *sdm, *window, &page});
        tool->show();
        QApplication::processEvents();
        wire = 0;
        return true;
    }
    // The journal reading page shown, by numbers from the first document; its read button.
    QPushButton* showJournalPage() const
    {
        tool->show_Page(QStringLiteral("jvpg_09_KLEN_03"));
        tool->findChild<QTabWidget*>(QStringLiteral("pc_GET_KLEN"))->setCurrentIndex(1);
        tool->findChild<QLineEdit*>(QStringLiteral("ed_119R_D1"))->setText(QStringLiteral("1"));
        QApplication::processEvents();
        return tool->findChild<QPushButton*>(QStringLiteral("btn_119R_DATES"));
    }
    ~ShownTool()
    {
        delete tool;
        window.reset();
        sdm.reset();
        dm.reset();
        simulator.stop();
        KnownFolders::setRoot(QString());
    }
};

void BM_F5OnTheHeaderPage_Pty(benchmark::State& state)
{
    ShownTool t;
    for (int n = 0; n < 8; ++n)
        t.printer.setLine(n, "LINE " + QByteArray::number(n) + " OF THE RECEIPT HEADER AND FOOTER");
    if (!t.open()) {
        state.SkipWithError("the simulated printer did not connect");
        return;
    }
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpu0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID), wall0 = clockSeconds(CLOCK_MONOTONIC);
        t.tool->data_Refresh(true);
        cpu += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        wall += clockSeconds(CLOCK_MONOTONIC) - wall0;
    }
    const double n = double(state.iterations());
    const double line = double(t.wire) / n * kBitsPerByte / kBaud;
    state.counters["cpu_ms"] = cpu / n * 1e3;
    state.counters["wall_ms"] = wall / n * 1e3;
    state.counters["line_ms_115200"] = line * 1e3;
    state.counters["cpu_percent_of_line"] = cpu / n / line * 100.0;
    state.counters["wire_bytes"] = double(t.wire) / n;
}
BENCHMARK(BM_F5OnTheHeaderPage_Pty)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true);

// The journal reading page shown, 2,000 documents of 4 lines (10,000 lines with the
// empty line before each) read by numbers through its button into its memo.
void BM_JournalOf10000LinesInTheWindow_Pty(benchmark::State& state)
{
    constexpr int kDocuments = 2000, kLinesPerDocument = 4;
    constexpr int kLines = kDocuments * (kLinesPerDocument + 1);
    ShownTool t;
    t.side.makeJournal(kDocuments, kLinesPerDocument);
    TMessageBoxAnswerScope yes([](const TMessageBoxRequest&) { return idYes; });
    if (!t.open()) {
        state.SkipWithError("the simulated printer did not connect");
        return;
    }
    QPushButton* read = t.showJournalPage();
    auto* memo = t.tool->findChild<QPlainTextEdit*>(QStringLiteral("mem_KLEN"));
    t.wire = 0;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpu0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID), wall0 = clockSeconds(CLOCK_MONOTONIC);
        read->click();
        cpu += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        wall += clockSeconds(CLOCK_MONOTONIC) - wall0;
    }
    if (memo->blockCount() < kLines)
        state.SkipWithError("the journal was not read whole");
    const double n = double(state.iterations());
    state.counters["lines"] = memo->blockCount();
    state.counters["cpu_us_per_line"] = cpu / n / kLines * 1e6;
    state.counters["wall_us_per_line"] = wall / n / kLines * 1e6;
    state.counters["line_us_per_line_115200"] = double(t.wire) / n * kBitsPerByte / kBaud / kLines * 1e6;
}
BENCHMARK(BM_JournalOf10000LinesInTheWindow_Pty)->Unit(benchmark::kMillisecond)->Iterations(1);

// The KC-49 in a process of its own at the line's pace: its header and footer lines
// set, and a journal of 200 documents of 4 lines (1,000 lines with the empty ones).
constexpr int kLinePaceDocuments = 200, kLinePaceLinesPerDocument = 4;
struct KC49Sides {
    std::unique_ptr<sim::SimFiscalPrinterSide> printer;
    std::unique_ptr<sim::SimFiscalPrinterReports> reports;
};
const bench::RegisterSimulator printerDevice("kc49", [](sim::FiscalSimulator& s) {
    s.setDeviceName("KC-49");
    auto sides = std::make_shared<KC49Sides>();
    sides->printer = std::make_unique<sim::SimFiscalPrinterSide>(s);
    sides->reports = std::make_unique<sim::SimFiscalPrinterReports>(s, sides->printer.get());
    for (int n = 0; n < 8; ++n)
        sides->printer->setLine(n, "LINE " + QByteArray::number(n) + " OF THE RECEIPT HEADER AND FOOTER");
    sides->reports->makeJournal(kLinePaceDocuments, kLinePaceLinesPerDocument);
    sides->reports->install();
    return std::shared_ptr<void>(sides);
});

void BM_F5OnTheHeaderPage_LinePace(benchmark::State& state)
{
    bench::SimulatorProcess device("kc49", bench::SimulatorProcess::Pty);
    ShownTool t;
    if (!t.open(&device)) {
        state.SkipWithError("the simulated printer did not connect");
        return;
    }
    bench::measureLinePace(state, device, 1, "f5", [&] { t.tool->data_Refresh(true); });
}
BENCHMARK(BM_F5OnTheHeaderPage_LinePace)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_JournalOf1000LinesInTheWindow_LinePace(benchmark::State& state)
{
    constexpr int kLines = kLinePaceDocuments * (kLinePaceLinesPerDocument + 1);
    bench::SimulatorProcess device("kc49", bench::SimulatorProcess::Pty);
    ShownTool t;
    TMessageBoxAnswerScope yes([](const TMessageBoxRequest&) { return idYes; });
    if (!t.open(&device)) {
        state.SkipWithError("the simulated printer did not connect");
        return;
    }
    QPushButton* read = t.showJournalPage();
    auto* memo = t.tool->findChild<QPlainTextEdit*>(QStringLiteral("mem_KLEN"));
    bench::measureLinePace(state, device, kLines, "line", [&] { read->click(); });
    if (memo->blockCount() < kLines)
        state.SkipWithError("the journal was not read whole");
}
BENCHMARK(BM_JournalOf1000LinesInTheWindow_LinePace)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
