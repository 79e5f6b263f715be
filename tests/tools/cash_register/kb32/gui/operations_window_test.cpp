// The X-series tool's long operations in the main window: one at a time (F5, a page
// change and a second click are refused before they touch anything, the page's controls
// come back only when the first ends), the tool freed from the window's pump while one
// runs, progress and rows shown once per pump.
#include "tests/sim/SimXSettingsSide.h"
#include "tests/tools/cash_register/gui/RangeDialogAnswer.h"
#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"
#include "tools/cash_register/kb32/gui/TKB32ClientsPage.h"
#include "tools/cash_register/kb32/gui/TKB32ItemsPage.h"
#include "tools/cash_register/kb32/TKB32Reports.h"

#include "core/TFiscalDevice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace kb32gui;

namespace {

// What a refused F5, page change and second click leave while an operation runs.
struct Interference {
    int rowsBefore = -1, rowsAfter = -1;
    int commands90 = -1;
    QString page;
    bool treeEnabled = true, readEnabled = true;
};

class KB32Operations : public KB32WindowTest {
protected:
    void open()
    {
        connectTo("KB-32X");
        ASSERT_NE(tool(), nullptr);
        boxes.clear(); // the first page's reading against a device without its settings
    }
    void items(int count)
    {
        for (int plu = 1; plu <= count; ++plu) {
            sim::SimItem item;
            item.name = "Item " + QByteArray::number(plu);
            device->setItem(plu, item);
        }
    }
    void clients(int count)
    {
        for (int place = 1; place <= count; ++place)
            device->setClient(place, sim::SimClient{"Firma " + QByteArray::number(place), "0", "121212121", {}, {}, {}, {}});
    }
    // Runs `act` once, at the first turn of the running operation before its last step
    // where `ready` holds: the turn comes at the step after `ready` first holds, however
    // fast the machine runs the operation through.
    void atPump(const std::function<bool()>& ready, const std::function<void()>& act)
    {
        TLongWork& work = tool()->work();
        atTurnWhen(work, [&work, ready] { return work.running() && work.done() < work.total() && ready(); },
                   [this, act] {
                       acted = true;
                       act();
                   });
    }
    void itemsMenu(const char* button, const char* action)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        tool()->findChild<QMenu*>(QStringLiteral("pmItems"))->hide();
        tool()->findChild<QAction*>(QLatin1String(action))->trigger();
    }
    // Rows 1..count of a grid's table: the number and a name after it.
    static void fillRows(TRecordTable& table, const char* number, const char* name, const QString& prefix, int count)
    {
        for (int n = 1; n <= count; ++n) {
            TRecordTable::Record r = table.newRecord();
            table.setText(r, QLatin1String(number), QString::number(n));
            table.setText(r, QLatin1String(name), prefix + QString::number(n));
            table.append(r);
        }
    }
    int commands90() const
    {
        int n = 0;
        for (const QByteArray& r : requests())
            n += r.startsWith("90:");
        return n;
    }
    // The journal page shown, its reading set to the documents from..to by their numbers.
    void showJournalByNumbers(int from, int to)
    {
        tool()->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
        child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
        child<QLineEdit>("edKLfromNo")->setText(QString::number(from));
        child<QLineEdit>("edKLtoNo")->setText(QString::number(to));
    }
    void clickDisconnect()
    {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
    }

    // At a pump once `shown` (rows or lines) reaches 30: F5, a click on another page's node
    // and a second start (`again`); what they left is kept in `seen`. A grid or a memo takes
    // its rows or lines only a few times a second: with `byRequests` the requests sent count
    // instead.
    void interfere(const std::function<int()>& shown, const char* readButton, const char* otherNode,
                   const std::function<void()>& again, bool byRequests = false)
    {
        auto* tree = child<QTreeWidget>("jvtvMain_KB32");
        auto* read = child<QPushButton>(readButton);
        sim.clearRequests();
        atPump([this, shown, byRequests] { return (byRequests ? int(sim.requestCount()) : shown()) >= 30; },
               [this, shown, tree, read, otherNode, again] {
                   seen.rowsBefore = shown();
                   QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
                   tree->setCurrentItem(tool()->GetNodeByText(tree, QString::fromUtf8(otherNode), true));
                   again();
                   seen.rowsAfter = shown();
                   seen.commands90 = commands90();
                   seen.page = tool()->currentPageName();
                   seen.treeEnabled = tree->isEnabled();
                   seen.readEnabled = read->isEnabled();
               });
    }
    // All three were refused and the controls came back only at the end.
    void expectRefused(const char* page, const char* readButton)
    {
        ASSERT_TRUE(acted);
        EXPECT_GE(seen.rowsAfter, seen.rowsBefore); // nothing emptied by a second run
        EXPECT_EQ(seen.commands90, 0);
        EXPECT_EQ(seen.page, QLatin1String(page));
        EXPECT_FALSE(seen.treeEnabled);
        EXPECT_FALSE(seen.readEnabled);
        EXPECT_EQ(commands90(), 0);
        EXPECT_TRUE(child<QPushButton>(readButton)->isEnabled());
        EXPECT_TRUE(child<QTreeWidget>("jvtvMain_KB32")->isEnabled());
    }

