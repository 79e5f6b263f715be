// The main window closed while a long work of the X-series tool runs: the program ends
// by itself, says nothing of the stopped work, sends nothing more and closes the link.
#include "tests/sim/SimXSettingsSide.h"
#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"
#include "tools/cash_register/kb32/TKB32Clients.h"
#include "tools/cash_register/kb32/TKB32Items.h"
#include "tools/cash_register/kb32/gui/TKB32ClientsPage.h"
#include "tools/cash_register/kb32/gui/TKB32ItemsPage.h"
#include "tools/cash_register/kb32/gui/TKB32SettingsPages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace kb32gui;

namespace {

class KB32Closing : public KB32WindowTest {
protected:
    ~KB32Closing() override
    {
        shutDown();
        settings.reset();
    }

    // The first window starts the simulated device, every later one connects to it.
    void openConnected(const QByteArray& deviceName)
    {
        if (!device) {
            connectTo(deviceName);
            settings = std::make_unique<sim::SimXSettingsSide>(*device);
            settings->makeJournal(200, 20);
        } else {
            open();
            connectDevice();
        }
        ASSERT_NE(tool(), nullptr);
    }
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // A button that opens its page's menu, then the menu's entry.
    void menu(const char* button, const char* menu, const char* entry)
    {
        click(button);
        tool()->findChild<QMenu*>(QLatin1String(menu))->hide();
        tool()->findChild<QAction*>(QLatin1String(entry))->trigger();
    }
    TKB32Items& items() { return tool()->itemsPage().items(); }
    TKB32Clients& clients() { return tool()->clientsPage().clients(); }
    void readAllItems()
    {
        tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
        menu("bbtnReadItems", "pmItems", "mniAllItems");
        ASSERT_EQ(items().fdmt_Articles().rowCount(), 600);
    }
    void readAllClients()
    {
        tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
        click("btnReadClientInfo");
        ASSERT_EQ(clients().fdmt_ClientInfo().rowCount(), 300);
    }

    std::unique_ptr<sim::SimXSettingsSide> settings;
};

} // namespace

TEST_F(KB32Closing, TheWindowClosedDuringAPageReadingEndsItAndTheProgram)
{
    const tooltest::WorkToClose works[] = {pageReadingOnF5()};
    expectClosingTheWindowEndsTheProgram(works, [this] { openConnected("KB-32X"); });
}

TEST_F(KB32Closing, DisconnectingDuringAPageReadingEndsIt)
{
    ASSERT_NO_FATAL_FAILURE(openConnected("KB-32X"));
    expectDisconnectingDuringAnF5ReadingEndsIt();
}

// F5 first asks whether the device runs service firmware: that question is the first
// exchange of the refresh, and its wait gives the window its turns.
TEST_F(KB32Closing, TheWindowClosedWhileASilentDeviceIsAwaitedEndsTheWaitAndTheProgram)
{
    const tooltest::WorkToClose works[] = {silentPageReadingOnF5()};
    expectClosingTheWindowEndsTheProgram(works, [this] { openConnected("KB-32X"); });
}

TEST_F(KB32Closing, DisconnectingWhileASilentDeviceIsAwaitedEndsTheWait)
{
    ASSERT_NO_FATAL_FAILURE(openConnected("KB-32X"));
    expectDisconnectingWhileASilentDeviceIsAwaitedEndsIt();
}

// F5 on "Параметри" of a device that answers the service question and then falls silent
// ends on a lost link, told in an alert; a disconnect inside that alert frees the tool only
// once the refresh has ended.
TEST_F(KB32Closing, DisconnectingUnderTheAlertOfALostLinkFreesTheToolOnceTheRefreshHasEnded)
{
    ASSERT_NO_FATAL_FAILURE(openConnected("KB-32X"));
    tool()->showPage(QStringLiteral("jvpg_Sub_03_Params"));
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    sim.setHandler([this](std::uint16_t cmd, const QByteArray& data) {
        if (cmd != 90)
            sim.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}}, -1);
        return device->answer(cmd, data);
    });
    sim.clearRequests();
    expectDisconnectingFreesTheToolAfterItsStart([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); },
                                                 DisconnectIn::lostLinkAlert);
    const QList<QByteArray> sent = requests();
    ASSERT_GE(sent.size(), 2) << sent.join('|').toStdString();
    EXPECT_EQ(sent[0], QByteArray("90:?\t"));
    EXPECT_TRUE(sent[1].startsWith("255:")) << sent[1].toStdString();
}

