#pragma once
// The main window on the offscreen platform with its two data modules, in a
// temporary folder, message boxes answered and recorded, a fiscal-device
// simulator on a free TCP port, and small descriptions of both packet formats.
#include "core/model/TModelDescription.h"
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/KnownFolders.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace wintest {

// A fiscal printer of the comma-framed format with two described status bits.
class WindowModel1 : public TModelDescription {
protected:
    TModelSettings modelSettings() const override { return {QStringLiteral("TEST-1"), FiscalPrinter, protocol_Type1}; }
    std::span<const TStatusBitRow> statusBits() const override;
    std::span<const TCommandRow> commandRows() const override;
};

// A cash register of the TAB-framed format.
class WindowModel2 : public WindowModel1 {
protected:
    TModelSettings modelSettings() const override
    {
        return {QStringLiteral("TEST-2"), ElectronicCashRegister, protocol_Type2};
    }
};

std::vector<std::span<const TModelRow>> windowFamilies();

// The texts of the described bits.
inline const QString kErrorBitText = QStringLiteral("Общ признак за грешка");
inline const QString kPlainBitText = QStringLiteral("Часовникът не е сверен");

class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Creates the modules and the window and shows it.
    void open();
    // Chooses TCP/IP and types the address and port as a technician would.
    void chooseTcp(const QString& address, const QString& port);
    void chooseSimulator() { chooseTcp(QStringLiteral("127.0.0.1"), QString::number(sim.port())); }
    void pressConnect();
    template <typename W>
    W* child(const char* name) const
    {
        W* w = window->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    KnownFoldersInTemp folders; // declared first: the folders outlive the window
    QStringList boxes; // texts of the message boxes shown
    int answer = idNo; // the answer to questions
    sim::FiscalSimulator sim;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    std::unique_ptr<TfmMainForm> window;

private:
    TMessageBoxAnswerScope answerer_;
};

} // namespace wintest
