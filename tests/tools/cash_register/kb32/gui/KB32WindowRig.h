#pragma once
// The main window with the program's own model descriptions and the configuration
// tools installed, connected over TCP/IP to a simulated X-series device (the
// variables side: device variables, items, clients); message boxes answered and
// recorded. The tool starts on "Конфигурация".
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"
#include "tests/sim/SimVariablesSide.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace kb32gui {

class KB32WindowTest : public ::testing::Test {
protected:
    KB32WindowTest();
    ~KB32WindowTest() override;

    // Creates the modules and the window, connects to a device of that name.
    void connectTo(const QByteArray& deviceName);
    TfmKB32* tool() const;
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
    std::unique_ptr<sim::SimVariablesSide> device;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    std::unique_ptr<TfmMainForm> window;

private:
    TMessageBoxAnswerScope answerer_;
};

} // namespace kb32gui
