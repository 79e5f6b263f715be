// Creating the comma-framed cash-register tool and showing its first page, as the
// main window does after connecting (the tool parented to a page of the window's
// size, shown, its pages built and FormShow run).
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/KnownFolders.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_CreateToolAndShowFirstPage(benchmark::State& state)
{
    QTemporaryDir root;
    KnownFolders::setRoot(root.path());
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    Tdm dm(std::move(options));
    dm.settings().Model = dm_KA21;
    Tsdm sdm(dm);
    TfmMainForm window(dm, sdm);
    QWidget page;
    page.resize(1000, 700);
    page.show();
    for (auto _ : state) {
        auto* tool = new Tfm_Tallion_KA21(TDeviceToolContext{dm, sdm, window, &page});
        tool->resize(page.size());
        tool->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(tool->activePage());
        state.PauseTiming();
        delete tool;
        state.ResumeTiming();
    }
    KnownFolders::setRoot(QString());
}
BENCHMARK(BM_CreateToolAndShowFirstPage)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
