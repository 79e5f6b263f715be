// The printer gone from the serial line: a page's reading and a long work end with one
// box that says the link is lost, the page keeping what it showed.
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace fpgui;

namespace {

// Cuts a simulated printer off its serial line while a page is read and while a journal is read,
// and checks the single box that results. SetUp fills the simulator first, then starts the
// pseudo-terminal, opens the window and connects; each test then does its work through
// boxOfALostSerialLine, which hands back the box's text.
class QuillonSerialLine : public QuillonWindowTest {
protected:
    void SetUp() override
    {
        for (int n = 0; n < 8; ++n)
            printer->setLine(n, "LINE " + QByteArray::number(n));
        side.makeJournal(50, 4);
        ASSERT_NO_FATAL_FAILURE(startPty());
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
    }
    sim::SimFiscalPrinterReports side{sim, printer.get()};
};

} // namespace

TEST_F(QuillonSerialLine, AReadingOfAGonePrinterEndsWithOneBoxAndThePageStays)
{
    // A first reading over the live line must succeed, or the last check would compare two empty
    // pages.
    show("jvpg_01_Clishe");
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    ASSERT_FALSE(pressF5().isEmpty());
    const QStringList shown = shownTexts();
    ASSERT_FALSE(shown.filter(QStringLiteral("LINE 3")).isEmpty()) << shown.join(u'|').toStdString();
    // The key goes to whichever widget has the focus when the action runs, so the focus must still
    // be on the page.
    const QString box = boxOfALostSerialLine([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
    EXPECT_EQ(box,
              QStringLiteral("Грешка при отваряне.\r\nОперацията е прекратена при команда 43.")); // the first line's
    EXPECT_EQ(shownTexts(), shown);
}

TEST_F(QuillonSerialLine, AJournalReadOfAGonePrinterEndsWithOneBox)
{
    show("jvpg_09_KLEN_03");
    child<QTabWidget>("pc_GET_KLEN")->setCurrentIndex(1);
    child<QLineEdit>("ed_119R_D1")->setText(QStringLiteral("1"));
    // The lambda is the action to run against the lost line, so the tab and the number must be set
    // before it.
    const QString box = boxOfALostSerialLine([this] { click("btn_119R_DATES"); });
    EXPECT_EQ(box,
              QStringLiteral("Изпълнението на командата не премина успешно.\r\nКод на грешка: -3\r\n"
                             "Пояснение: Грешка при отваряне.\r\n\r\nОперацията е прекратена при команда 119."));
}
