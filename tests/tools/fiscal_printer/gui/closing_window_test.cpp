// The main window closed while a long work of the fiscal-printer tool runs: the program
// ends by itself, says nothing of the stopped work, sends nothing more and closes the link.
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"
#include "tools/fiscal_printer/TQuillonLogo.h"

#include <QApplication>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace fpgui;

namespace {

class QuillonClosing : public QuillonWindowTest {
protected:
    QuillonClosing() { side.install(); }

    void openConnected()
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
    }
    void journalTab(int tab)
    {
        show("jvpg_09_KLEN_03");
        child<QTabWidget>("pc_GET_KLEN")->setCurrentIndex(tab);
    }

    sim::SimFiscalPrinterReports side{sim, printer.get()};
};

} // namespace

TEST_F(QuillonClosing, TheWindowClosedDuringAPageReadingEndsItAndTheProgram)
{
    const tooltest::WorkToClose works[] = {pageReadingOnF5()};
    expectClosingTheWindowEndsTheProgram(works, [this] { openConnected(); });
}

TEST_F(QuillonClosing, DisconnectingDuringAPageReadingEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(openConnected());
    expectDisconnectingDuringAnF5ReadingEndsIt();
}

TEST_F(QuillonClosing, TheWindowClosedWhileASilentDeviceIsAwaitedEndsTheWaitAndTheProgram)
{
    const tooltest::WorkToClose works[] = {silentPageReadingOnF5()};
    expectClosingTheWindowEndsTheProgram(works, [this] { openConnected(); });
}

TEST_F(QuillonClosing, DisconnectingWhileASilentDeviceIsAwaitedEndsTheWait)
{
    ASSERT_NO_FATAL_FAILURE(openConnected());
    expectDisconnectingWhileASilentDeviceIsAwaitedEndsIt();
}

// A disconnect while the F5 reading of the header page waits for a silent device frees
// the tool only once the refresh has ended.
TEST_F(QuillonClosing, DisconnectingDuringARefreshFreesTheToolOnceItHasEnded)
{
    ASSERT_NO_FATAL_FAILURE(openConnected());
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    sim.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}}, -1);
    sim.clearRequests();
    expectDisconnectingFreesTheToolAfterItsStart([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); },
                                                 DisconnectIn::firstWait);
    EXPECT_EQ(requests().size(), 1);
}

TEST_F(QuillonClosing, TheWindowClosedDuringAnyLongWorkEndsTheProgram)
{
    side.makeJournal(500, 4);
    QByteArray row(144, '0');
    row.replace(0, 4, "ff00");
    for (int r = 0; r < 96; r += 2)
        side.setLogoRow(r, row);
    QImage picture(300, 96, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString file = folders.file(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(file));

    const tooltest::WorkToClose works[] = {
        {"journal by date",
         [this] {
             journalTab(0);
             auto* start = child<QDateEdit>("dtp_119R_START_D11");
             start->setDate(start->date().addDays(-1));
         },
         [this] { click("btn_119R_DATES"); }},
        {"journal by number",
         [this] {
             journalTab(1);
             child<QLineEdit>("ed_119R_D1")->setText(QStringLiteral("1"));
         },
         [this] { click("btn_119R_DATES"); }},
        {"logo read", [this] { show("jvpg_04_Logo"); }, [this] { click("bbtn_BUL_73H"); }},
        {"logo read, the print options read after it",
         [this] {
             show("jvpg_04_Logo");
             tool()->context().state.autoRefresh_ParamsTab = true; // as the settings may ask
         },
         [this] { click("bbtn_BUL_73H"); }},
        {"logo written",
         [this, file] {
             show("jvpg_04_Logo");
             tool()->context().logic<TQuillonLogo>().chooseOpenPicture = [file] { return file; };
             click("bbtn_BUL_73H_2");
         },
         [this] { click("btn_SAVE_CURRENT_LOGO"); }},
    };
    expectClosingTheWindowEndsTheProgram(works, [this] { openConnected(); });
}

// The test receipt from its opening to its close, the emergency button's payment of the
// rest and close of a receipt left open, and the write of the receipt's header and footer
// end on the printer before the window's close or a disconnect at any of their turns acts.
TEST_F(QuillonClosing, AReceiptOrAWriteUnderWayEndsBeforeTheCloseOrTheDisconnectActs)
{
    const auto receiptClosed = [this] { return !side.receiptOpen(); };
    const tooltest::UnitsToEnd works[] = {
        {"test receipt",
         [this] {
             side.setReceiptNumber(0);
             show("jvpg_11_PanickOperation");
         },
         [this] { click("btn_TESTBON_2"); },
         {QStringLiteral("48:"), QStringLiteral("48:1,8461,1,KL000001-0001-0000001"),
          QStringLiteral("49:Примерна продажба - ред 1\nПримерна продажба - ред 2\tБ0.01*1.000"),
          QStringLiteral("49:Примерна продажба - ред 1\nПримерна продажба - ред 2\tБ-0.01*1.000"), QStringLiteral("51:00"),
          QStringLiteral("53:Примерен текст - ред 1\nПримерен текст - ред 2\tP0.00"), QStringLiteral("56:")},
         {{1, 6}},
         receiptClosed},
        {"emergency button: the rest paid in cash, the receipt closed",
         [this] {
             side.setReceipt(1, 2, 1250, 500, true);
             show("jvpg_11_PanickOperation");
         },
         [this] { click("btn_PANIC"); },
         {QStringLiteral("76:T"), QStringLiteral("53:"), QStringLiteral("56:"), QStringLiteral("76:T")},
         {{1, 2}},
         receiptClosed},
        {"header and footer written", [this] { show("jvpg_01_Clishe"); }, [this] { click("btn__SET_HFP"); },
         {QStringLiteral("43:6"), QStringLiteral("43:7"), QStringLiteral("43:0"), QStringLiteral("43:1"),
          QStringLiteral("43:2"), QStringLiteral("43:3"), QStringLiteral("43:4"), QStringLiteral("43:5")},
         {{0, 7}},
         {}},
    };
    expectUnitsEndBeforeACloseOrADisconnect(works, [this] { openConnected(); });
}
