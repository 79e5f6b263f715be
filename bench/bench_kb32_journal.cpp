// The X-series tool's electronic journal over a pty from the simulated KB-32X: 10,000
// lines (1,000 documents of 10 lines, each line one exchange of command 125) read
// into a memo pane as it arrives, the lines of each 100 ms in one chunk, as the page
// does. The counters give the benchmark thread's own CPU per line (the simulator
// answers on its own thread), split into the program's code (user) and the kernel's
// work for the link (system), the wall time and the line time of the bytes on the
// wire at 115200 baud, side by side.
#include "core/TFiscalDevice.h"
#include "shell/Tdm.h"
#include "support/KnownFolders.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimVariablesSide.h"
#include "tests/sim/SimXSettingsSide.h"
#include "tools/cash_register/TLineBatcher.h"
#include "tools/common/TLongWork.h"
#include "tools/cash_register/kb32/TKB32Device.h"
#include "tools/cash_register/kb32/TKB32Reports.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include "bench/BenchTransfer.h"
#include <benchmark/benchmark.h>

#include <atomic>
#include <ctime>

using bench::clockSeconds;
using bench::kBaud;
using bench::kBitsPerByte;
using bench::QuietMessages;
using bench::addTimes;

namespace {

void BM_KB32Journal10000Lines_Pty(benchmark::State& state)
{
    constexpr int kDocuments = 1000, kLinesPerDocument = 10, kLines = kDocuments * kLinesPerDocument;
    QTemporaryDir root;
    KnownFolders::setRoot(root.path());
    sim::FiscalSimulator simulator;
    sim::SimVariablesSide side(simulator, "KB-32X");
    std::atomic<qint64> wire{0};
    simulator.setObserver([&](const sim::SimRequest& r, const QByteArray& reply) { wire += r.raw.size() + reply.size(); });
    if (!simulator.startPty()) {
        state.SkipWithError("no pty");
        return;
    }
    {
        std::unique_ptr<Tdm> dm = bench::ptyDataModule(simulator.ptyPath(), dm_KB32X);
        if (dm->connect_And_Recognize() != 0 || dm->settings().Model != dm_KB32X) {
            state.SkipWithError("the simulated device did not connect");
            return;
        }
        sim::SimXSettingsSide settings(side);
        settings.makeJournal(kDocuments, kLinesPerDocument);
        QuietMessages messages;
        TKB32Device device(*dm, messages);
        TLongWork work;
        TKB32Reports reports(device, {}, work);
        QPlainTextEdit pane;
        pane.setLineWrapMode(QPlainTextEdit::NoWrap);
        pane.setUndoRedoEnabled(false);
        pane.resize(800, 500);
        pane.show();
        double cpu = 0, wall = 0, user = 0, system = 0;
        int lines = 0;
        wire = 0;
        for (auto _ : state) {
            int n = 0;
            TLineBatcher batcher([&](const QStringList& chunk) {
                if (state.range(0))
                    pane.appendPlainText(chunk.join(QLatin1Char('\n')));
                n += int(chunk.size());
            });
            const TKB32JournalSink sink{[&] { pane.clear(); }, [&](const QString& line) { batcher.add(line); }};
            addTimes(cpu, wall, user, system, [&] {
                reports.getKLENbyNum(QStringLiteral("1"), QString::number(kDocuments), 0, sink);
                batcher.flush();
            });
            lines = n;
        }
        if (lines != kLines)
            state.SkipWithError("not every line arrived");
        const double it = double(state.iterations());
        state.counters["lines"] = lines;
        state.counters["cpu_us_per_line"] = cpu / it / kLines * 1e6;
        state.counters["user_us_per_line"] = user / it / kLines * 1e6;
        state.counters["sys_us_per_line"] = system / it / kLines * 1e6;
        state.counters["wall_us_per_line"] = wall / it / kLines * 1e6;
        state.counters["line_us_per_line_115200"] = double(wire) / it * kBitsPerByte / kBaud / kLines * 1e6;
        state.counters["wall_s"] = wall / it;
        state.counters["line_s_115200"] = double(wire) / it * kBitsPerByte / kBaud;
    }
    simulator.stop();
    KnownFolders::setRoot(QString());
}
// Argument 1: into the pane; 0: the lines go nowhere (the exchanges alone).
BENCHMARK(BM_KB32Journal10000Lines_Pty)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
