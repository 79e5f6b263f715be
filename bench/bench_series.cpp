// Filling a fresh core with the standard commands of series C (all 26 dispatchers,
// 401 commands) and the heap a filled series-C description holds.
#include "core/TFiscalDevice.h"
#include "core/model/TCustomCommands.h"
#include "core/model/TDeviceDependent.h"
#include "descriptions/series/StdDispatchers.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

namespace {

void fill(TFiscalDevice& core)
{
    for (const TStdDispatcherEntry& d : std_Dispatchers())
        d.add(seriaC, core, nullptr);
}

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void BM_FillSeriesC(benchmark::State& state)
{
    int params = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto core = std::make_unique<TFiscalDevice>();
        state.ResumeTiming();
        fill(*core);
        state.PauseTiming();
        benchmark::DoNotOptimize(core->dd().cmds().Count());
        params = 0;
        for (const TCommandsItem& c : core->dd().cmds())
            params += c.iParamsCount() + c.oParamsCount();
        state.counters["commands"] = core->dd().cmds().Count();
        core.reset();
        state.ResumeTiming();
    }
    state.counters["parameters"] = params;
}
BENCHMARK(BM_FillSeriesC)->Unit(benchmark::kMillisecond);

// The heap that the command table of a filled series-C core takes: what the core
// holds after filling less what it held before.
void BM_SeriesCDescriptionMemory(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto core = std::make_unique<TFiscalDevice>();
        core->dd().cmds().Count(); // the description exists before the count starts
        const std::size_t before = heapInUse();
        fill(*core);
        bytes = heapInUse() - before;
        benchmark::DoNotOptimize(core.get());
    }
    state.counters["bytes"] = double(bytes);
    state.counters["KiB"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_SeriesCDescriptionMemory)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
