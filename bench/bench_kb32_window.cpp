// The X-series tool's long work in the shown window: the tool at the main window's
// design size (1000 x 700) on a pty to the simulated device, its grid or memo visible,
// each run started from its page's button as a user would: the 100,000-place client
// scan of a KA-11C, reading 2,500 items, importing an item file of 500 and of 2,500
// rows, and the journal of 10,000 lines. The counters give the window thread's own CPU
// per unit (the simulator answers on its own thread) beside the line time of the bytes
// on the wire at 115200 baud. The runs named _LinePace have the simulator in a process
// of its own, answering at the pace of that line (500 items, a journal of 1,000 lines),
// and give our process's CPU as a share of the line time.
#include "bench/BenchKB32Device.h"
#include "bench/BenchSimProcess.h"
#include "bench/BenchTransfer.h"
#include "shell/Tdm.h"
#include "support/KnownFolders.h"
#include "support/MessageBoxes.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimVariablesSide.h"
#include "tests/sim/SimXSettingsSide.h"
#include "tools/cash_register/kb32/gui/TKB32ItemsPage.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>

using bench::addTimes;
using bench::kBaud;
using bench::kBitsPerByte;

namespace {

// The tool shown on a page of the window's design size, connected to the simulator.
struct WindowRig {
    QTemporaryDir root;
    sim::FiscalSimulator simulator;
    std::unique_ptr<sim::SimVariablesSide> side;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<QWidget> page;
    // Not deleted in this struct: it is built on `page`, which goes first in the destructor. It
    // stays null when the constructor returns early, so a caller has to test `ok` before using it.
    TfmKB32* tool = nullptr;
    // Atomic because the observer adds to it on the simulator's thread while measure() resets and
    // reads it on the window thread.
    std::atomic<qint64> wire{0};
    // Answers each message box with its default button for as long as the rig lives, so that a run
    // does not stop at a question.
    TMessageBoxAnswerScope answers{[](const TMessageBoxRequest& r) { return r.defaultButton; }};
    // Set as the last step of the constructor; a failed start, a failed connection or another
    // model leaves it false.
    bool ok = false;

