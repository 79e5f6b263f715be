// Binding a current-generation description to a core: the whole init_fCore, the
// series library's command groups, status set-up, property records and UnifiedPOS
// rows included. Target: a series-C class under 3 ms.
#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "descriptions/current/CurrentModels.h"

#include <benchmark/benchmark.h>

namespace {

template <class Description>
void BM_Bind(benchmark::State& state)
{
    TFiscalDevice core;
    Description description;
    description.set_fCore(&core);
    for (auto _ : state) {
        const bool ok = description.init_fCore();
        benchmark::DoNotOptimize(ok);
    }
    state.counters["commands"] = core.dd().cmds().Count();
}

} // namespace

BENCHMARK_TEMPLATE(BM_Bind, TBGR_KB_32X)->Name("BindSeriesC/KB-32X")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Bind, TBGR_KC_49)->Name("BindSeriesA/KC-49")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Bind, TBGR_KA19_KL)->Name("BindSeriesB/KA-19 KL")->Unit(benchmark::kMillisecond);
