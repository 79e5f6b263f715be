// The register gone from the serial line: a page's reading and a long work end with one
// box that says the link is lost, the page keeping what it showed.
#include "tests/tools/cash_register/gui/KA21WindowRig.h"
#include "tools/cash_register/ka21/gui/TKA21ItemsPage.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace ka21gui;

namespace {

// Runs a simulated register over a pseudo-terminal and checks what the window says once that line
// is lost. SetUp fills the register, starts the line, then connects through the window, so each
// test begins with a working link. The tests pass the action under test to boxOfALostSerialLine as
// a callback and compare the text it returns.
class KA21SerialLine : public KA21SeededWindowTest {
protected:
    void SetUp() override
    {
        addItems(100);
        ASSERT_NO_FATAL_FAILURE(startPty());
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
    }
    void showPage(const char* name)
    {
        tool()->show_Page(QLatin1String(name));
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(KA21SerialLine, AReadingOfAGoneRegisterEndsWithOneBoxAndThePageStays)
{
    showPage("jvpg_Sub_15_Operators");
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    // A reading over the live line must succeed first, so the texts kept for comparison come from
    // a page that was read.
    ASSERT_FALSE(pressF5().isEmpty());
    const QStringList shown = shownTexts();
    const QString box = boxOfALostSerialLine([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
    EXPECT_TRUE(
        box.startsWith(QStringLiteral("Връзката с устройството е прекъсната (таблица 2, ред 1): Грешка при отваряне.")))
        << box.toStdString();
    EXPECT_EQ(shownTexts(), shown);
}

TEST_F(KA21SerialLine, AnItemsReadOfAGoneRegisterEndsWithOneBox)
{
    showPage("jvpg_Root_03_Items");
    auto* page = dynamic_cast<TKA21ItemsPage*>(tool()->page(QStringLiteral("jvpg_Root_03_Items")));
    ASSERT_NE(page, nullptr);
    const QString box = boxOfALostSerialLine([&] {
        // The click selects reading as the menu's action; mniAllItems also serves deleting, so
        // triggering it alone would not choose the read.
        QTest::mouseClick(child<QPushButton>("btnReadItems"), Qt::LeftButton);
        page->popmItems->hide();
        page->mniAllItems->trigger();
    });
    EXPECT_EQ(box, QStringLiteral("Четенето на артикулите е прекъснато при ПЛУ 1: Грешка при отваряне."));
}