TEST_F(KB32Closing, TheWindowClosedDuringAnyLongWorkEndsTheProgram)
{
    QTemporaryDir dir;
    const QString itemsFile = dir.filePath(QStringLiteral("items.csv"));
    const QString clientsFile = dir.filePath(QStringLiteral("clients.csv"));
    const QString logoFile = dir.filePath(QStringLiteral("logo.bmp"));
    QImage logo(96, 40, QImage::Format_Mono);
    logo.fill(1);
    ASSERT_TRUE(logo.save(logoFile, "BMP"));
    const auto seeded = [this] {
        for (int plu = 1; plu <= 600; ++plu) {
            sim::SimItem item;
            item.name = "Item " + QByteArray::number(plu);
            device->setItem(plu, item);
        }
        for (int place = 1; place <= 300; ++place)
            device->setClient(place, sim::SimClient{"Firma " + QByteArray::number(place), "0", "121212121", {}, {}, {}, {}});
    };
    const auto open = [this, seeded] {
        const bool first = !device;
        openConnected("KB-32X");
        if (first)
            seeded();
    };
    const tooltest::WorkToClose works[] = {
        {"item read", [this] { tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items")); },
         [this] { menu("bbtnReadItems", "pmItems", "mniAllItems"); }},
        {"item import",
         [this, itemsFile] {
             readAllItems();
             ASSERT_TRUE(items().CreateCSV(itemsFile, TKB32Items::ExportChoice::All, 0, 0, {}));
             tool()->itemsPage().nextFileName = itemsFile;
         },
         [this] { click("bbtnImport"); }, 50},
        {"all items written", [this] { readAllItems(); }, [this] { menu("bbtnSendItems", "pmItems", "mniAllItems"); }},
        {"selected items written",
         [this] {
             readAllItems();
             child<QTableView>("dbg_Articles")->selectAll();
         },
         [this] { menu("bbtnSendItems", "pmItems", "mniSelectedItems"); }},
        {"client scan", [this] { tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients")); },
         [this] { click("btnReadClientInfo"); }},
        {"client import",
         [this, clientsFile] {
             readAllClients();
             ASSERT_TRUE(clients().CreateCSV_clients(clientsFile));
             tool()->clientsPage().nextFileName = clientsFile;
         },
         [this] { click("btnImportClients"); }, 50},
        {"all clients written", [this] { readAllClients(); },
         [this] { menu("btnWriteClientInfo", "pmClients", "mniAllClients"); }},
        {"journal by number",
         [this] {
             tool()->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
             child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
             child<QLineEdit>("edKLfromNo")->setText(QStringLiteral("1"));
             child<QLineEdit>("edKLtoNo")->setText(QStringLiteral("200"));
         },
         [this] { click("bbtnGetKLEN"); }},
        {"journal by date",
         [this] {
             tool()->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
             child<QCheckBox>("chbxKLrangeBynum")->setChecked(false);
             child<QDateEdit>("dtpKLstartDate")->setDate(QDate(2024, 1, 1));
             child<QDateEdit>("dtpKLtoDate")->setDate(QDate(2024, 12, 31));
         },
         [this] { click("bbtnGetKLEN"); }},
        // The upload has no stop of its own: the close ends it after the block it was at,
        // the device not told to take what it has.
        {"logo upload",
         [this, logoFile] {
             tool()->showPage(QStringLiteral("jvpg_Sub_04_ReceiptFormat"));
             tool()->settingsPages().nextFileName = logoFile;
         },
         [this] { click("bbtnLogo"); }, 3},
        {"selected items deleted",
         [this] {
             readAllItems();
             child<QTableView>("dbg_Articles")->selectAll();
         },
         [this] { menu("bbtnDelete", "pmItems", "mniSelectedItems"); }},
        {"selected clients deleted",
         [this] {
             readAllClients();
             child<QTableView>("dbgClientInfo")->selectAll();
         },
         [this] { menu("btnDelClients", "pmClients", "mniSelectedClients"); }},
    };
    expectClosingTheWindowEndsTheProgram(works, open);
}

// The KA-11C deletes its hundred thousand client places one by one.
TEST_F(KB32Closing, TheWindowClosedDuringTheDeletionOfAllClientsEndsTheProgram)
{
    const tooltest::WorkToClose works[] = {
        {"all clients deleted", [this] { tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients")); },
         [this] { menu("btnDelClients", "pmClients", "mniAllClients"); }},
    };
    expectClosingTheWindowEndsTheProgram(works, [this] { openConnected("KA-11C"); });
}

// Both currency names and the rate are written before the window's close or a disconnect at
// a turn between them acts.
TEST_F(KB32Closing, ASettingsWriteUnderWayEndsBeforeTheCloseOrTheDisconnectActs)
{
    const tooltest::UnitsToEnd works[] = {
        {"currency written",
         [this] {
             tool()->showPage(QStringLiteral("jvpg_Sub_14_Currency"));
             click("btnReadCurrency");
         },
         [this] { click("bbtnSetCurrency"); },
         {QStringLiteral("255:CurrNameLocal\t\tBGN\t"), QStringLiteral("255:CurrNameForeign\t\tEUR\t"),
          QStringLiteral("255:ExchangeRate\t\t195583\t")},
         {{0, 2}},
         {}},
    };
    expectUnitsEndBeforeACloseOrADisconnect(works, [this] { openConnected("KB-32X"); });
}