    // A click on the main window's connection button queued from the progress once `done`
    // steps are through, as a user's click during the work would arrive.
    void queueDisconnectAt(int done)
    {
        freeing.form = tool();
        QObject::connect(&tool()->work(), &TLongWork::runningChanged, window.get(), [this](bool running) {
            if (!running && freeing.clicked)
                freeing.aliveAtEnd = !freeing.form.isNull();
        });
        QObject::connect(&tool()->work(), &TLongWork::progress, window.get(), [this, done](int now, int) {
            if (now < done || acted)
                return;
            acted = true;
            // The next step lets the window work whatever the machine's speed: a run
            // without exchanges (an import) may else end between two of its turns.
            QThread::msleep(2 * TLongWork::kPumpMs);
            QTimer::singleShot(0, window.get(), [this] {
                freeing.requestsAtClick = int(requests().size());
                clickDisconnect();
                freeing.clicked = true;
            });
        });
    }

    bool acted = false;
    Interference seen;
    struct {
        QPointer<QWidget> form;
        bool clicked = false, aliveAtEnd = false;
        int requestsAtClick = -1;
    } freeing;
};

TEST_F(KB32Operations, F5APageChangeAndASecondClickDuringTheClientScanAreRefused)
{
    open();
    clients(600);
    tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    auto* grid = child<QTableView>("dbgClientInfo");
    auto* read = child<QPushButton>("btnReadClientInfo");
    interfere([grid] { return grid->model()->rowCount(); }, "btnReadClientInfo", "Артикули",
              [read] { Q_EMIT read->clicked(false); }, true); // a click that gets through all the same
    QTest::mouseClick(read, Qt::LeftButton);
    expectRefused("jvpg_Sub_27_Clients", "btnReadClientInfo");
    EXPECT_EQ(grid->model()->rowCount(), 600);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
}

TEST_F(KB32Operations, F5APageChangeAndASecondClickDuringTheItemReadAreRefused)
{
    open();
    items(2000);
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    auto* grid = child<QTableView>("dbg_Articles");
    interfere([grid] { return grid->model()->rowCount(); }, "bbtnReadItems", "Клиенти",
              [this] { tool()->findChild<QAction*>(QStringLiteral("mniAllItems"))->trigger(); }, true);
    itemsMenu("bbtnReadItems", "mniAllItems");
    expectRefused("jvpg_Sub__Root_03_Items", "bbtnReadItems");
    EXPECT_EQ(grid->model()->rowCount(), 2000);
}

TEST_F(KB32Operations, F5APageChangeAndASecondClickDuringTheJournalReadAreRefused)
{
    open();
    sim::SimXSettingsSide settings(*device);
    settings.makeJournal(200, 20);
    showJournalByNumbers(1, 200);
    auto* memo = child<QPlainTextEdit>("mmo_KLEN");
    auto* read = child<QPushButton>("bbtnGetKLEN");
    interfere([memo] { return memo->document()->blockCount(); }, "bbtnGetKLEN", "Артикули",
              [read] { Q_EMIT read->clicked(false); }, true);
    QTest::mouseClick(read, Qt::LeftButton);
    expectRefused("jvpg_Sub_11_KLEN", "bbtnGetKLEN");
    EXPECT_EQ(memo->document()->blockCount(), 4000);
}

// The main window frees the tool from its pump (a disconnect queued from the progress):
// the tool stays until the operation has ended, which it does at its next step.
TEST_F(KB32Operations, ADisconnectQueuedDuringTheImportFreesTheToolOnlyWhenTheImportHasEnded)
{
    open();
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    TKB32Items& logic = tool()->itemsPage().items();
    TRecordTable& table = logic.fdmt_Articles();
    fillRows(table, "PLU", "Name", QStringLiteral("Item "), 2500);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("items.csv"));
    ASSERT_TRUE(logic.CreateCSV(file, TKB32Items::ExportChoice::All, 0, 0, {}));
    table.clear();

    queueDisconnectAt(100);
    tool()->itemsPage().nextFileName = file;
    QTest::mouseClick(child<QPushButton>("bbtnImport"), Qt::LeftButton);
    ASSERT_TRUE(freeing.clicked);
    EXPECT_TRUE(freeing.aliveAtEnd);
    EXPECT_FALSE(freeing.form.isNull()); // the import is over, the tool not freed yet
    EXPECT_LT(table.rowCount(), 2500); // it stopped at its next step
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(freeing.form.isNull());
}

