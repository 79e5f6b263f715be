// The main window closed while a long work of the comma-framed cash-register tool runs:
// the program ends by itself, says nothing of the stopped work and closes the link; the
// tool freed under an alert of its own goes once its operation has ended.
#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "support/TFDMisc.h"
#include "tests/tools/cash_register/gui/KA21WindowRig.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"
#include "tools/cash_register/ka21/gui/TKA21ClientsPage.h"
#include "tools/cash_register/ka21/gui/TKA21ItemsPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStringEncoder>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace ka21gui;

namespace {

class KA21Closing : public KA21SeededWindowTest {
protected:
    void openConnected()
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
        dm->misc_().set_SleepStep([](int) {}); // the logo read's pause after every row, without the wait
    }
    void showPage(const char* name)
    {
        tool()->show_Page(QLatin1String(name));
        QCoreApplication::processEvents();
    }
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // A button that opens the write, delete or read menu, then its entry.
    void menu(const char* button, QMenu* menu, QAction* entry)
    {
        click(button);
        menu->hide();
        entry->trigger();
    }
    TKA21ItemsPage& items() { return *dynamic_cast<TKA21ItemsPage*>(tool()->page(QStringLiteral("jvpg_Root_03_Items"))); }
    TKA21ClientsPage& clients()
    {
        return *dynamic_cast<TKA21ClientsPage*>(tool()->page(QStringLiteral("jvpg_Sub_18_ClientInfo")));
    }
    void readAllItems()
    {
        showPage("jvpg_Root_03_Items");
        menu("btnReadItems", items().popmItems, items().mniAllItems);
        ASSERT_EQ(items().items().table().rowCount(), 600);
    }
    void readAllClients()
    {
        showPage("jvpg_Sub_18_ClientInfo");
        click("btnReadClientInfo");
        ASSERT_EQ(clients().clients().table().rowCount(), 300);
    }
    void journalRange(int from, int to)
    {
        showPage("jvpg_Sub_11_KLEN");
        journalByNumber(from, to);
    }
};

} // namespace

TEST_F(KA21Closing, TheWindowClosedDuringAPageReadingEndsItAndTheProgram)
{
    const tooltest::WorkToClose works[] = {pageReadingOnF5()};
    expectClosingTheWindowEndsTheProgram(works, [this] { openConnected(); });
}

TEST_F(KA21Closing, DisconnectingDuringAPageReadingEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(openConnected());
    expectDisconnectingDuringAnF5ReadingEndsIt();
}

// F5 first asks whether the device runs service firmware: that question is the first
// exchange of the refresh, and its wait gives the window its turns.
TEST_F(KA21Closing, TheWindowClosedWhileASilentDeviceIsAwaitedEndsTheWaitAndTheProgram)
{
    const tooltest::WorkToClose works[] = {silentPageReadingOnF5()};
    expectClosingTheWindowEndsTheProgram(works, [this] { openConnected(); });
}

TEST_F(KA21Closing, DisconnectingWhileASilentDeviceIsAwaitedEndsTheWait)
{
    ASSERT_NO_FATAL_FAILURE(openConnected());
    expectDisconnectingWhileASilentDeviceIsAwaitedEndsIt();
}

TEST_F(KA21Closing, TheWindowClosedDuringAnyLongWorkEndsTheProgram)
{
    addItems(600);
    addClients(300);
    data->setJournal(200, 10);
    QByteArray row(96, '0');
    row[0] = 'F';
    data->tables().setRow(70, 10, row + ';');
    const KA21Files files(600);
    ASSERT_TRUE(files.written);

    const tooltest::WorkToClose works[] = {
        {"item read", [this] { showPage("jvpg_Root_03_Items"); },
         [this] { menu("btnReadItems", items().popmItems, items().mniAllItems); }},
        {"item import",
         [this, &files] {
             showPage("jvpg_Root_03_Items");
             tooltest::pickFile(window.get(), files.items);
         },
         [this] { click("btnImport"); }, 50},
        {"all items written",
         [this, &files] {
             showPage("jvpg_Root_03_Items");
             tooltest::pickFile(window.get(), files.items);
             click("btnImport");
             ASSERT_EQ(items().items().table().rowCount(), 600);
         },
         [this] { menu("btnSendItems", items().popmItems, items().mniAllItems); }},
        {"client read", [this] { showPage("jvpg_Sub_18_ClientInfo"); }, [this] { click("btnReadClientInfo"); }},
        {"all clients written", [this] { readAllClients(); },
         [this] { menu("btnWriteClientInfo", clients().popmClients, clients().mniAllClients); }},
        {"client import",
         [this, &files] {
             readAllClients();
             ASSERT_TRUE(clients().clients().CreateCSV_clients(files.clients));
             tooltest::pickFile(window.get(), files.clients);
         },
         [this] { click("btnImportClients"); }, 50},
        {"journal by number", [this] { journalRange(1, 200); }, [this] { click("btnGetKLENnew"); }},
        {"journal of the daily reports",
         [this] {
             journalRange(1, 20);
             child<QComboBox>("cbxKLdocType")->setCurrentIndex(TKA21_Journal::kZReports);
         },
         [this] { click("btnGetKLENnew"); }},
        {"journal by date",
         [this] {
             showPage("jvpg_Sub_11_KLEN");
             child<QCheckBox>("chbxKLrangeBynum")->setChecked(false);
             auto* start = child<QDateEdit>("dtpEJstartDate_new");
             start->setDate(start->date().addDays(-1));
         },
         [this] { click("btnGetKLENnew"); }},
        {"logo read", [this] { showPage("jvpg_Sub_24_Logo"); }, [this] { click("btnReadLogo"); }},
        {"logo written",
         [this, &files] {
             showPage("jvpg_Sub_24_Logo");
             tooltest::pickFile(window.get(), files.logo);
         },
         [this] { click("btnLogo"); }},
        {"selected items deleted",
         [this] {
             readAllItems();
             child<QTableView>("dbg_Articles")->selectAll();
         },
         [this] { menu("btnDelete", items().popmItems, items().mniSelectedItems); }},
        {"selected clients deleted",
         [this] {
             readAllClients();
             child<QTableView>("dbgClientInfo")->selectAll();
         },
         [this] { menu("btnDelClients", clients().popmClients, clients().mniSelectedClients); }},
    };
    expectClosingTheWindowEndsTheProgram(works, [this] { openConnected(); });
}

