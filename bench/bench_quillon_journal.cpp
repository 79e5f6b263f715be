// The fiscal-printer tool's long transfers over a pty from the simulated KC-49: the
// electronic journal of 10,000 lines (2,000 documents of 4 lines and the empty line
// before each; each line read one exchange of command 119) read into a memo as it
// arrives (the lines of each turn of the window's pump in one chunk, as the page shows them), and the logo (96 rows of
// command 115) converted and written. The counters give the benchmark thread's own
// CPU (the simulator answers on its own thread), the wall time and the line time of
// the bytes on the wire at 115200 baud; for the journal also what appending a line to
// the memo costs in the first chunk and in the last.
#include "bench/BenchTransfer.h"
#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "support/KnownFolders.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/sim/SimFiscalPrinterSide.h"
#include "tools/common/TLongWork.h"
#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonJournal.h"
#include "tools/fiscal_printer/TQuillonLogo.h"

#include <QCoreApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>

using bench::clockSeconds;
using bench::kBaud;
using bench::kBitsPerByte;
using bench::QuietMessages;

namespace {

// A simulated KC-49 on a pty and the program's modules connected to it.
struct PtyPrinter {
    QTemporaryDir root;
    sim::FiscalSimulator simulator;
    sim::SimFiscalPrinterSide printer{simulator};
    sim::SimFiscalPrinterReports side{simulator, &printer};
    std::atomic<qint64> wire{0};
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    QuietMessages messages;
    TLongWork work;
    std::unique_ptr<TQuillonContext> context;

    bool connect()
    {
        KnownFolders::setRoot(root.path());
        side.install();
        dm = bench::connectedKC49(simulator, wire);
        if (!dm)
            return false;
        sdm = std::make_unique<Tsdm>(*dm);
        sdm->set_MainWindowExists(true);
        context = std::make_unique<TQuillonContext>(*dm, *sdm, messages, work);
        return true;
    }
    ~PtyPrinter()
    {
        context.reset();
        sdm.reset();
        dm.reset();
        simulator.stop();
        KnownFolders::setRoot(QString());
    }
};

void BM_QuillonJournal10000Lines_Pty(benchmark::State& state)
{
    constexpr int kDocuments = 2000, kLinesPerDocument = 4;
    constexpr int kLines = kDocuments * (kLinesPerDocument + 1); // an empty line before each document
    PtyPrinter p;
    p.side.makeJournal(kDocuments, kLinesPerDocument);
    if (!p.connect()) {
        state.SkipWithError("the simulated printer did not connect");
        return;
    }
    TQuillonJournal& journal = p.context->logic<TQuillonJournal>();
    TQuillonJournalReadData& reading = p.context->journalRead; // by numbers, all types, from document 1
    reading.tab = 1;
    reading.type = 0;
    reading.numbers.from = QStringLiteral("1");
    QPlainTextEdit memo;
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.setUndoRedoEnabled(false);
    memo.resize(800, 500);
    memo.show();
    // As the page does: the lines read until each turn of the window (the long work's
    // pump, at most every 25 ms) into the memo.
    double firstAppend = 0, lastAppend = 0;
    int n = 0, firstLines = 0, lastLines = 0;
    journal.onLines = [&](const QStringList& lines) {
        const double t0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
        if (state.range(0))
            memo.appendPlainText(lines.join(QLatin1Char('\n')));
        const double dt = clockSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
        if (n == 0) {
            firstAppend = dt;
            firstLines = int(lines.size());
        }
        lastAppend = dt; // until the last chunk
        lastLines = int(lines.size());
        n += int(lines.size());
    };
    journal.onClear = [&] { memo.clear(); };
    double cpu = 0, wall = 0;
    p.wire = 0;
    for (auto _ : state) {
        n = firstLines = lastLines = 0;
        firstAppend = lastAppend = 0;
        const double cpu0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID), wall0 = clockSeconds(CLOCK_MONOTONIC);
        journal.read_Journal();
        cpu += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        wall += clockSeconds(CLOCK_MONOTONIC) - wall0;
    }
    if (n != kLines)
        state.SkipWithError("the journal was not read whole");
    const double it = double(state.iterations());
    state.counters["lines"] = n;
    state.counters["cpu_us_per_line"] = cpu / it / kLines * 1e6;
    state.counters["wall_us_per_line"] = wall / it / kLines * 1e6;
    state.counters["line_us_per_line_115200"] = double(p.wire) / it * kBitsPerByte / kBaud / kLines * 1e6;
    state.counters["wall_s"] = wall / it;
    state.counters["line_s_115200"] = double(p.wire) / it * kBitsPerByte / kBaud;
    // Per line, in the first chunk (into an empty memo) and in the last (onto the rest).
    state.counters["append_us_per_line_first"] = firstLines ? firstAppend / firstLines * 1e6 : 0;
    state.counters["append_us_per_line_last"] = lastLines ? lastAppend / lastLines * 1e6 : 0;
}
// Argument 1: into the memo; 0: the lines go nowhere (the exchanges alone).
BENCHMARK(BM_QuillonJournal10000Lines_Pty)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_QuillonWriteLogo_Pty(benchmark::State& state)
{
    PtyPrinter p;
    if (!p.connect()) {
        state.SkipWithError("the simulated printer did not connect");
        return;
    }
    TQuillonLogo& logo = p.context->logic<TQuillonLogo>();
    QImage picture(576, 96, QImage::Format_RGB32);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 576; ++x)
            picture.setPixel(x, y, qRgb((x * 255) / 575, (y * 255) / 95, 128));
    const QString file = p.root.filePath(QStringLiteral("logo.png"));
    picture.save(file);
    double cpu = 0, wall = 0;
    bool written = true;
    p.wire = 0;
    for (auto _ : state) {
        state.PauseTiming();
        logo.load_LogoFromFile(file);
        state.ResumeTiming();
        const double cpu0 = clockSeconds(CLOCK_THREAD_CPUTIME_ID), wall0 = clockSeconds(CLOCK_MONOTONIC);
        written = logo.write_LogoToPrinter() && written;
        cpu += clockSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
        wall += clockSeconds(CLOCK_MONOTONIC) - wall0;
    }
    if (!written || p.side.logoRows().size() != 96)
        state.SkipWithError("a logo row was refused");
    const double it = double(state.iterations());
    const double line = double(p.wire) / it * kBitsPerByte / kBaud;
    state.counters["rows"] = double(p.side.logoRows().size());
    state.counters["cpu_ms"] = cpu / it * 1e3;
    state.counters["wall_s"] = wall / it;
    state.counters["line_s_115200"] = line;
    state.counters["cpu_percent_of_line"] = cpu / it / line * 100.0;
}
BENCHMARK(BM_QuillonWriteLogo_Pty)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