TEST_F(KB32Operations, ADisconnectQueuedDuringTheItemReadFreesTheToolOnlyWhenTheReadHasEnded)
{
    open();
    items(1000);
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    queueDisconnectAt(50);
    itemsMenu("bbtnReadItems", "mniAllItems");
    ASSERT_TRUE(freeing.clicked);
    EXPECT_TRUE(freeing.aliveAtEnd);
    EXPECT_FALSE(freeing.form.isNull());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(int(requests().size()), freeing.requestsAtClick); // nothing asked once the link went
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(freeing.form.isNull());
    EXPECT_EQ(toolForm(), nullptr);
}

// A disconnect the technician asks for during the client scan, the journal reading or
// the KA-11C's deletion of all its client places ends the work where it is, as "Стоп"
// would, but without a word (no lost link, no journal cut short, no failed deletions)
// and without the client scan's person responsible: the link is gone, nothing more is
// asked of it.
class KB32QuietDisconnect : public KB32Operations, public ::testing::WithParamInterface<std::string> {};

TEST_P(KB32QuietDisconnect, ADisconnectQueuedDuringTheWorkEndsItWithoutAWord)
{
    const bool deletion = GetParam() == "AllClientsDeleted";
    if (deletion) {
        connectTo("KA-11C");
        ASSERT_NE(tool(), nullptr);
    } else {
        open();
    }
    sim::SimXSettingsSide settings(*device);
    if (GetParam() == "ClientScan" || deletion) {
        clients(600);
        tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    } else {
        settings.makeJournal(200, 20);
        showJournalByNumbers(1, 200);
    }
    boxes.clear();
    queueDisconnectAt(50);
    if (deletion) {
        QTest::mouseClick(child<QPushButton>("btnDelClients"), Qt::LeftButton);
        tool()->clientsPage().pmClients->hide();
        tool()->clientsPage().mniAllClients->trigger();
    } else {
        QTest::mouseClick(child<QPushButton>(GetParam() == "ClientScan" ? "btnReadClientInfo" : "bbtnGetKLEN"),
                          Qt::LeftButton);
    }
    ASSERT_TRUE(freeing.clicked);
    EXPECT_TRUE(freeing.aliveAtEnd);
    EXPECT_EQ(boxes.join(QLatin1Char('|')).toStdString(),
              deletion ? "Изтриване на всички клиенти. Сигурни ли сте?" : "");
    EXPECT_EQ(int(requests().size()), freeing.requestsAtClick);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(freeing.form.isNull());
    EXPECT_EQ(toolForm(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Works, KB32QuietDisconnect,
                         ::testing::Values("ClientScan", "JournalReading", "AllClientsDeleted"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The gauge that comes up while the journal is read keeps its room when hidden: the
// journal's text box has the same place and size before, during and after the read, at
// the window's design size and at the smaller one.
TEST_F(KB32Operations, TheJournalBoxStaysInPlaceWhileItsGaugeShows)
{
    open();
    sim::SimXSettingsSide settings(*device);
    settings.makeJournal(200, 20);
    showJournalByNumbers(1, 200);
    expectStandsStillWhileTheGaugeShows(tool()->work(), child<QPlainTextEdit>("mmo_KLEN"), child<QProgressBar>("pbKLEN"),
                                        [this] { QTest::mouseClick(child<QPushButton>("bbtnGetKLEN"), Qt::LeftButton); });
}

// The client scan's gauge keeps its room when hidden as well: the clients' grid has the
// same place and size before, during and after the scan, at both window sizes.
TEST_F(KB32Operations, TheClientsGridStaysInPlaceWhileItsGaugeShows)
{
    open();
    clients(20);
    tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    expectStandsStillWhileTheGaugeShows(
        tool()->work(), child<QTableView>("dbgClientInfo"), child<QProgressBar>("gClientsProgress"),
        [this] { QTest::mouseClick(child<QPushButton>("btnReadClientInfo"), Qt::LeftButton); });
}

// The items grid keeps its columns where they stand as the rows of a read come: the
// row numbers beside them take no more room with the first row, the tenth or the hundredth.
TEST_F(KB32Operations, TheColumnTitlesStayInPlaceAsTheReadRowsCome)
{
    open();
    items(120);
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    expectTheTitlesStayAsRowsCome(child<QTableView>("dbg_Articles"), 120,
                                  [this] { itemsMenu("bbtnReadItems", "mniAllItems"); });
}

// The gauge and the grid are told once per pump, not once per item. How often the pumps
// come is the clock's matter: the window benchmarks measure what they cost.
TEST_F(KB32Operations, TheItemReadShowsProgressAndRowsOncePerPump)
{
    open();
    items(1500);
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    auto* gauge = child<QProgressBar>("gProgress");
    auto* grid = child<QTableView>("dbg_Articles");
    int pumps = 0, values = 0, inserts = 0;
    QObject::connect(&tool()->work(), &TLongWork::pumping, window.get(), [&] { ++pumps; });
    QObject::connect(gauge, &QProgressBar::valueChanged, window.get(), [&] { ++values; });
    QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted, window.get(), [&] { ++inserts; });
    const QStringList delimiters = dm->fCore().delimitersList;
    itemsMenu("bbtnReadItems", "mniAllItems");
    EXPECT_EQ(grid->model()->rowCount(), 1500);
    EXPECT_EQ(gauge->value(), 1500);
    EXPECT_LE(values, pumps + 2);
    EXPECT_LE(inserts, pumps + 1);
    EXPECT_EQ(dm->fCore().delimitersList, delimiters);
}

// The device killed: F5 on the clients page names the lost link in one alert and leaves
// the rows not yet written in the grid.
TEST_F(KB32Operations, F5WithALostLinkNamesTheLinkAndKeepsTheRowsNotYetWritten)
{
    open();
    tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    TRecordTable& table = tool()->clientsPage().clients().fdmt_ClientInfo();
    fillRows(table, "ID", "Client", QStringLiteral("Firma "), 1000);
    sim.stop();
    boxes.clear();
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    EXPECT_EQ(child<QTableView>("dbgClientInfo")->model()->rowCount(), 1000);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(boxes.first().contains(QStringLiteral("липсва изходящ параметър"))) << boxes.first().toStdString();
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("фирма № 1"))) << boxes.first().toStdString();
    EXPECT_TRUE(child<QPushButton>("btnReadClientInfo")->isEnabled());
}

// A link that goes while the tool works ends the work with one alert that names the
// lost link in Bulgarian and where it stopped, under the tool's caption: the device
// killed before F5 on the invoice page or before the items are written.
enum class LinkGoes { beforeF5OnTheInvoicePage, beforeTheItemWrite };

std::string nameOf(LinkGoes when)
{
    switch (when) {
    case LinkGoes::beforeF5OnTheInvoicePage:
        return "BeforeF5OnTheInvoicePage";
    case LinkGoes::beforeTheItemWrite:
        return "BeforeTheItemWrite";
    }
    return {};
}

void PrintTo(LinkGoes when, std::ostream* out)
{
    *out << nameOf(when);
}

class KB32LostLink : public KB32Operations, public ::testing::WithParamInterface<LinkGoes> {
protected:
    void killDevice()
    {
        sim.stop();
        boxes.clear();
        captions.clear();
    }
};

TEST_P(KB32LostLink, EndsTheWorkWithOneAlertNamingTheLinkAndWhereItStopped)
{
    open();
    QString where;
    switch (GetParam()) {
    case LinkGoes::beforeF5OnTheInvoicePage:
        where = QStringLiteral("\"Seller\"");
        tool()->showPage(QStringLiteral("jvpg_Sub_20_Invoices"));
        killDevice();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window->jvpg_301_DeviceConfig,
                        Qt::Key_F5);
        break;
    case LinkGoes::beforeTheItemWrite: {
        where = QStringLiteral("ПЛУ 1");
        tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
        fillRows(tool()->itemsPage().items().fdmt_Articles(), "PLU", "Name", QStringLiteral("Item "), 3);
        killDevice();
        itemsMenu("bbtnSendItems", "mniAllItems");
        break;
    }
    }
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QLatin1Char('|')).toStdString();
    const QString box = boxes.first();
    EXPECT_TRUE(box.startsWith(QStringLiteral("Връзката с устройството е прекъсната"))) << box.toStdString();
    EXPECT_TRUE(box.contains(where)) << box.toStdString();
    EXPECT_FALSE(box.contains(QLatin1String("Exception in method"))) << box.toStdString();
    EXPECT_FALSE(captions.first().isEmpty()) << box.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Places, KB32LostLink,
                         ::testing::Values(LinkGoes::beforeF5OnTheInvoicePage, LinkGoes::beforeTheItemWrite),
                         [](const ::testing::TestParamInfo<LinkGoes>& info) { return nameOf(info.param); });


