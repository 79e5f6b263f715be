#pragma once
// The main window with the program's own model descriptions and the fiscal-printer
// tool installed, connected over TCP/IP to a simulated "KC-49" that keeps what the
// tool writes; message boxes answered and recorded.
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimFiscalPrinterSide.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace fpgui {

class QuillonWindowTest : public ::testing::Test {
protected:
    QuillonWindowTest();
    ~QuillonWindowTest() override;

    // Creates the modules and the window; the tool starts on "Конфигурация".
    void open();
    // Connects to the simulator through the window's connect button.
    void connectDevice();
    Tfm_Quillon* tool() const;
    template <typename W>
    W* child(const char* name) const
    {
        W* w = tool() ? tool()->findChild<W*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The data of every accepted request since the last clear, with its command.
    QList<QByteArray> requests() const;

    KnownFoldersInTemp folders; // declared first: the folders outlive the window
    QStringList boxes;
    int answer = idYes;
    sim::FiscalSimulator sim;
    std::unique_ptr<sim::SimFiscalPrinterSide> printer;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    std::unique_ptr<TfmMainForm> window;

private:
    TMessageBoxAnswerScope answerer_;
};

} // namespace fpgui
