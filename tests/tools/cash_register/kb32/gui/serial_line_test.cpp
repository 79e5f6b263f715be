// The X-series device gone from the serial line: a page's reading and a long work end
// with one box that says the link is lost, the page keeping what it showed.
#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace kb32gui;

namespace {

// SetUp puts a KB-32X with items 1 to 100 on the simulator and leaves its tool open, without
// calling the base fixture's SetUp. The items are in place before the connection, so a long read
// has something to fetch.
class KB32SerialLine : public KB32WindowTest {
protected:
    void SetUp() override
    {
        device = std::make_unique<sim::SimVariablesSide>(sim, "KB-32X");
        for (int plu = 1; plu <= 100; ++plu) {
            sim::SimItem item;
            item.name = "Item " + QByteArray::number(plu);
            device->setItem(plu, item);
        }
        // A failed ASSERT inside a helper returns from that helper alone; the wrapper ends SetUp
        // as well.
        ASSERT_NO_FATAL_FAILURE(startPty());
        ASSERT_NO_FATAL_FAILURE(open());
        connectDevice();
        ASSERT_NE(tool(), nullptr);
    }
};

} // namespace

TEST_F(KB32SerialLine, AReadingOfAGoneDeviceEndsWithOneBoxAndThePageStays)
{
    tool()->showPage(QStringLiteral("jvpg_Sub_15_Operators"));
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    ASSERT_FALSE(pressF5().isEmpty());
    // Taken after an F5 that gave a non-empty result, so the final comparison is against a page
    // already read.
    const QStringList shown = shownTexts();
    // F5 goes to whichever widget holds the focus, hence the click on the page tree beforehand.
    const QString box = boxOfALostSerialLine([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
    EXPECT_TRUE(box.startsWith(QStringLiteral("Връзката с устройството е прекъсната"))) << box.toStdString();
    EXPECT_EQ(shownTexts(), shown);
}

TEST_F(KB32SerialLine, AnItemsReadOfAGoneDeviceEndsWithOneBox)
{
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    const QString box = boxOfALostSerialLine([this] {
        QTest::mouseClick(child<QPushButton>("bbtnReadItems"), Qt::LeftButton);
        // The menu is hidden and its action triggered directly, so no click has to land on a
        // popup.
        tool()->findChild<QMenu*>(QStringLiteral("pmItems"))->hide();
        tool()->findChild<QAction*>(QStringLiteral("mniAllItems"))->trigger();
    });
    EXPECT_TRUE(box.startsWith(QStringLiteral("Връзката с устройството е прекъсната"))) << box.toStdString();
}