// Every stop of the tool clicked through the window while its work runs: the work ends
// at its next step (nothing more asked of the device but what ends the work), the rows
// or lines read so far kept.
TEST_F(KB32Operations, EveryStopEndsItsWorkAtTheNextStep)
{
    open();
    items(600);
    clients(300);
    QTemporaryDir dir;
    const QString itemsFile = dir.filePath(QStringLiteral("items.csv"));
    const QString clientsFile = dir.filePath(QStringLiteral("clients.csv"));
    TKB32Items& itemsLogic = tool()->itemsPage().items();
    TKB32Clients& clientsLogic = tool()->clientsPage().clients();
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    itemsMenu("bbtnReadItems", "mniAllItems");
    ASSERT_EQ(itemsLogic.fdmt_Articles().rowCount(), 600);
    ASSERT_TRUE(itemsLogic.CreateCSV(itemsFile, TKB32Items::ExportChoice::All, 0, 0, {}));
    tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    QTest::mouseClick(child<QPushButton>("btnReadClientInfo"), Qt::LeftButton);
    ASSERT_EQ(clientsLogic.fdmt_ClientInfo().rowCount(), 300);
    ASSERT_TRUE(clientsLogic.CreateCSV_clients(clientsFile));
    // A journal whose document never ends; a fuse ends it should "Стоп" not be taken.
    sim::SimXSettingsSide settings(*device);
    settings.setAnswer(124, {"1", "1", "1", "1"});
    settings.setAnswer(125, {"line"});
    auto* memo = child<QPlainTextEdit>("mmo_KLEN");

    const auto itemRows = [&itemsLogic] { return itemsLogic.fdmt_Articles().rowCount(); };
    const auto clientRows = [&clientsLogic] { return clientsLogic.fdmt_ClientInfo().rowCount(); };
    const auto clientsMenu = [this] {
        QTest::mouseClick(child<QPushButton>("btnWriteClientInfo"), Qt::LeftButton);
        tool()->clientsPage().pmClients->hide();
        tool()->clientsPage().mniAllClients->trigger();
    };
    struct Case {
        const char* what;
        const char* page;
        const char* stop;
        std::function<void()> prepare, start;
        std::function<int()> count; // rows or lines there; the whole is 600, 300 or never
        int whole;
        std::size_t after; // requests that end the work after the stop
    };
    const Case cases[] = {
        {"item read", "jvpg_Sub__Root_03_Items", "bbtnStopRead", [] {},
         [this] { itemsMenu("bbtnReadItems", "mniAllItems"); }, itemRows, 600, 0},
        {"item import", "jvpg_Sub__Root_03_Items", "bbtnStopRead",
         [this, itemsFile] { tool()->itemsPage().nextFileName = itemsFile; },
         [this] { QTest::mouseClick(child<QPushButton>("bbtnImport"), Qt::LeftButton); }, itemRows, 600, 0},
        {"all items written", "jvpg_Sub__Root_03_Items", "bbtnStopRead",
         [&itemsLogic, itemsFile] { itemsLogic.importFromCsv(itemsFile); },
         [this] { itemsMenu("bbtnSendItems", "mniAllItems"); }, [this] { return int(requests().size()); }, 600, 0},
        {"client scan", "jvpg_Sub_27_Clients", "chbx_StopClients", [] {},
         [this] { QTest::mouseClick(child<QPushButton>("btnReadClientInfo"), Qt::LeftButton); }, clientRows, 300,
         1}, // the person responsible is still read
        {"client import", "jvpg_Sub_27_Clients", "chbx_StopClients",
         [this, clientsFile] { tool()->clientsPage().nextFileName = clientsFile; },
         [this] { QTest::mouseClick(child<QPushButton>("btnImportClients"), Qt::LeftButton); }, clientRows, 300, 0},
        {"all clients written", "jvpg_Sub_27_Clients", "chbx_StopClients",
         [&clientsLogic, clientsFile] { clientsLogic.importFromCsv_clients(clientsFile); }, clientsMenu,
         [this] { return int(requests().size()); }, 300, 0},
        {"journal", "jvpg_Sub_11_KLEN", "bbtnStopKLdate",
         [this] {
             child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
             child<QLineEdit>("edKLfromNo")->setText(QStringLiteral("1"));
             child<QLineEdit>("edKLtoNo")->setText(QStringLiteral("1"));
         },
         [this] { QTest::mouseClick(child<QPushButton>("bbtnGetKLEN"), Qt::LeftButton); },
         [memo] { return memo->document()->blockCount(); }, 5000, 0},
    };
    TLongWork& work = tool()->work();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tool()->showPage(QLatin1String(c.page));
        c.prepare();
        sim.clearRequests();
        tooltest::StopClick seen;
        auto* stop = child<QAbstractButton>(c.stop);
        stopWhen(work, stop, [this, &work] { return sim.requestCount() >= 50 || work.done() >= 50; }, seen);
        const QMetaObject::Connection fuse = QObject::connect(&work, &TLongWork::pumping, window.get(), [&] {
            if (sim.requestCount() >= 5000)
                settings.setError(125, TKB32Reports::kNoMoreLines);
        });
        c.start();
        QObject::disconnect(fuse);
        settings.setError(125, 0);
        ASSERT_TRUE(seen.clicked);
        EXPECT_TRUE(seen.inPlace);
        EXPECT_TRUE(seen.enabled);
        EXPECT_FALSE(work.running());
        EXPECT_LE(sim.requestCount(), seen.requests + c.after);
        EXPECT_GT(c.count(), 0); // what was read stays
        EXPECT_LT(c.count(), c.whole);
    }
    EXPECT_EQ(boxes.filter(QStringLiteral("Exception")).size(), 0) << boxes.join(QLatin1Char('|')).toStdString();
}

