// Creating the comma-framed cash-register tool and showing its first page, as the
// main window does after connecting (the tool parented to a page of the window's
// size, shown, its pages built and FormShow run).
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/KnownFolders.h"
#include "bench/BenchSimProcess.h"
#include "bench/BenchTransfer.h"
#include "tests/common/ProgramWindow.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimCashRegisterSide.h"
#include "tests/sim/SimRegisterDataSide.h"
#include "tools/cash_register/ka21/gui/TKA21ItemsPage.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "tools/gui/TDeviceTools.h"
#include "support/MessageBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

void BM_CreateToolAndShowFirstPage(benchmark::State& state)
{
    QTemporaryDir root;
    KnownFolders::setRoot(root.path());
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    Tdm dm(std::move(options));
    dm.settings().Model = dm_KA21;
    Tsdm sdm(dm);
    TfmMainForm window(dm, sdm);
    QWidget page;
    page.resize(1000, 700);
    page.show();
    for (auto _ : state) {
        auto* tool = new Tfm_Tallion_KA21(TDeviceToolContext{dm, sdm, window, &page});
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

} // namespace

// Long work inside the shown window: the tool in the main window (1000 x 700), connected
// to the simulated KA-21 over TCP, its items grid or journal memo on show. The counters
// give the benchmark thread's own CPU time per item, row or line (the simulator answers
// on its own thread) beside the line time of the bytes on the wire at 115200 baud.
// The runs named _LinePace have the simulator in a process of its own, answering at
// the pace of that line, and give our process's CPU as a share of the line time.
namespace {

struct KA21Window {
    TMessageBoxAnswerScope boxes{[](const TMessageBoxRequest& r) { return r.defaultButton; }};
    QTemporaryDir root;
    sim::FiscalSimulator sim;
    std::unique_ptr<sim::SimCashRegisterSide> device;
    std::unique_ptr<sim::SimRegisterDataSide> data;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    std::unique_ptr<TfmMainForm> window;
    std::size_t wire = 0; // bytes of requests and answers

    // Connected to the simulator of this process, or to one of its own at `remote`.
    explicit KA21Window(bench::SimulatorProcess* remote = nullptr)
    {
        install_DeviceTools();
        KnownFolders::setRoot(root.path());
        if (!remote) {
            sim.setDeviceName("KA-21");
            device = std::make_unique<sim::SimCashRegisterSide>(sim);
            data = std::make_unique<sim::SimRegisterDataSide>(sim, *device);
            data->seed();
            sim.setObserver([this](const sim::SimRequest& r, const QByteArray& reply) {
                wire += std::size_t(r.data.size()) + std::size_t(reply.size()) + 12; // data and framing
            });
            sim.startTcp();
        }
        (void)programwindow::open(dm, sdm, window, QSize(1000, 700));
        if (remote && !remote->ptyPath().isEmpty())
            (void)programwindow::chooseSerial(*window, remote->ptyPath()); // "COM n" of the port list
        else
            programwindow::chooseTcp(*window, QStringLiteral("127.0.0.1"), remote ? remote->port() : sim.port());
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
        QApplication::processEvents();
    }
    ~KA21Window()
    {
        window.reset();
        sdm.reset();
        dm.reset();
        sim.stop();
        KnownFolders::setRoot(QString());
    }
    Tfm_Tallion_KA21* tool() const { return dynamic_cast<Tfm_Tallion_KA21*>(window->deviceTool(TDeviceTool::Tallion_KA21)); }
    // The journal page shown, to read documents 1 to `documents` by number.
    Tfm_Tallion_KA21* journalPage(int documents) const
    {
        Tfm_Tallion_KA21* t = tool();
        if (!t)
            return nullptr;
        t->show_Page(QStringLiteral("jvpg_Sub_11_KLEN"));
        QApplication::processEvents();
        t->findChild<QCheckBox*>(QStringLiteral("chbxKLrangeBynum"))->setChecked(true);
        t->findChild<QLineEdit*>(QStringLiteral("edKLfromNo"))->setText(QStringLiteral("1"));
        t->findChild<QLineEdit*>(QStringLiteral("edKLtoNo"))->setText(QString::number(documents));
        return t;
    }
    TKA21ItemsPage* itemsPage() const
    {
        Tfm_Tallion_KA21* t = tool();
        if (!t)
            return nullptr;
        t->show_Page(QStringLiteral("jvpg_Root_03_Items"));
        QApplication::processEvents();
        return dynamic_cast<TKA21ItemsPage*>(t->page(QStringLiteral("jvpg_Root_03_Items")));
    }
};

void report(benchmark::State& state, double cpu, double user, double wall, std::size_t wire, int units)
{
    const double it = double(state.iterations());
    state.counters["cpu_us_per_unit"] = cpu / it / units * 1e6; // user and system
    state.counters["user_us_per_unit"] = user / it / units * 1e6; // the program's own code, without the kernel's link work
    state.counters["wall_us_per_unit"] = wall / it / units * 1e6;
    state.counters["line_us_per_unit_115200"] = double(wire) / it * bench::kBitsPerByte / bench::kBaud / units * 1e6;
    state.counters["cpu_s"] = cpu / it;
}

void BM_ReadItemsInWindow(benchmark::State& state)
{
    KA21Window w;
    const int items = int(state.range(0));
    for (qint64 plu = 1; plu <= items; ++plu)
        w.device->setItem(plu, "Item " + QByteArray::number(plu), 1, 1, "1.00");
    TKA21ItemsPage* page = w.itemsPage();
    if (!page) {
        state.SkipWithError("the tool is not there");
        return;
    }
    double cpu = 0, wall = 0, user = 0, system = 0;
    w.wire = 0;
    for (auto _ : state) {
        bench::addTimes(cpu, wall, user, system, [&] {
            w.tool()->run(QStringLiteral("Range1Click"), [page] { page->items().mniAllItems(TKA21Items::Read); });
        });
        if (page->items().table().rowCount() != items)
            state.SkipWithError("not every item was read");
    }
    report(state, cpu, user, wall, w.wire, items);
}
BENCHMARK(BM_ReadItemsInWindow)->Arg(2500)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ImportItemsInWindow(benchmark::State& state)
{
    KA21Window w;
    const int rows = int(state.range(0));
    const QString file = w.root.filePath(QStringLiteral("items.csv"));
    {
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("PLU;Name;VAT;Stock;Price;Departament;TypePrice;Barcode\r\n");
        for (int plu = 1; plu <= rows; ++plu)
            out.write(QByteArray::number(plu) + ";Item " + QByteArray::number(plu) + ";1;1;0;0;1.00;0;0;38000" +
                      QByteArray::number(plu) + "\r\n");
    }
    TKA21ItemsPage* page = w.itemsPage();
    if (!page) {
        state.SkipWithError("the tool is not there");
        return;
    }
    double cpu = 0, wall = 0, user = 0, system = 0;
    for (auto _ : state) {
        bench::addTimes(cpu, wall, user, system, [&] {
            w.tool()->run(QStringLiteral("btnImportClick"), [page, &file] { page->items().importFromCsv(file); });
            QApplication::processEvents(); // the grid shown as it now stands
        });
        if (page->items().table().rowCount() != rows)
            state.SkipWithError("not every row was imported");
    }
    const double it = double(state.iterations());
    state.counters["cpu_us_per_row"] = cpu / it / rows * 1e6;
    state.counters["cpu_ms"] = cpu / it * 1e3;
}
BENCHMARK(BM_ImportItemsInWindow)->Arg(500)->Arg(2500)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Journal10000LinesInWindow(benchmark::State& state)
{
    KA21Window w;
    constexpr int kDocuments = 1000, kLines = 10;
    w.data->setJournal(kDocuments, kLines);
    Tfm_Tallion_KA21* t = w.journalPage(kDocuments);
    if (!t) {
        state.SkipWithError("the tool is not there");
        return;
    }
    auto* memo = t->findChild<QPlainTextEdit*>(QStringLiteral("mmo_KLENnew"));
    auto* read = t->findChild<QPushButton*>(QStringLiteral("btnGetKLENnew"));
    double cpu = 0, wall = 0, user = 0, system = 0;
    w.wire = 0;
    for (auto _ : state) {
        bench::addTimes(cpu, wall, user, system, [&] { read->click(); });
        if (memo->document()->blockCount() < kDocuments * kLines)
            state.SkipWithError("not every line was read");
    }
    report(state, cpu, user, wall, w.wire, kDocuments * kLines);
}
BENCHMARK(BM_Journal10000LinesInWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same device in a process of its own at the line's pace: the seeded KA-21 with
// numbered items, or with a journal of 100 documents of 10 lines.
struct KA21Sides {
    std::unique_ptr<sim::SimCashRegisterSide> device;
    std::unique_ptr<sim::SimRegisterDataSide> data;
};
std::shared_ptr<KA21Sides> ka21Sides(sim::FiscalSimulator& s)
{
    s.setDeviceName("KA-21");
    auto sides = std::make_shared<KA21Sides>();
    sides->device = std::make_unique<sim::SimCashRegisterSide>(s);
    sides->data = std::make_unique<sim::SimRegisterDataSide>(s, *sides->device);
    sides->data->seed();
    return sides;
}
constexpr int kLinePaceItems = 2500;
constexpr int kLinePaceDocuments = 100, kLinePaceLines = 10;
const bench::RegisterSimulator itemsDevice("ka21-items", [](sim::FiscalSimulator& s) {
    auto sides = ka21Sides(s);
    for (qint64 plu = 1; plu <= kLinePaceItems; ++plu)
        sides->device->setItem(plu, "Item " + QByteArray::number(plu), 1, 1, "1.00");
    return std::shared_ptr<void>(sides);
});
const bench::RegisterSimulator journalDevice("ka21-journal", [](sim::FiscalSimulator& s) {
    auto sides = ka21Sides(s);
    sides->data->setJournal(kLinePaceDocuments, kLinePaceLines);
    return std::shared_ptr<void>(sides);
});

// The window connected to `device`, its items page shown; none (the benchmark skipped
// with the reason) when the simulator or the tool is not there.
TKA21ItemsPage* openItemsPage(benchmark::State& state, bench::SimulatorProcess& device, std::optional<KA21Window>& w)
{
    if (!device) {
        state.SkipWithError("the simulator did not start");
        return nullptr;
    }
    w.emplace(&device);
    TKA21ItemsPage* page = w->itemsPage();
    if (!page)
        state.SkipWithError("the tool is not there");
    return page;
}

void BM_ReadItemsInWindow_LinePace(benchmark::State& state)
{
    bench::SimulatorProcess device("ka21-items", bench::SimulatorProcess::Tcp);
    std::optional<KA21Window> w;
    TKA21ItemsPage* page = openItemsPage(state, device, w);
    if (!page)
        return;
    bench::measureLinePace(state, device, kLinePaceItems, "item", [&] {
        w->tool()->run(QStringLiteral("Range1Click"), [page] { page->items().mniAllItems(TKA21Items::Read); });
    });
    if (page->items().table().rowCount() != kLinePaceItems)
        state.SkipWithError("not every item was read");
}
BENCHMARK(BM_ReadItemsInWindow_LinePace)->Unit(benchmark::kMillisecond)->Iterations(1);

// The items read as a technician reads them ("Прочети", "Всички"), 60 items of a
// register on a 9600-baud line, over TCP/IP and over a serial port (a pseudo-terminal)
// at the same pace: the serial read may take no longer than the TCP one.
constexpr int kItemsAt9600 = 60;
const bench::RegisterSimulator items60Device("ka21-items60", [](sim::FiscalSimulator& s) {
    auto sides = ka21Sides(s);
    for (qint64 plu = 1; plu <= kItemsAt9600; ++plu)
        sides->device->setItem(plu, "Item " + QByteArray::number(plu), 1, 1, "1.00");
    return std::shared_ptr<void>(sides);
});

void BM_ReadItemsInWindow_9600(benchmark::State& state, bench::SimulatorProcess::Link link)
{
    bench::SimulatorProcess device("ka21-items60", link, 9600);
    std::optional<KA21Window> w;
    TKA21ItemsPage* page = openItemsPage(state, device, w);
    if (!page)
        return;
    double wall = 0;
    for (auto _ : state) {
        const double wall0 = bench::clockSeconds(CLOCK_MONOTONIC);
        QTest::mouseClick(w->tool()->findChild<QPushButton*>(QStringLiteral("btnReadItems")), Qt::LeftButton);
        page->popmItems->hide();
        page->mniAllItems->trigger();
        wall += bench::clockSeconds(CLOCK_MONOTONIC) - wall0;
    }
    state.counters["wall_s"] = wall / double(state.iterations());
    if (page->items().table().rowCount() != kItemsAt9600)
        state.SkipWithError("not every item was read");
}
BENCHMARK_CAPTURE(BM_ReadItemsInWindow_9600, Tcp, bench::SimulatorProcess::Tcp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ReadItemsInWindow_9600, Pty, bench::SimulatorProcess::Pty)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_Journal1000LinesInWindow_LinePace(benchmark::State& state)
{
    bench::SimulatorProcess device("ka21-journal", bench::SimulatorProcess::Tcp);
    if (!device) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    KA21Window w(&device);
    Tfm_Tallion_KA21* t = w.journalPage(kLinePaceDocuments);
    if (!t) {
        state.SkipWithError("the tool is not there");
        return;
    }
    auto* memo = t->findChild<QPlainTextEdit*>(QStringLiteral("mmo_KLENnew"));
    auto* read = t->findChild<QPushButton*>(QStringLiteral("btnGetKLENnew"));
    bench::measureLinePace(state, device, kLinePaceDocuments * kLinePaceLines, "line", [&] { read->click(); });
    if (memo->document()->blockCount() < kLinePaceDocuments * kLinePaceLines)
        state.SkipWithError("not every line was read");
}
BENCHMARK(BM_Journal1000LinesInWindow_LinePace)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
