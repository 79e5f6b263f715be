// From the program's start to the main window shown: the main data module, the
// second data module and the main window are created, as the program's main does,
// and the window is shown on the offscreen platform until its first show event
// has been handled (position restored, settings copied into the controls).
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/KnownFolders.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// The modules and the window of one program run, shown.
bool startAndShow()
{
    Tdm dm;
    Tsdm sdm(dm);
    TfmMainForm window(dm, sdm);
    window.show();
    const bool shown = QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
    return shown;
}

// The first window of the process: nothing of Qt's widget machinery is warm yet.
void BM_FirstStartOfTheProcess(benchmark::State& state)
{
    QTemporaryDir root;
    KnownFolders::setRoot(root.path());
    for (auto _ : state)
        if (!startAndShow())
            state.SkipWithError("the window was not shown");
    KnownFolders::setRoot(QString());
}
BENCHMARK(BM_FirstStartOfTheProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartToMainWindowShown(benchmark::State& state)
{
    QTemporaryDir root; // settings file, registry and folders of this run only
    KnownFolders::setRoot(root.path());
    for (auto _ : state)
        if (!startAndShow()) {
            state.SkipWithError("the window was not shown");
            break;
        }
    KnownFolders::setRoot(QString());
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
