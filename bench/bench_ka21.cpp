// The comma-framed cash-register tool: reading 2,500 items over a pty from the
// simulated KA-21 (each item a find-next, whose answer is its row, and an item-data
// exchange);
// the counters give the benchmark thread's own CPU per item (the simulator answers
// on its own thread), the wall time and the line time of the bytes on the wire at
// 115200 baud. Then the items file: export and import of 2,500 rows, and an import
// of 100,000 rows that stops at the row limit. Creating the tool and showing its
// first page is in bench_ka21_window.
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "shell/Tdm.h"
#include "support/KnownFolders.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimCashRegisterSide.h"
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/ka21/TKA21Columns.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21Items.h"
#include "tools/common/TToolMessages.h"

#include <QTemporaryDir>
#include "bench/BenchTransfer.h"
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>
#include <sys/resource.h>

using bench::clockSeconds;
using bench::kBaud;
using bench::kBitsPerByte;
using bench::QuietMessages;
using bench::addTimes;

namespace {





// Feeds numbered items to the tool's item reader and to its CSV code and reports what each run
// cost. The pty benchmark fills the simulated device, connects a data module to it and lets
// TKA21Items read into its own table. The file benchmarks need no device: they work on a
// TRecordTable with the same fields and row limit, and pass their lines through a file in a
// temporary directory. Preparation stays outside the timed loops.
void fillItems(TRecordTable& table, int count)
{
    for (int plu = 1; plu <= count; ++plu) {
        TRecordTable::Record r = table.newRecord();
        table.setText(r, QStringLiteral("PLU"), QString::number(plu));
        // The quotes inside the name make export and import deal with quoted text within a field.
        table.setText(r, QStringLiteral("Name"), QStringLiteral("Артикул \"%1\"").arg(plu));
        table.setText(r, QStringLiteral("Price"), QStringLiteral("12.34"));
        table.setText(r, QStringLiteral("Barcode"), QStringLiteral("380000%1").arg(plu));
        table.append(r);
    }
}

void BM_ReadItems2500_Pty(benchmark::State& state)
{
    constexpr int kItems = 2500;
    QTemporaryDir root;
    KnownFolders::setRoot(root.path());
    sim::FiscalSimulator simulator;
    sim::SimCashRegisterSide device(simulator);
    // Atomic because the observer adds to it on the simulator's thread while this thread resets
    // and reads it.
    std::atomic<qint64> wire{0};
    simulator.setObserver([&wire](const sim::SimRequest& r, const QByteArray& reply) { wire += r.raw.size() + reply.size(); });
    simulator.setDeviceName("KA-21");
    // The two numbers cycle through 1 to 8 and 1 to 9, so neighbouring items differ: item 2500
    // gets 5 and 8.
    for (int plu = 1; plu <= kItems; ++plu)
        device.setItem(plu, "Artikul " + QByteArray::number(plu), 1 + plu % 8, 1 + plu % 9, "12.34",
                       "380000" + QByteArray::number(plu));
    if (!simulator.startPty()) {
        state.SkipWithError("no pty");
        return;
    }
    auto dm = bench::ptyDataModule(simulator.ptyPath(), dm_KA21);
    // A zero result alone is not enough: the model after connecting must still be the KA-21, or
    // the figures would belong to another device.
    if (dm->connect_And_Recognize() != 0 || dm->settings().Model != dm_KA21) {
        state.SkipWithError("the simulated register did not connect");
        return;
    }
    QuietMessages messages;
    TKA21Context context(*dm, messages);
    TKA21Items items(context);
    double cpu = 0, wall = 0, user = 0, system = 0;
    // Drops the bytes exchanged while connecting, so that the line time covers the item reading
    // alone.
    wire = 0;
    for (auto _ : state) {
        addTimes(cpu, wall, user, system, [&] { items.mniAllItems(TKA21Items::Read); });
    }
    const double n = double(state.iterations());
    state.counters["rows"] = items.table().rowCount();
    // The sums cover all iterations, hence the division by both counts: 0.5 s of CPU over 2
    // iterations is 0.5 / 2 / 2500 * 1e6 = 100 us per item.
    state.counters["cpu_us_per_item"] = cpu / n / kItems * 1e6; // user and system
    state.counters["user_us_per_item"] = user / n / kItems * 1e6; // the program's own code
    state.counters["sys_us_per_item"] = system / n / kItems * 1e6; // the pty's reads, writes and waits
    state.counters["wall_s"] = wall / n;
    // Ten bits go over the line for a byte, so 576,000 bytes per iteration would take 50 s.
    state.counters["line_s_115200"] = double(wire) / n * kBitsPerByte / kBaud;
    state.counters["wire_bytes"] = double(wire) / n;
    // The context was built on *dm, so nothing may go through it or items after this line; the row
    // counter is read above for that reason.
    dm.reset();
    // Stopped while the device side and the byte counter, which the observer holds by reference,
    // still exist.
    simulator.stop();
    KnownFolders::setRoot(QString());
}
BENCHMARK(BM_ReadItems2500_Pty)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ExportItems2500(benchmark::State& state)
{
    QTemporaryDir dir;
    TRecordTable table(TKA21Items::fields(), TKA21Items::kRowLimit);
    fillItems(table, 2500);
    std::vector<int> rows;
    for (int r = 0; r < table.rowCount(); ++r)
        rows.push_back(r);
    const QString path = dir.filePath(QStringLiteral("items.csv"));
    for (auto _ : state)
        TCrCsv::save(path, TCrCsv::exportLines(table, ka21columns::csv(ka21columns::items()), rows));
}
BENCHMARK(BM_ExportItems2500)->Unit(benchmark::kMillisecond);

void BM_ImportItems2500(benchmark::State& state)
{
    QTemporaryDir dir;
    TRecordTable table(TKA21Items::fields(), TKA21Items::kRowLimit);
    fillItems(table, 2500);
    std::vector<int> rows;
    for (int r = 0; r < table.rowCount(); ++r)
        rows.push_back(r);
    const QString path = dir.filePath(QStringLiteral("items.csv"));
    // Written once before the loop, so the timed part is loading and importing. The file holds the
    // same PLUs as the table it is imported into, from the first iteration on.
    TCrCsv::save(path, TCrCsv::exportLines(table, ka21columns::csv(ka21columns::items()), rows));
    TLongWork work;
    for (auto _ : state) {
        const TCsvImportResult r = TCrCsv::importLines(table, ka21columns::csv(ka21columns::items()), TCrCsv::load(path), work);
        benchmark::DoNotOptimize(r.imported);
    }
    state.counters["rows"] = table.rowCount();
}
BENCHMARK(BM_ImportItems2500)->Unit(benchmark::kMillisecond);

void BM_Import100000RowsStopsAtTheLimit(benchmark::State& state)
{
    QTemporaryDir dir;
    QStringList lines{QStringLiteral("\"ПЛУ\";\"Име на артикул\";")};
    // One arg() call fills every %1 in the line: item 7 gets 7 as its first field, in its name and
    // as its last field.
    for (int plu = 1; plu <= 100000; ++plu)
        lines << QStringLiteral("\"%1\";\"Артикул %1\";\"1\";\"1\";\"0\";\"0\";\"1.50\";\"0.00\";\"0.000\";\"%1\";").arg(plu);
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    TCrCsv::save(path, lines);
    // The table is shared by the iterations: the first one starts with it empty, the later ones
    // with the rows already imported.
    TRecordTable table(TKA21Items::fields(), TKA21Items::kRowLimit);
    TLongWork work;
    QString stopped;
    for (auto _ : state)
        stopped = TCrCsv::importLines(table, ka21columns::csv(ka21columns::items()), TCrCsv::load(path), work).stopped;
    state.counters["rows"] = table.rowCount();
    // Tells of the last iteration only: 1 when the import gave a reason for stopping, 0 when that
    // text is empty.
    state.counters["stopped_at_limit"] = stopped.isEmpty() ? 0 : 1;
}
BENCHMARK(BM_Import100000RowsStopsAtTheLimit)->Unit(benchmark::kMillisecond);

} // namespace
