#pragma once
// The main window with the program's own model descriptions and the tools
// installed, connected over TCP/IP to a simulated "KA-21" register that keeps what
// the tool writes; message boxes answered and recorded.
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimCashRegisterSide.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace ka21gui {

class KA21WindowTest : public ::testing::Test {
protected:
    KA21WindowTest();
    ~KA21WindowTest() override;

    // Creates the modules and the window; the window starts on "Конфигурация".
    void open();
    // Connects to the simulator through the window's connect button.
    void connectDevice();
    Tfm_Tallion_KA21* tool() const;
    template <typename W>
    W* child(const char* name) const
    {
        W* w = tool() ? tool()->findChild<W*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // "cmd:data" of every accepted request since the last clear.
    QList<QByteArray> requests() const;

    KnownFoldersInTemp folders; // declared first: the folders outlive the window
    QStringList boxes;
    int answer = idYes;
    sim::FiscalSimulator sim;
    std::unique_ptr<sim::SimCashRegisterSide> device;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    std::unique_ptr<TfmMainForm> window;

private:
    TMessageBoxAnswerScope answerer_;
};

} // namespace ka21gui
