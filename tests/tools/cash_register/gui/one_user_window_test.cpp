// One user of the device at a time, with the comma-framed tool, whose F5 asks the device
// for its service mode before the page's reading: during the reading the main window's
// script buttons are off and refuse; during the window's script F5 (its question
// included), a page change and a button of the tool are refused.
#include "tests/tools/cash_register/gui/KA21WindowRig.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace ka21gui;

namespace {

class KA21OneUser : public KA21WindowTest {
protected:
    void SetUp() override
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
        boxes.clear();
    }
};

} // namespace

TEST_F(KA21OneUser, TheWindowSendsNothingDuringAnF5Reading)
{
    expectTheWindowSendsNothingDuring([this] {
        clickPageTree();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    });
}

TEST_F(KA21OneUser, NoOperationOfTheToolStartsDuringAScriptWithAPause)
{
    expectNoToolStartsDuring([this] { runScript(QStringLiteral("90\n#300\n90")); }, child<QPushButton>("btnReadClishe"),
                             QStringLiteral("Параметри"));
}
