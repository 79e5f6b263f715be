// Cost of turning result codes into texts, and of one error-log row with a
// full log (the whole file is read and written again for every row).
#include "support/KnownFolders.h"
#include "support/TErrContainer.h"
#include "support/errors/ErrorCatalogue.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_ResolveErrorText(benchmark::State& state)
{
    const int codes[] = {0, -1, -23, -10500, -33016, -101500, -112150, -116000, -150300, 7, 999, -99999};
    for (auto _ : state)
        for (int code : codes)
            benchmark::DoNotOptimize(resolve_ErrorText(code, TErrorLanguages::Bulgarian));
    state.SetItemsProcessed(state.iterations() * std::size(codes));
}
BENCHMARK(BM_ResolveErrorText);

void BM_LogRowIntoAFullLog(benchmark::State& state)
{
    QTemporaryDir dir;
    KnownFolders::setRoot(dir.path());
    TErrContainer err;
    err.LogFile().set_RowsCountLimitation(static_cast<int>(state.range(0)));
    for (int64_t i = 0; i < state.range(0); ++i)
        err.log_Message(QStringLiteral("row %1").arg(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(err.log_Message(QStringLiteral("one more row")));
    KnownFolders::setRoot(QString());
}
BENCHMARK(BM_LogRowIntoAFullLog)->Arg(256)->Arg(2048);

} // namespace