// Every long work of the tool started through the window: its own stop takes clicks
// while it runs and no other stop does; before and after it none.
TEST_F(KB32Operations, EachStopIsLiveOnlyWhileItsOwnWorkRuns)
{
    open();
    items(40);
    clients(30);
    sim::SimXSettingsSide settings(*device);
    settings.makeJournal(10, 5);
    QTemporaryDir dir;
    const QString itemsFile = dir.filePath(QStringLiteral("items.csv"));
    const QString clientsFile = dir.filePath(QStringLiteral("clients.csv"));
    const auto click = [this](const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); };
    const auto clientsMenu = [this, click](const char* button, const char* entry) {
        click(button);
        tool()->clientsPage().pmClients->hide();
        tool()->findChild<QAction*>(QLatin1String(entry))->trigger();
    };
    const auto range = [this](const char* from, const char* to) { crgui::answerRange(window.get(), from, to); };
    const auto allSelected = [this](const char* grid) { child<QTableView>(grid)->selectAll(); };
    const auto journal = [this](bool byNumber) {
        tool()->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
        child<QCheckBox>("chbxKLrangeBynum")->setChecked(byNumber);
        child<QLineEdit>("edKLfromNo")->setText(QStringLiteral("1"));
        child<QLineEdit>("edKLtoNo")->setText(QStringLiteral("10"));
        child<QDateEdit>("dtpKLstartDate")->setDate(QDate(2024, 1, 1));
        child<QDateEdit>("dtpKLtoDate")->setDate(QDate(2024, 12, 31));
    };
    const tooltest::StoppableWork works[] = {
        {"item read", "bbtnStopRead", [this] { tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items")); },
         [this] { itemsMenu("bbtnReadItems", "mniAllItems"); }},
        {"items read in a range", "bbtnStopRead", [=] { range("1", "20"); },
         [this] { itemsMenu("bbtnReadItems", "mniRangeItems"); }},
        {"item import", "bbtnStopRead",
         [this, itemsFile] {
             ASSERT_TRUE(tool()->itemsPage().items().CreateCSV(itemsFile, TKB32Items::ExportChoice::All, 0, 0, {}));
             tool()->itemsPage().nextFileName = itemsFile;
         },
         [click] { click("bbtnImport"); }},
        {"all items written", "bbtnStopRead", [] {}, [this] { itemsMenu("bbtnSendItems", "mniAllItems"); }},
        {"items written in a range", "bbtnStopRead", [=] { range("1", "10"); },
         [this] { itemsMenu("bbtnSendItems", "mniRangeItems"); }},
        {"selected items written", "bbtnStopRead", [=] { allSelected("dbg_Articles"); },
         [this] { itemsMenu("bbtnSendItems", "mniSelectedItems"); }},
        {"items deleted in a range", "bbtnStopRead", [=] { range("1", "5"); },
         [this] { itemsMenu("bbtnDelete", "mniRangeItems"); }},
        {"selected items deleted", "bbtnStopRead", [=] { allSelected("dbg_Articles"); },
         [this] { itemsMenu("bbtnDelete", "mniSelectedItems"); }},
        {"client scan", "chbx_StopClients", [this] { tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients")); },
         [click] { click("btnReadClientInfo"); }},
        {"all clients written", "chbx_StopClients", [] {}, [=] { clientsMenu("btnWriteClientInfo", "mniAllClients"); }},
        {"selected clients written", "chbx_StopClients", [=] { allSelected("dbgClientInfo"); },
         [=] { clientsMenu("btnWriteClientInfo", "mniSelectedClients"); }},
        {"client import", "chbx_StopClients",
         [this, clientsFile] {
             ASSERT_TRUE(tool()->clientsPage().clients().CreateCSV_clients(clientsFile));
             tool()->clientsPage().nextFileName = clientsFile;
         },
         [click] { click("btnImportClients"); }},
        {"selected clients deleted", "chbx_StopClients", [=] { allSelected("dbgClientInfo"); },
         [=] { clientsMenu("btnDelClients", "mniSelectedClients"); }},
        {"journal by number", "bbtnStopKLdate", [=] { journal(true); }, [click] { click("bbtnGetKLEN"); }},
        {"journal by date", "bbtnStopKLdate", [=] { journal(false); }, [click] { click("bbtnGetKLEN"); }},
    };
    const char* const stops[] = {"bbtnStopRead", "chbx_StopClients", "bbtnStopKLdate"};
    expectEachStopLiveOnlyWhileItsWorkRuns(tool()->work(), stops, works);
    EXPECT_GT(child<QPlainTextEdit>("mmo_KLEN")->document()->blockCount(), 10); // the journal was read
    EXPECT_EQ(boxes.filter(QStringLiteral("Exception")).size(), 0) << boxes.join(QLatin1Char('|')).toStdString();
}

// The model with a hundred thousand client places deletes them one by one: "Стоп
// операция" takes its tick while the deletion runs and ends it at the next place.
TEST_F(KB32Operations, TheDeletionOfEveryClientPlaceStopsOnItsBox)
{
    connectTo("KA-11C");
    ASSERT_NE(tool(), nullptr);
    tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    auto* stop = child<QCheckBox>("chbx_StopClients");
    EXPECT_FALSE(stop->isEnabled());
    sim.clearRequests();
    tooltest::StopClick seen;
    stopWhen(tool()->work(), stop, [this] { return sim.requestCount() >= 50; }, seen);
    QTest::mouseClick(child<QPushButton>("btnDelClients"), Qt::LeftButton);
    tool()->clientsPage().pmClients->hide();
    tool()->clientsPage().mniAllClients->trigger();
    ASSERT_TRUE(seen.clicked);
    EXPECT_TRUE(seen.enabled);
    EXPECT_FALSE(tool()->work().running());
    EXPECT_LE(sim.requestCount(), seen.requests + 1);
    EXPECT_FALSE(stop->isEnabled());
}

// The boxes of the items' and the clients' operations that come outside a long work (a
// refusal before it, an operation without one, its question and outcome): no stop takes
// clicks while they show, as none would stop anything then.
TEST_F(KB32Operations, NoStopIsLiveAtTheBoxesOutsideALongWork)
{
    open();
    items(10);
    clients(10);
    QTemporaryDir dir;
    const char* const stops[] = {"bbtnStopRead", "chbx_StopClients", "bbtnStopKLdate"};
    QStringList atBoxes; // each box shown, and the stops live then
    atBox = [this, &stops, &atBoxes] { atBoxes << (QStringList{boxes.last()} + liveStops(stops)).join(u':'); };
    const auto range = [this](const char* from, const char* to) { crgui::answerRange(window.get(), from, to); };
    const auto clientsMenu = [this](const char* button, const char* entry) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        tool()->clientsPage().pmClients->hide();
        tool()->findChild<QAction*>(QLatin1String(entry))->trigger();
    };
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    itemsMenu("bbtnReadItems", "mniAllItems");
    tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    QTest::mouseClick(child<QPushButton>("btnReadClientInfo"), Qt::LeftButton);
    struct Case {
        const char* what;
        const char* page;
        std::function<void()> start;
        int boxes; // the boxes it shows
    };
    const Case cases[] = {
        {"a range not a number", "jvpg_Sub__Root_03_Items",
         [=, this] {
             range("1", "x");
             itemsMenu("bbtnReadItems", "mniRangeItems");
         },
         1},
        {"clients exported", "jvpg_Sub_27_Clients",
         [this, &dir] {
             tool()->clientsPage().nextFileName = dir.filePath(QStringLiteral("clients.csv"));
             QTest::mouseClick(child<QPushButton>("btnExportClients"), Qt::LeftButton);
         },
         1},
        {"all clients deleted", "jvpg_Sub_27_Clients", [=] { clientsMenu("btnDelClients", "mniAllClients"); },
         2}, // the question and the outcome
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tool()->showPage(QLatin1String(c.page));
        atBoxes.clear();
        c.start();
        EXPECT_EQ(atBoxes.size(), c.boxes) << atBoxes.join(u'|').toStdString();
        for (const QString& box : atBoxes)
            EXPECT_FALSE(box.contains(QLatin1String(":bbtnStop")) || box.contains(QLatin1String(":chbx_Stop")))
                << box.toStdString();
    }
    atBox = {};
}

} // namespace

