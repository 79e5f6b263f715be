// One user of the device at a time, with the X-series tool, whose F5 asks the device for
// its service mode before the page's reading: during the reading the main window's script
// buttons are off and refuse; during the window's script F5 (its question included), a
// page change and a button of the tool are refused.
#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace kb32gui;

namespace {

class KB32OneUser : public KB32WindowTest {
protected:
    void SetUp() override
    {
        connectTo("KB-32X");
        ASSERT_NE(tool(), nullptr);
        auto* tree = child<QTreeWidget>("jvtvMain_KB32");
        tree->setCurrentItem(tool()->GetNodeByText(tree, QStringLiteral("Клиенти"), true));
        ASSERT_EQ(tool()->activePage(), QStringLiteral("jvpg_Sub_27_Clients"));
        for (int place = 1; place <= 3; ++place)
            device->setClient(place, sim::SimClient{"Firma " + QByteArray::number(place), "0", "121212121", {}, {}, {}, {}});
        boxes.clear();
    }
};

} // namespace

TEST_F(KB32OneUser, TheWindowSendsNothingDuringAnF5Reading)
{
    expectTheWindowSendsNothingDuring([this] {
        clickPageTree();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    });
}

TEST_F(KB32OneUser, TheWindowSendsNothingDuringTheClientScan)
{
    auto* read = child<QPushButton>("btnReadClientInfo");
    expectTheWindowSendsNothingDuring([read] { QTest::mouseClick(read, Qt::LeftButton); });
}

TEST_F(KB32OneUser, NoOperationOfTheToolStartsDuringAScriptWithAPause)
{
    expectNoToolStartsDuring([this] { runScript(QStringLiteral("90\n#300\n90")); },
                             child<QPushButton>("btnReadClientInfo"), QStringLiteral("Артикули"));
}