// A reading that ends on a lost link tells it in an alert once the operation is over; a
// disconnect or the window's close taken inside that alert's modal loop frees the tool
// only after the operation's end has run (the sanitizers' build sees any read of it
// after its free).
TEST_F(KA21Closing, TheToolFreedUnderTheAlertOfALostLinkGoesOnceTheOperationHasEnded)
{
    struct Case {
        const char* what;
        std::function<void()> act; // taken inside the alert
    };
    const Case cases[] = {
        {"disconnect",
         [this] {
             QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
         }},
        {"the window's close", [this] { window->windowHandle()->close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(openConnected());
        showPage("jvpg_Sub_16_Keys");
        ASSERT_NO_FATAL_FAILURE(clickPageTree());
        dm->fCore().TCPIP().set_exitByTimeValue(200);
        const QPointer<Tfm_Tallion_KA21> form = tool();
        bool taken = false;
        bool afterTheOperation = false;
        bool formThereAfterTheAlert = false;
        atBox = [&] {
            if (taken || !boxes.last().startsWith(QStringLiteral("Връзката с устройството е прекъсната")))
                return;
            taken = true;
            afterTheOperation = form && !form->busy();
            // The alert's modal loop, in which the technician's act comes.
            QEventLoop modal;
            QTimer::singleShot(0, &modal, [&modal, &c] {
                c.act();
                QTimer::singleShot(0, &modal, &QEventLoop::quit);
            });
            modal.exec();
            formThereAfterTheAlert = bool(form);
        };
        sim.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}}, -1);
        answer = idYes;
        boxes.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        sim.clearFaults();
        atBox = nullptr;
        EXPECT_TRUE(taken) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(afterTheOperation);
        EXPECT_TRUE(formThereAfterTheAlert);
        EXPECT_EQ(window->deviceTool(TDeviceTool::Tallion_KA21), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(form); // freed once its operation had ended
        window.reset(); // the next case in a window of its own
        sdm.reset();
        dm.reset();
    }
}

// "Сервизна информация" clicked while the device is silent: its page change asks the
// service question and shows the empty page after it; a disconnect while the question
// waits for its answer frees the tool only once the page change has ended.
TEST_F(KA21Closing, DisconnectingDuringAPageChangeFreesTheToolOnceItHasEnded)
{
    ASSERT_NO_FATAL_FAILURE(openConnected());
    sim.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}}, -1);
    sim.clearRequests();
    expectDisconnectingFreesTheToolAfterItsStart([this] { clickPageNode(QStringLiteral("Сервизна информация")); },
                                                 DisconnectIn::firstWait);
    const QList<QByteArray> sent = requests();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent[0].startsWith("90:")) << sent[0].toStdString();
}

// The two rows of the corrections' setting are written both before the window's close or a
// disconnect at the turn between them acts; so are the payments' rows and their kinds in
// table 21, which is read before the first of them.
TEST_F(KA21Closing, ASettingsWriteUnderWayEndsBeforeTheCloseOrTheDisconnectActs)
{
    const tooltest::UnitsToEnd works[] = {
        {"corrections written",
         [this] {
             showPage("jvpg_Sub_17_Corrections");
             tool()->data_Refresh(true);
         },
         [this] { click("btnSaveCorrections"); },
         {QStringLiteral("255:†4;1;0;5.00;"), QStringLiteral("255:†4;2;1;10.00;")},
         {{0, 1}},
         {}},
        {"payments written",
         [this] {
             showPage("jvpg_Sub_13_Payments");
             tool()->data_Refresh(true);
             auto* grid = child<QTableWidget>("dbgPaymentNew");
             grid->item(1, 1)->setText(QStringLiteral("ЧЕКОВЕ"));
             grid->item(5, 4)->setText(QStringLiteral("8 - Сума по банкови трансфери"));
         },
         [this] { click("btnSavePayment"); },
         {QStringLiteral("255:„21;1;"), QStringLiteral("255:†3;2;ЧЕКОВЕ;0;1;"), QStringLiteral("255:†3;3;ТАЛОН;0;1;"),
          QStringLiteral("255:†3;4;КАРТА;0;1;"), QStringLiteral("255:†3;5;КРЕДИТ;0;1;"),
          QStringLiteral("255:†3;6;БАНКА;0;1;"), QStringLiteral("255:†21;1;7;1;5;0;0;0;0;0;1;7;0;0;8;1;2;3;4;5;6;")},
         {{1, 6}},
         [this] {
             return data->tables().row(3, 2) == QStringEncoder("windows-1251")(QStringLiteral("ЧЕКОВЕ;0;1;")) &&
                 data->tables().row(21, 1) == QByteArray("7;1;5;0;0;0;0;0;1;7;0;0;8;1;2;3;4;5;6;");
         }},
    };
    expectUnitsEndBeforeACloseOrADisconnect(works, [this] { openConnected(); });
}