// At the line's pace (the simulator waits the line time of each exchange before the
// next) a turn of the window falls on one or two items or lines. The rows reach the grid
// and the values the gauge only when the work shows what it holds, the lines the memo in
// batches too, and both while the work still runs; rows added below the grid's full
// height do not repaint its cells; the page under the gauge and the scroll bars is not
// repainted when they change; a Stop click is taken within one exchange. What is shown
// is counted against what the work did (its showings, its rows and lines), so a slower
// machine changes the counts but not the verdict.
TEST_F(KB32Operations, AtTheLinesPaceRowsLinesAndTheGaugeAreShownInBatchesWhileTheWorkRuns)
{
    open();
    items(400); // rows still come below the grid once its columns have widened for three digits
    sim::SimXSettingsSide settings(*device);
    settings.makeJournal(10, 20);
    sim.setLinePace(230400);
    auto* grid = child<QTableView>("dbg_Articles");
    auto* memo = child<QPlainTextEdit>("mmo_KLEN");
    struct Case {
        const char* what;
        const char* page;
        QProgressBar* gauge;
        QAbstractScrollArea* view; // the grid or the memo
        // Calls `shown` each time rows or lines reach the view.
        std::function<QMetaObject::Connection(std::function<void()> shown)> watch;
        std::function<int()> count; // the rows or lines in the view
        std::function<void()> start;
        bool atShowings; // the view takes its rows when the work shows them (the memo: on its own clock)
    };
    const Case cases[] = {
        {"items", "jvpg_Sub__Root_03_Items", child<QProgressBar>("gProgress"), grid,
         [grid](std::function<void()> shown) {
             return QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted, std::move(shown));
         },
         [grid] { return grid->model()->rowCount(); }, [this] { itemsMenu("bbtnReadItems", "mniAllItems"); }, true},
        {"journal", "jvpg_Sub_11_KLEN", child<QProgressBar>("pbKLEN"), memo,
         [memo](std::function<void()> shown) {
             return QObject::connect(memo->document(), &QTextDocument::contentsChange,
                                     [memo, shown](int, int removed, int added) {
                                         if (removed == 0 && added > 0 && !memo->document()->isEmpty())
                                             shown();
                                     });
         },
         [memo] { return memo->document()->blockCount(); },
         [this] {
             child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
             child<QLineEdit>("edKLfromNo")->setText(QStringLiteral("1"));
             child<QLineEdit>("edKLtoNo")->setText(QStringLiteral("10"));
             QTest::mouseClick(child<QPushButton>("bbtnGetKLEN"), Qt::LeftButton);
         },
         false},
    };
    // The grid's cell paints: those before its first rows come (emptied, switched off and
    // on), and after them those that something calls for since the paint before: rows that
    // came in sight, or the cells moved or resized (the scroll bar, a column widened for a
    // wider text).
    struct CellPaints : QObject {
        QWidget* viewport = nullptr;
        int beforeRows = 0, uncalledFor = 0;
        bool rowsCame = false, rowsInSight = false, resized = false;
        QRect lastPlace;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() != QEvent::Paint)
                return false;
            if (!rowsCame)
                ++beforeRows;
            else if (!rowsInSight && !resized && viewport->geometry() == lastPlace)
                ++uncalledFor;
            rowsInSight = resized = false;
            lastPlace = viewport->geometry();
            return false;
        }
    };
    // The page's paints under the parts a showing changes.
    struct Under : QObject {
        std::vector<QWidget*> parts;
        int n = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() != QEvent::Paint)
                return false;
            auto* page = static_cast<QWidget*>(o);
            for (QWidget* part : parts)
                if (part->isVisible() &&
                    static_cast<QPaintEvent*>(e)->region().intersects(QRect(part->mapTo(page, QPoint()), part->size())))
                    ++n;
            return false;
        }
    };
    TLongWork& work = tool()->work();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tool()->showPage(QString::fromLatin1(c.page));
        QCoreApplication::processEvents();
        sim.clearRequests();
        CellPaints cells;
        cells.viewport = grid->viewport();
        cells.lastPlace = grid->viewport()->geometry();
        int showings = 0, values = 0;
        std::vector<std::size_t> batches; // the requests sent when each batch reached the view
        const QMetaObject::Connection connections[] = {
            QObject::connect(&work, &TLongWork::showing, [&showings] { ++showings; }),
            c.watch([this, &batches] { batches.push_back(sim.requestCount()); }),
            QObject::connect(c.gauge, &QProgressBar::valueChanged, [&values] { ++values; }),
            QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized,
                             [&cells] { cells.resized = true; }),
            // rows that come while the grid has room for more are in sight
            QObject::connect(grid->model(), &QAbstractItemModel::rowsAboutToBeInserted,
                             [grid, &cells] {
                                 cells.rowsCame = true;
                                 cells.rowsInSight = cells.rowsInSight || grid->verticalScrollBar()->maximum() == 0;
                             }),
        };
        grid->viewport()->installEventFilter(&cells);
        QWidget* page = tool()->findChild<QWidget*>(QString::fromLatin1(c.page));
        Under under;
        under.parts = {c.gauge, c.view->verticalScrollBar()};
        page->installEventFilter(&under);
        c.start();
        grid->viewport()->removeEventFilter(&cells);
        page->removeEventFilter(&under);
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
        ASSERT_FALSE(batches.empty());
        EXPECT_LT(batches.front(), sim.requestCount()); // shown before the work's last exchange
        if (c.atShowings) {
            EXPECT_LE(int(batches.size()), showings); // the last rows at the showing that ends the work
        }
        EXPECT_LT(int(batches.size()), c.count()); // not a row or line a batch
        EXPECT_LE(values, showings + 3); // and at the start and the end
        EXPECT_LE(cells.beforeRows, 3);
        EXPECT_EQ(cells.uncalledFor, 0); // rows out of sight repaint nothing
        EXPECT_LE(under.n, 1); // a gauge hidden at the end uncovers the page
    }

    // Stop clicked as the technician does, the click taken at the window's next turn once
    // some rows are in: the reading ends before the next exchange.
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    sim.clearRequests();
    tooltest::StopClick seen;
    stopWhen(work, child<QPushButton>("bbtnStopRead"), [this] { return sim.requestCount() >= 20; }, seen);
    itemsMenu("bbtnReadItems", "mniAllItems");
    ASSERT_TRUE(seen.clicked);
    EXPECT_TRUE(seen.enabled);
    EXPECT_LE(sim.requestCount(), seen.requests + 1);
    EXPECT_LT(grid->model()->rowCount(), 400);
}
