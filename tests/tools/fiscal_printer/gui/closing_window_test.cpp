// The main window closed while a long work of the fiscal-printer tool runs: the program
// ends by itself, says nothing of the stopped work, sends nothing more and closes the link.
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"
#include "tools/fiscal_printer/TQuillonLogo.h"

#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>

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
