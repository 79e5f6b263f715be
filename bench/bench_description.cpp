// Binding a description the size of the largest model tables (400 commands, 2,000
// parameters) and looking its commands up by name.
#include "core/TFiscalDevice.h"
#include "core/model/TDescriptionLoader.h"
#include "core/model/TDeviceDependent.h"
#include "core/model/TModelDescription.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Times two uses of a made-up model: handing it to a core, and finding its commands by name.
// TBGR_BENCH builds its rows once from kTemplate and keeps them, so the loops time the core's work
// and not the making of the rows. In both benchmarks set_fCore comes before the first query, since
// it gives the core its commands.
constexpr int kCommands = 400;

// Five parameters a command, as the series tables have them.
const TCommandRow kTemplate = {
    .group = u"receipt",
    .params = {in(u"OpCode", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"16").with(first()),
               in(u"Text", ptString, 0, 48, chk("XN")).with(next()),
               {.list = inputParam,
                .name = u"Mode",
                .minLength = 1,
                .maxLength = 1,
                .checks = chk("PE"),
                .enums = {u"0", u"1", u"2"},
                .sep = next()},
               out(u"ErrorCode", ptString, 1, 1, chk("P")).with(first()),
               out(u"Amount", ptRealForCurrency, 0, 14, chk("T")).with(next())},
};

class TBGR_BENCH : public TModelDescription {
public:
    TBGR_BENCH()
    {
        for (int i = 0; i < kCommands; ++i)
            fNames.push_back(QStringLiteral("Command_%1").arg(i));
        for (int i = 0; i < kCommands; ++i) {
            TCommandRow row = kTemplate;
            // Eight rows share a code and differ by variant, so no pair of the two repeats: row 0
            // is code 33 variant 0, row 10 is code 34 variant 2, row 399 is code 82 variant 7.
            row.code = 33 + i / 8;
            row.variant = i % 8;
            row.name = fNames[std::size_t(i)];
            fRows.push_back(row);
        }
    }
    const std::vector<QString>& names() const { return fNames; }

protected:
    TModelSettings modelSettings() const override { return {QStringLiteral("BENCH"), FiscalPrinter, protocol_Type2}; }
    // The span points into fRows, so it holds only while the model lives and the rows stay as the
    // constructor left them.
    std::span<const TCommandRow> commandRows() const override { return fRows; }

private:
    std::vector<QString> fNames;
    std::vector<TCommandRow> fRows;
};

void BM_BindDescription(benchmark::State& state)
{
    TFiscalDevice core;
    TBGR_BENCH model;
    for (auto _ : state) {
        model.set_fCore(&core);
        benchmark::DoNotOptimize(core.dd().cmds().Count());
    }
    int params = 0;
    for (const TCommandsItem& c : core.dd().cmds())
        params += c.iParamsCount() + c.oParamsCount();
    state.counters["commands"] = core.dd().cmds().Count();
    state.counters["parameters"] = params;
}
BENCHMARK(BM_BindDescription)->Unit(benchmark::kMillisecond);

// 10,000 lookups by the three kinds of names after a fresh binding, so the
// index is built once inside each run.
void BM_FindByName(benchmark::State& state)
{
    TFiscalDevice core;
    TBGR_BENCH model;
    std::vector<QString> names;
    for (int i = 0; i < kCommands; ++i) {
        // The code is computed as in the constructor and padded to three digits; the two must
        // change together. Command 10 gives 034_receipt_Command_10 and receipt_Command_10.
        names.push_back(QStringLiteral("%1_receipt_Command_%2").arg(33 + i / 8, 3, 10, QLatin1Char('0')).arg(i));
        names.push_back(QStringLiteral("receipt_Command_%1").arg(i));
    }
    names.push_back(QStringLiteral("no_such_command"));
    for (auto _ : state) {
        state.PauseTiming();
        model.set_fCore(&core);
        state.ResumeTiming();
        // The list has 801 names, so 10,000 lookups go round it twelve times and a part, and the
        // missing name comes up 12 times.
        for (int i = 0; i < 10000; ++i)
            benchmark::DoNotOptimize(core.find(names[std::size_t(i) % names.size()]));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kMicrosecond);

} // namespace
