// The main of every benchmark program. The core runs as in the program, with a Qt
// application object alive (its waits and application paths look for one).
// A benchmark that reports an error (SkipWithError) makes the program exit with 1,
// so a run in scripts/test.sh stops on it. Started with --bench-simulator=NAME, the
// program is the simulated device of a benchmark at the line's pace instead.
#include "bench/BenchSimProcess.h"

#include <benchmark/benchmark.h>

#include <memory>

#ifdef TILSET_BENCH_GUI
#include <QApplication>
using BenchApplication = QApplication;
#else
#include <QCoreApplication>
using BenchApplication = QCoreApplication;
#endif

namespace {

// Google Benchmark 1.8 replaced the error flag of a run by its kind of skip.
template <typename Run>
bool failed(const Run& run)
{
    if constexpr (requires { run.error_occurred; }) {
        return run.error_occurred;
    } else {
        using Skipped = decltype(run.skipped);
        return run.skipped == Skipped::SkippedWithError;
    }
}

// Shows the runs as the default reporter does and counts those that failed.
class FailureCounter : public benchmark::BenchmarkReporter {
public:
    FailureCounter() : shown_(benchmark::CreateDefaultDisplayReporter()) { }

    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            failures_ += failed(run) ? 1 : 0;
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }
    int failures() const { return failures_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
    int failures_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
#ifdef TILSET_BENCH_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    BenchApplication app(argc, argv);
    if (const int simulated = bench::runSimulatorProcess(argc, argv); simulated >= 0)
        return simulated;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FailureCounter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failures() == 0 ? 0 : 1;
}
