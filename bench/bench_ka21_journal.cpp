// The comma-framed cash-register tool's long transfers over a pty from the simulated
// KA-21: the electronic journal of 10,000 lines (1,000 documents of 10 lines, each
// line one exchange) read into a memo pane as it arrives, and the logo (the header
// and 384 rows of table 70) written. The counters give the benchmark thread's own
// CPU (the simulator answers on its own thread), the wall time and the line time of
// the bytes on the wire at 115200 baud; for the journal also what appending a line
// to the pane costs in the first and in the second half of the lines (the page
// appends the lines of each 100 ms in one chunk).
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "shell/Tdm.h"
#include "support/KnownFolders.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimCashRegisterSide.h"
#include "tests/sim/SimRegisterDataSide.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"
#include "tools/common/TToolMessages.h"

#include <QImage>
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




// A simulated KA-21 on a pty and the program's module connected to it.
struct PtyRegister {
    QTemporaryDir root;
    sim::FiscalSimulator simulator;
    sim::SimCashRegisterSide side{simulator};
    sim::SimRegisterDataSide data{simulator, side};
    std::atomic<qint64> wire{0};
    std::unique_ptr<Tdm> dm;

    bool connect()
    {
        KnownFolders::setRoot(root.path());
        data.seed();
        simulator.setObserver(
            [this](const sim::SimRequest& r, const QByteArray& reply) { wire += r.raw.size() + reply.size(); });
        simulator.setDeviceName("KA-21");
        if (!simulator.startPty())
            return false;
        dm = bench::ptyDataModule(simulator.ptyPath(), dm_KA21);
        return dm->connect_And_Recognize() == 0 && dm->settings().Model == dm_KA21;
    }
    ~PtyRegister()
    {
        dm.reset();
        simulator.stop();
        KnownFolders::setRoot(QString());
    }
};

void BM_Journal10000Lines_Pty(benchmark::State& state)
{
    constexpr int kDocuments = 1000, kLinesPerDocument = 10, kLines = kDocuments * kLinesPerDocument;
    PtyRegister reg;
    reg.data.setJournal(kDocuments, kLinesPerDocument);
    if (!reg.connect()) {
        state.SkipWithError("the simulated register did not connect");
        return;
    }
    QuietMessages messages;
    TKA21Context context(*reg.dm, messages);
    context.state.NewDevice = true;
    TKA21Access& x = context.access;
    TKA21_Journal journal(x, context.work);
    QPlainTextEdit pane;
    pane.setLineWrapMode(QPlainTextEdit::NoWrap);
    pane.setUndoRedoEnabled(false);
    pane.resize(800, 500);
    pane.show();
    double cpu = 0, wall = 0, user = 0, system = 0, firstAppend = 0, lastAppend = 0;
    int lines = 0, firstLines = 0, lastLines = 0;
    reg.wire = 0;
    for (auto _ : state) {
        int n = 0;
        // As the journal page does: chunks of the lines of 50 ms into the pane.
        TKA21_LineBatcher batcher([&](const QStringList& chunk) {
            const double t0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
            if (state.range(0))
                pane.appendPlainText(chunk.join(QLatin1Char('\n')));
            const double dt = clockSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
            if (n < kLines / 2) {
                firstAppend += dt;
                firstLines += int(chunk.size());
            } else {
                lastAppend += dt;
                lastLines += int(chunk.size());
            }
            n += int(chunk.size());
        });
        const TKA21_JournalSink sink{[&] { pane.clear(); }, [&](const QString& line) { batcher.add(line); }};
        addTimes(cpu, wall, user, system, [&] {
            journal.getKLENbyNum(QStringLiteral("1"), QString::number(kDocuments), 0, sink);
            batcher.flush();
        });
        lines = n;
    }
    const double it = double(state.iterations());
    state.counters["lines"] = lines;
    state.counters["cpu_us_per_line"] = cpu / it / kLines * 1e6; // user and system
    state.counters["user_us_per_line"] = user / it / kLines * 1e6; // the program's own code
    state.counters["sys_us_per_line"] = system / it / kLines * 1e6; // the pty's reads, writes and waits
    state.counters["wall_us_per_line"] = wall / it / kLines * 1e6;
    state.counters["line_us_per_line_115200"] = double(reg.wire) / it * kBitsPerByte / kBaud / kLines * 1e6;
    state.counters["wall_s"] = wall / it;
    state.counters["line_s_115200"] = double(reg.wire) / it * kBitsPerByte / kBaud;
    // Per line, over the chunks that began in the first and in the second half of the lines.
    state.counters["append_us_per_line_first_half"] = firstLines ? firstAppend / firstLines * 1e6 : 0;
    state.counters["append_us_per_line_second_half"] = lastLines ? lastAppend / lastLines * 1e6 : 0;
}
// Argument 1: into the pane; 0: the lines go nowhere (the exchanges alone).
BENCHMARK(BM_Journal10000Lines_Pty)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WriteLogo384Rows_Pty(benchmark::State& state)
{
    PtyRegister reg;
    if (!reg.connect()) {
        state.SkipWithError("the simulated register did not connect");
        return;
    }
    QuietMessages messages;
    TKA21Context context(*reg.dm, messages);
    TKA21Access& x = context.access;
    TKA21_Logo logo(x, context.work);
    QImage picture(384, 384, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 384; ++y)
        for (int d = 0; d < 384; d += 3)
            if ((y / 8 + d / 8) % 2 == 0)
                picture.setPixel(d, y, qRgb(0, 0, 0));
    double cpu = 0, wall = 0;
    int lines = 0;
    bool written = true;
    reg.wire = 0;
    for (auto _ : state) {
        const double cpu0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID), wall0 = clockSeconds(CLOCK_MONOTONIC);
        bool dark = false;
        const QStringList all = TKA21_Logo::logoLines(TKA21_Logo::prepare_LogoRows(picture, dark));
        written = logo.writeLogo(all) && written;
        cpu += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        wall += clockSeconds(CLOCK_MONOTONIC) - wall0;
        lines = int(all.size());
    }
    if (!written)
        state.SkipWithError("a logo row was refused");
    const double it = double(state.iterations());
    const double line = double(reg.wire) / it * kBitsPerByte / kBaud;
    state.counters["lines"] = lines;
    state.counters["cpu_ms"] = cpu / it * 1e3;
    state.counters["wall_s"] = wall / it;
    state.counters["line_s_115200"] = line;
    state.counters["cpu_percent_of_line"] = cpu / it / line * 100.0;
}
BENCHMARK(BM_WriteLogo384Rows_Pty)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