    // Connected to the simulator of this process, or to one of its own at `remote`.
    WindowRig(const QByteArray& name, TDEVICE_MODEL model, bench::SimulatorProcess* remote = nullptr)
    {
        // Comes before the data module and the tool are built, so that known folders they look up
        // already lie in the temporary directory.
        KnownFolders::setRoot(root.path());
        // With a remote simulator the one in this process is never started: `side` stays null and
        // `wire` stays 0. Such a rig needs measureLinePace() rather than measure(), and its device
        // data must be loaded in the other process.
        if (!remote) {
            side = std::make_unique<sim::SimVariablesSide>(simulator, name);
            // Installed before the pty starts, so no exchange runs without it. It counts both
            // directions, the connection's own exchanges included, until measure() sets the count
            // back.
            simulator.setObserver([this](const sim::SimRequest& r, const QByteArray& reply) {
                wire += r.raw.size() + reply.size();
            });
            if (!simulator.startPty())
                return;
        }
        dm = bench::ptyDataModule(remote ? remote->ptyPath() : simulator.ptyPath(), model);
        if (dm->connect_And_Recognize() != 0 || dm->settings().Model != model)
            return;
        page = std::make_unique<QWidget>();
        page->resize(1000, 700);
        page->show();
        tool = new TfmKB32(*dm, page.get());
        tool->resize(page->size());
        tool->show();
        // Handles the events queued by showing the window here, so that they do not fall into the
        // first measured run.
        QApplication::processEvents();
        ok = true;
    }
    ~WindowRig()
    {
        // The order matters: the tool holds a reference to the data module, so the page goes
        // before it. The simulator stops before `side` is destroyed, because its thread could
        // otherwise still be answering through it.
        page.reset();
        dm.reset();
        simulator.stop();
        side.reset();
        KnownFolders::setRoot(QString());
    }
    template <typename W>
    W* child(const char* name) const
    {
        // Looks the widget up by object name and type and gives null when nothing matches, so the
        // names passed in must be those the form sets.
        return tool->findChild<W*>(QLatin1String(name));
    }
    void click(const char* button) const { child<QPushButton>(button)->click(); }
    void itemsMenu(const char* action) const
    {
        click("bbtnReadItems");
        // The menu is hidden before the action is triggered directly, so it does not stay open
        // over the window during the read.
        tool->findChild<QMenu*>(QStringLiteral("pmItems"))->hide();
        tool->findChild<QAction*>(QLatin1String(action))->trigger();
    }
    // Runs `work` once per iteration; the counters per unit of `units`.
    void measure(benchmark::State& state, int units, const char* unit, const std::function<void()>& work)
    {
        double cpu = 0, wall = 0, user = 0, system = 0;
        // Drops the bytes of connecting and of showing the page, leaving those of the measured
        // work.
        wire = 0;
        // `work` must return only when its exchange is complete; bytes and CPU spent later would
        // be missing from the counters.
        for (auto _ : state)
            addTimes(cpu, wall, user, system, work);
        const double it = double(state.iterations());
        // The totals are averaged over iterations, then units: 0.5 s of CPU in 2 iterations of
        // 2,500 items gives 0.5 / 2 / 2500 * 1e6 = 100 us per item.
        state.counters[std::string("cpu_us_per_") + unit] = cpu / it / units * 1e6;
        state.counters[std::string("user_us_per_") + unit] = user / it / units * 1e6;
        state.counters[std::string("sys_us_per_") + unit] = system / it / units * 1e6;
        state.counters[std::string("line_us_per_") + unit + "_115200"] =
            double(wire) / it * kBitsPerByte / kBaud / units * 1e6;
        // Both figures are totals over all iterations, so no division by their number is needed.
        // The test avoids dividing by zero when no bytes were counted.
        state.counters["cpu_share_of_line"] = wire > 0 ? cpu / (double(wire) * kBitsPerByte / kBaud) : 0;
        state.counters["wall_s"] = wall / it;
    }
};

void BM_KB32Window_ScanClientPlaces100000(benchmark::State& state)
{
    constexpr int kPlaces = 100000;
    WindowRig rig("KA-11C", dm_KA11C);
    if (!rig.ok) {
        state.SkipWithError("the simulated device did not connect");
        return;
    }
    bench::kb32ThreeClients(*rig.side, kPlaces);
    // The page is shown before measure(), which keeps the cost of switching to it out of the
    // figures.
    rig.tool->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    rig.measure(state, kPlaces, "place", [&] { rig.click("btnReadClientInfo"); });
}

void BM_KB32Window_ReadItems2500(benchmark::State& state)
{
    constexpr int kItems = 2500;
    WindowRig rig("KB-32X", dm_KB32X);
    if (!rig.ok) {
        state.SkipWithError("the simulated device did not connect");
        return;
    }
    bench::kb32Items(*rig.side, kItems);
    rig.tool->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    rig.measure(state, kItems, "item", [&] { rig.itemsMenu("mniAllItems"); });
    // The run has two iterations, so this also demands that the second read replaces the rows of
    // the first: 5,000 rows would fail as well.
    if (rig.tool->itemsPage().items().fdmt_Articles().rowCount() != kItems)
        state.SkipWithError("not every item arrived");
}

// Argument: the rows of the file (no growth per row from 500 to 2,500).
void BM_KB32Window_ImportItems(benchmark::State& state)
{
    const int rows = int(state.range(0));
    WindowRig rig("KB-32X", dm_KB32X);
    if (!rig.ok) {
        state.SkipWithError("the simulated device did not connect");
        return;
    }
    rig.tool->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    TKB32Items& items = rig.tool->itemsPage().items();
    TRecordTable& table = items.fdmt_Articles();
    for (int plu = 1; plu <= rows; ++plu) {
        TRecordTable::Record r = table.newRecord();
        table.setText(r, QStringLiteral("PLU"), QString::number(plu));
        table.setText(r, QStringLiteral("Name"), QStringLiteral("Artikul %1").arg(plu));
        table.setText(r, QStringLiteral("Price"), QStringLiteral("12.34"));
        table.append(r);
    }
    const QString file = rig.root.filePath(QStringLiteral("items.csv"));
    // The file is written by the tool's own export, from rows that exist just for this purpose;
    // each iteration clears them before importing.
    items.CreateCSV(file, TKB32Items::ExportChoice::All, 0, 0, {});
    double cpu = 0, wall = 0, user = 0, system = 0;
    for (auto _ : state) {
        // Emptying the table is kept out of both clocks: the pause covers the benchmark's time,
        // and addTimes() covers the click alone.
        state.PauseTiming();
        table.clear();
        rig.tool->itemsPage().nextFileName = file;
        state.ResumeTiming();
        addTimes(cpu, wall, user, system, [&] { rig.click("bbtnImport"); });
    }
    // The table was cleared before each import, so this count belongs to the last iteration.
    if (table.rowCount() != rows)
        state.SkipWithError("not every row was imported");
    const double it = double(state.iterations());
    state.counters["cpu_us_per_row"] = cpu / it / rows * 1e6;
    state.counters["wall_ms"] = wall / it * 1e3;
}

void BM_KB32Window_Journal10000Lines(benchmark::State& state)
{
    constexpr int kDocuments = 500, kLinesPerDocument = 20, kLines = kDocuments * kLinesPerDocument;
    WindowRig rig("KB-32X", dm_KB32X);
    if (!rig.ok) {
        state.SkipWithError("the simulated device did not connect");
        return;
    }
    sim::SimXSettingsSide settings(*rig.side);
    settings.makeJournal(kDocuments, kLinesPerDocument);
    rig.tool->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
    // Selecting by number from 1 to kDocuments covers the whole generated journal, which the line
    // check below relies on.
    rig.child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
    rig.child<QLineEdit>("edKLfromNo")->setText(QStringLiteral("1"));
    rig.child<QLineEdit>("edKLtoNo")->setText(QString::number(kDocuments));
    rig.measure(state, kLines, "line", [&] { rig.click("bbtnGetKLEN"); });
    // Each line is one text block, so even a trailing empty line would make the count 10,001 and
    // fail the run.
    if (rig.child<QPlainTextEdit>("mmo_KLEN")->document()->blockCount() != kLines)
        state.SkipWithError("not every line arrived");
}

// Shared by the device's setup and the benchmark's check, which run in different processes and
// must agree on the amount.
constexpr int kLinePaceItems = 500;
constexpr int kLinePaceDocuments = 50, kLinePaceLinesPerDocument = 20;
// `settings` is built on `variables` and declared after it, so it is destroyed first.
struct KB32Sides {
    std::unique_ptr<sim::SimVariablesSide> variables;
    std::unique_ptr<sim::SimXSettingsSide> settings;
};
// Registered under the name that the benchmark passes to SimulatorProcess. The returned pointer
// owns both sides and keeps them alive after the lambda ends.
const bench::RegisterSimulator itemsDevice("kb32-items", [](sim::FiscalSimulator& s) {
    auto sides = std::make_shared<KB32Sides>();
    sides->variables = std::make_unique<sim::SimVariablesSide>(s, "KB-32X");
    bench::kb32Items(*sides->variables, kLinePaceItems);
    return std::shared_ptr<void>(sides);
});
const bench::RegisterSimulator journalDevice("kb32-journal", [](sim::FiscalSimulator& s) {
    auto sides = std::make_shared<KB32Sides>();
    sides->variables = std::make_unique<sim::SimVariablesSide>(s, "KB-32X");
    sides->settings = std::make_unique<sim::SimXSettingsSide>(*sides->variables);
    sides->settings->makeJournal(kLinePaceDocuments, kLinePaceLinesPerDocument);
    return std::shared_ptr<void>(sides);
});

void BM_KB32Window_ReadItems500_LinePace(benchmark::State& state)
{
    // Declared before the rig, so the rig closes its connection before this object is destroyed.
    bench::SimulatorProcess device("kb32-items", bench::SimulatorProcess::Pty);
    WindowRig rig("KB-32X", dm_KB32X, &device);
    if (!device || !rig.ok) {
        state.SkipWithError("the simulated device did not connect");
        return;
    }
    rig.tool->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    // The bytes pass through the other process, where the rig's observer sees none of them, so
    // `device` is handed over for the measurement.
    bench::measureLinePace(state, device, kLinePaceItems, "item", [&] { rig.itemsMenu("mniAllItems"); });
    if (rig.tool->itemsPage().items().fdmt_Articles().rowCount() != kLinePaceItems)
        state.SkipWithError("not every item arrived");
}

void BM_KB32Window_Journal1000Lines_LinePace(benchmark::State& state)
{
    constexpr int kLines = kLinePaceDocuments * kLinePaceLinesPerDocument;
    bench::SimulatorProcess device("kb32-journal", bench::SimulatorProcess::Pty);
    WindowRig rig("KB-32X", dm_KB32X, &device);
    if (!device || !rig.ok) {
        state.SkipWithError("the simulated device did not connect");
        return;
    }
    rig.tool->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
    rig.child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
    rig.child<QLineEdit>("edKLfromNo")->setText(QStringLiteral("1"));
    rig.child<QLineEdit>("edKLtoNo")->setText(QString::number(kLinePaceDocuments));
    bench::measureLinePace(state, device, kLines, "line", [&] { rig.click("bbtnGetKLEN"); });
    if (rig.child<QPlainTextEdit>("mmo_KLEN")->document()->blockCount() != kLines)
        state.SkipWithError("not every line arrived");
}

} // namespace

// Real time is used because much of a run is spent waiting for answers produced outside the window
// thread.
BENCHMARK(BM_KB32Window_ScanClientPlaces100000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KB32Window_ReadItems2500)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
// Two sizes allow cpu_us_per_row to be compared: a cost that grows with the table would show at
// 2,500.
BENCHMARK(BM_KB32Window_ImportItems)->Arg(500)->Arg(2500)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KB32Window_Journal10000Lines)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KB32Window_ReadItems500_LinePace)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KB32Window_Journal1000Lines_LinePace)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
