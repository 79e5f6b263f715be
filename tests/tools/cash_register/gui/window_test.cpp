// The comma-framed cash-register tool in the main window: a simulated KA-21
// connects, the tool sits in "Конфигурация" with its tree and 29 pages, F5 and the
// page change follow the page list's rules, the items page reads the simulator's
// items with progress and stops on "Стоп", leaving the page where it stood and the
// focus on its button at both window sizes; a picture of every page.
#include "tests/tools/cash_register/gui/KA21WindowRig.h"
#include "tests/tools/cash_register/gui/RangeDialogAnswer.h"
#include "support/TSingleByteCodePage.h"
#include "tools/cash_register/gui/TfmSelect.h"
#include "tools/cash_register/ka21/TKA21PageTable.h"
#include "tools/cash_register/ka21/gui/TKA21ClientsPage.h"
#include "tools/cash_register/ka21/gui/TKA21ItemsPage.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

using namespace ka21gui;

namespace {

QStringList topNodes(QTreeWidget* tree)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        out << tree->topLevelItem(i)->text(0);
    return out;
}

QTreeWidgetItem* node(QTreeWidget* tree, const QString& caption)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

class KA21ItemsWindowTest : public KA21WindowTest {
protected:
    // Items 1..n on the simulated register, then the items page shown.
    void openWithItems(qint64 n, TKA21ItemsPage*& page)
    {
        addItems(int(n));
        openItemsPage(page);
    }
    // Connects through the window and shows the items page.
    void openItemsPage(TKA21ItemsPage*& page)
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
        tool()->select_Page(QStringLiteral("jvpg_Root_03_Items"));
        page = dynamic_cast<TKA21ItemsPage*>(tool()->page(QStringLiteral("jvpg_Root_03_Items")));
        ASSERT_NE(page, nullptr);
    }
    // ... with one row in the grid, PLU 1.
    void openWithOneRow(TKA21ItemsPage*& page)
    {
        ASSERT_NO_FATAL_FAILURE(openItemsPage(page));
        TRecordTable& table = page->items().table();
        TRecordTable::Record r = table.newRecord();
        table.setText(r, "PLU", QStringLiteral("1"));
        table.append(r);
    }
};

} // namespace

TEST_F(KA21WindowTest, TheToolAppearsInConfigurationWithItsTree)
{
    open();
    connectDevice();
    Tfm_Tallion_KA21* t = tool();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parentWidget(), window->jvpg_301_DeviceConfig);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->jvpl_Root_KA21->count(), 29);
    EXPECT_EQ(topNodes(t->jtrv_KA21), (QStringList{QStringLiteral("Инициализация"), QStringLiteral("Приключване на деня и отчети"),
                                                   QStringLiteral("Артикули"), QStringLiteral("Други")}));
    EXPECT_EQ(t->jtrv_KA21->topLevelItem(0)->childCount(), 7);
    EXPECT_EQ(t->jtrv_KA21->topLevelItem(3)->childCount(), 12);
    EXPECT_TRUE(t->jtrv_KA21->topLevelItem(3)->isExpanded());
    EXPECT_EQ(t->activePage(), kKA21FirstPage);
    EXPECT_TRUE(t->context().state.NewDevice);

    // A page that only service firmware shows gives way to the empty page.
    t->jtrv_KA21->setCurrentItem(node(t->jtrv_KA21, QStringLiteral("Фискализация")));
    EXPECT_EQ(t->activePage(), kKA21NonePage);

    // Selecting the clients page reads nothing without its flag (the page change and
    // the refresh each ask about service firmware); F5 reads it.
    t->context().state.flags.autoRefresh_ClientInfoTab = false;
    sim.clearRequests();
    t->jtrv_KA21->setCurrentItem(node(t->jtrv_KA21, QStringLiteral("Данни за клиента")));
    EXPECT_EQ(t->activePage(), QStringLiteral("jvpg_Sub_18_ClientInfo"));
    EXPECT_EQ(requests(), (QList<QByteArray>{"90:?", "90:?"}));
    device->setResponsible("MOL");
    device->addClient({"175074752", "0", "R", "C", "", "", ""});
    sim.clearRequests();
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    EXPECT_EQ(requests(), (QList<QByteArray>{"90:?", "140:$", "140:~", "140:@"}));
    EXPECT_TRUE(t->context().state.pageListCahnged);
    EXPECT_EQ(child<QLineEdit>("edMOL")->text(), "MOL");
    EXPECT_EQ(child<QTableView>("dbgClientInfo")->model()->rowCount(), 1);
    EXPECT_TRUE(child<QPushButton>("btnWriteClientInfo")->isEnabled());

    // F5 on the items page reads nothing.
    t->jtrv_KA21->setCurrentItem(node(t->jtrv_KA21, QStringLiteral("Артикули")));
    sim.clearRequests();
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    EXPECT_EQ(requests(), QList<QByteArray>{"90:?"});

    // With the flag set (the settings' default) selecting the page reads it.
    t->context().state.flags.autoRefresh_ClientInfoTab = true;
    sim.clearRequests();
    t->jtrv_KA21->setCurrentItem(node(t->jtrv_KA21, QStringLiteral("Данни за клиента")));
    EXPECT_EQ(requests(), (QList<QByteArray>{"90:?", "90:?", "140:$", "140:~", "140:@"}));

    // With service firmware nothing is read and every page shows.
    device->setServiceFirmware(true);
    sim.clearRequests();
    t->jtrv_KA21->setCurrentItem(node(t->jtrv_KA21, QStringLiteral("Фискализация")));
    EXPECT_EQ(t->activePage(), QStringLiteral("jvpg_Sub_06_Fiscalization"));
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    EXPECT_EQ(requests(), (QList<QByteArray>{"90:?", "90:?"}));
}

TEST_F(KA21ItemsWindowTest, TheItemsPageReadsWithProgressAndStopsOnStop)
{
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openWithItems(30, page));
    Tfm_Tallion_KA21* t = tool();
    auto* gauge = child<QProgressBar>("gProgress");
    auto* stop = child<QPushButton>("btnStopRead");
    auto* read = child<QPushButton>("btnReadItems");
    QList<int> progress;
    int gaugeMoves = 0;
    bool treeOffMeanwhile = true;
    bool readOffMeanwhile = true;
    bool refreshTried = false;
    bool pageKept = false, rowsKept = false;
    std::size_t refreshSent = 99;
    int showings = 0;
    QObject::connect(gauge, &QProgressBar::valueChanged, [&] { ++gaugeMoves; });
    QObject::connect(&t->context().work, &TLongWork::showing, [&] { ++showings; });
    auto watch = QObject::connect(&t->context().work, &TLongWork::progress, [&](int v) {
        progress << v;
        treeOffMeanwhile = treeOffMeanwhile && !t->jtrv_KA21->isEnabled();
        readOffMeanwhile = readOffMeanwhile && !read->isEnabled();
        if (page->items().table().rowCount() == 3 && !refreshTried) {
            refreshTried = true; // F5, a page change and a second click meanwhile: refused, nothing sent
            const std::size_t before = sim.requestCount();
            t->data_Refresh(true);
            t->jtrv_KA21->setCurrentItem(node(t->jtrv_KA21, QStringLiteral("Данни за клиента")));
            page->mniAllItems->trigger();
            QTest::mouseClick(child<QPushButton>("btnClear"), Qt::LeftButton);
            pageKept = t->activePage() == QStringLiteral("jvpg_Root_03_Items");
            rowsKept = page->items().table().rowCount() == 3;
            refreshSent = sim.requestCount() - before;
        }
        if (page->items().table().rowCount() == 10 && stop->isEnabled())
            QTest::mouseClick(stop, Qt::LeftButton);
    });

    QTest::mouseClick(read, Qt::LeftButton); // opens the menu
    EXPECT_EQ(t->context().state.PopActionItems, 1);
    EXPECT_FALSE(page->mniSelectedItems->isVisible());
    page->popmItems->hide();
    page->mniAllItems->trigger();

    EXPECT_EQ(page->items().table().rowCount(), 10); // stopped after the tenth item
    EXPECT_GE(progress.size(), 10);
    // The bar takes the value when the work shows what it has, not at each step: besides
    // those only its length and value at the start and its value at the end.
    EXPECT_LE(gaugeMoves, showings + 3);
    EXPECT_LT(gauge->value(), 100);
    EXPECT_TRUE(treeOffMeanwhile);
    EXPECT_TRUE(readOffMeanwhile);
    EXPECT_TRUE(refreshTried);
    EXPECT_EQ(refreshSent, 0u);
    EXPECT_TRUE(pageKept);
    EXPECT_TRUE(rowsKept);
    EXPECT_TRUE(t->jtrv_KA21->isEnabled());
    EXPECT_TRUE(read->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnSendItems")->isEnabled());
    EXPECT_FALSE(t->busy());

    // all of them without a stop
    QObject::disconnect(watch);
    page->mniAllItems->trigger();
    EXPECT_EQ(page->items().table().rowCount(), 30);
    EXPECT_EQ(gauge->value(), 100);
}

// The device writes dates with a two-digit year: no picker offers one it cannot take.
TEST_F(KA21WindowTest, EveryDatePickerHoldsTheYears2000To2099)
{
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    const QList<QDateEdit*> pickers = tool()->findChildren<QDateEdit*>();
    EXPECT_GE(pickers.size(), 7);
    for (QDateEdit* d : pickers) {
        EXPECT_EQ(d->minimumDate(), QDate(2000, 1, 1)) << d->objectName().toStdString();
        EXPECT_EQ(d->maximumDate(), QDate(2099, 12, 31)) << d->objectName().toStdString();
    }
}

// At the main window's design size 1000 x 700 and at 800 x 600: showing every page
// keeps the window's size; at 1000 x 700 no page needs a scroll bar and no tree
// caption is cut; at both a page scrolls (down or sideways) only when it cannot fit,
// never sideways under a grid (the items grid after a read has its own scroll bar);
// after a read no title of the items grid is cut. A picture of every page at both sizes.
TEST_F(KA21ItemsWindowTest, EveryPageFitsTheWindowsDesignSize)
{
    TKA21ItemsPage* items = nullptr;
    ASSERT_NO_FATAL_FAILURE(openWithItems(3, items));
    Tfm_Tallion_KA21* t = tool();
    t->context().state.PopActionItems = TKA21Items::Read;
    items->mniAllItems->trigger(); // the grid after a read
    ASSERT_EQ(items->items().table().rowCount(), 3);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QSize size : {QSize(1000, 700), QSize(800, 600)}) {
        const bool design = size == QSize(1000, 700);
        window->resize(size);
        QCoreApplication::processEvents();
        const QSize shown = window->size();
        int i = 0;
        for (const TKA21PageRow& row : ka21Pages()) {
            const QString name = QLatin1String(row.name);
            t->show_Page(name);
            QCoreApplication::processEvents();
            EXPECT_EQ(window->size(), shown) << row.name;
            EXPECT_TRUE(tooltest::scrollsOnlyWhenItMust(*t));
            if (design) {
                EXPECT_FALSE(t->scroller()->horizontalScrollBar()->isVisible()) << row.name;
                EXPECT_FALSE(t->scroller()->verticalScrollBar()->isVisible()) << row.name;
            }
            const QString file = folder + QStringLiteral("ka21_%1x%2_%3_%4.png")
                                              .arg(size.width())
                                              .arg(size.height())
                                              .arg(++i, 2, 10, QLatin1Char('0'))
                                              .arg(name);
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        }
        if (!design)
            continue;
        // the view's measure of its widest row (indentation, icon, text, margins) fits it
        QTreeWidget* tree = t->jtrv_KA21;
        EXPECT_LE(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0), tree->viewport()->width());
        t->show_Page(QStringLiteral("jvpg_Root_03_Items"));
        QCoreApplication::processEvents();
        auto* grid = child<QTableView>("dbg_Articles");
        QHeaderView* header = grid->horizontalHeader();
        const QFontMetrics hm(header->font());
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column))
                continue;
            const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(header->sectionSize(column), hm.horizontalAdvance(title)) << title.toStdString();
        }
    }
}

TEST_F(KA21WindowTest, APictureOfEveryPage)
{
    open();
    connectDevice();
    Tfm_Tallion_KA21* t = tool();
    ASSERT_NE(t, nullptr);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
    ASSERT_TRUE(QDir().mkpath(folder));
    int i = 0;
    for (const TKA21PageRow& row : ka21Pages()) {
        t->jvpl_Root_KA21->blockSignals(true); // a picture, not a page change
        t->show_Page(QLatin1String(row.name));
        t->jvpl_Root_KA21->blockSignals(false);
        QCoreApplication::processEvents();
        const QString file = folder + QStringLiteral("ka21_%1_%2.png").arg(++i, 2, 10, QLatin1Char('0')).arg(QLatin1String(row.name));
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    }
}

TEST_F(KA21ItemsWindowTest, DisconnectingDuringARunFreesTheToolSafely)
{
    for (qint64 plu = 1; plu <= 30; ++plu)
        device->setItem(plu, "x");
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openItemsPage(page));
    QPointer<Tfm_Tallion_KA21> t = tool();
    bool pressed = false;
    QObject::connect(&t->context().work, &TLongWork::progress, [&] {
        if (!pressed && page->items().table().rowCount() == 5) {
            pressed = true; // the technician disconnects in the middle of the read
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
        }
    });
    t->context().state.PopActionItems = TKA21Items::Read;
    page->mniAllItems->trigger();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(window->deviceTool(TDeviceTool::Tallion_KA21), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(t);
}

// The disconnect button pressed from the window's event loop while an operation pumps
// it (a click queued from the progress): the tool goes only when the operation has
// ended at its next step, never from inside it; so too for a long work started without
// an operation around it (the import called directly).
TEST_F(KA21ItemsWindowTest, AQueuedDisconnectDuringLongWorkEndsItBeforeTheToolGoes)
{
    for (qint64 plu = 1; plu <= 300; ++plu)
        device->setItem(plu, "x");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("items.csv"));
    ASSERT_TRUE(writeItemsCsv(file, 2000));
    struct Case {
        const char* what;
        bool import;
        bool direct;
    };
    for (const Case& c : {Case{"import", true, false}, Case{"item read", false, false},
                          Case{"import called directly", true, true}}) {
        SCOPED_TRACE(c.what);
        TKA21ItemsPage* page = nullptr;
        ASSERT_NO_FATAL_FAILURE(openItemsPage(page));
        QPointer<Tfm_Tallion_KA21> t = tool();
        std::weak_ptr<TKA21Context> shared = t->sharedContext();
        bool queued = false;
        bool goneMeanwhile = false;
        QObject::connect(&t->context().work, &TLongWork::progress, [&](int done) {
            goneMeanwhile = goneMeanwhile || !t;
            const int rows = page && t ? page->items().table().rowCount() : 0;
            if (!queued && (c.import ? done >= 100 : rows >= 100)) {
                queued = true;
                QTimer::singleShot(0, window.get(), [this] {
                    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
                });
                QThread::msleep(2 * TLongWork::kPumpMs); // the window's next turn comes at the next step
            }
        });
        if (c.direct) {
            page->items().importFromCsv(file);
        } else if (c.import) {
            t->run(QStringLiteral("btnImportClick"), [page, file] { page->items().importFromCsv(file); });
        } else {
            t->context().state.PopActionItems = TKA21Items::Read;
            page->mniAllItems->trigger();
        }
        EXPECT_TRUE(queued);
        EXPECT_FALSE(goneMeanwhile);
        ASSERT_TRUE(t); // still here: it goes once the operation has ended
        EXPECT_LT(page->items().table().rowCount(), c.import ? 2000 : 300); // it ended at its next step
        EXPECT_FALSE(t->busy());
        EXPECT_EQ(window->deviceTool(TDeviceTool::Tallion_KA21), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(t);
        EXPECT_TRUE(shared.expired());
        window.reset(); // the next case in a window of its own
        sdm.reset();
        dm.reset();
    }
}

TEST_F(KA21ItemsWindowTest, RowsByHandAndTheMenusChoices)
{
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openItemsPage(page));
    Tfm_Tallion_KA21* t = tool();
    auto* grid = child<QTableView>("dbg_Articles");
    TRecordTable& table = page->items().table();
    for (qint64 plu = 1; plu < TKA21Items::kRowLimit; ++plu) {
        TRecordTable::Record r = table.newRecord();
        table.setText(r, "PLU", QString::number(plu));
        table.append(r);
    }
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Insert); // the 2500th row
    EXPECT_EQ(table.rowCount(), TKA21Items::kRowLimit);
    EXPECT_EQ(table.value(TKA21Items::kRowLimit - 1, "VAT").toLongLong(), 1); // the defaults of a new row
    boxes.clear();
    QTest::keyClick(grid, Qt::Key_Insert); // one more is refused with the table's message
    EXPECT_EQ(table.rowCount(), TKA21Items::kRowLimit);
    EXPECT_EQ(boxes, QStringList{table.limitMessage()});

    // "Избраните в таблицата": not offered for reading; for writing only with a selection
    QTest::mouseClick(child<QPushButton>("btnReadItems"), Qt::LeftButton);
    EXPECT_FALSE(page->mniSelectedItems->isVisible());
    page->popmItems->hide();
    grid->clearSelection();
    QTest::mouseClick(child<QPushButton>("btnSendItems"), Qt::LeftButton);
    EXPECT_TRUE(page->mniSelectedItems->isVisible());
    EXPECT_FALSE(page->mniSelectedItems->isEnabled());
    page->popmItems->hide();
    grid->selectRow(3);
    QTest::mouseClick(child<QPushButton>("btnDelete"), Qt::LeftButton);
    EXPECT_EQ(t->context().state.PopActionItems, 4);
    EXPECT_TRUE(page->mniSelectedItems->isEnabled());
    page->popmItems->hide();

    // Ctrl+Delete asks first (answered No here: the row stays)
    answer = idNo;
    grid->setCurrentIndex(table.index(0, 0));
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table.rowCount(), TKA21Items::kRowLimit);
    answer = idYes;
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table.rowCount(), TKA21Items::kRowLimit - 1);
}

// A price typed into the items grid is read as every typed amount.
TEST_F(KA21ItemsWindowTest, APriceTypedInTheGridIsReadAsDigitsWithAPointOrAComma)
{
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openWithOneRow(page));
    TRecordTable& table = page->items().table();
    expectMoneyCellReadsTypedAmounts(child<QTableView>("dbg_Articles"), table.index(0, table.fieldIndex("Price")));
}

// F5 on the clients page over a dead link after a thousand clients came from a file:
// the grid stays, and the one alert says that no client was read.
TEST_F(KA21WindowTest, F5OnADeadLinkAfterAnImportSaysNoClientWasRead)
{
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    tool()->select_Page(QStringLiteral("jvpg_Sub_18_ClientInfo"));
    auto* page = dynamic_cast<TKA21ClientsPage*>(tool()->page(QStringLiteral("jvpg_Sub_18_ClientInfo")));
    ASSERT_NE(page, nullptr);
    TRecordTable& table = page->clients().table();
    for (int i = 1; i <= 1000; ++i) {
        TRecordTable::Record r = table.newRecord();
        table.setText(r, "EIK", QString::number(100000000 + i));
        table.setText(r, "Client", QStringLiteral("Фирма %1").arg(i));
        table.append(r);
    }
    sim.stop();
    boxes.clear();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window->jvpg_301_DeviceConfig, Qt::Key_F5);
    EXPECT_EQ(child<QTableView>("dbgClientInfo")->model()->rowCount(), 1000);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Четенето на клиентите е прекъснато, преди да е прочетен клиент: ")))
        << boxes[0].toStdString();
}

// The end of an operation leaves the buttons that need rows as the grid says: after
// deleting all items, or all clients, the grid is empty and they stay off.
TEST_F(KA21ItemsWindowTest, ButtonsThatNeedRowsStayOffAfterAnOperationEmptiedTheGrid)
{
    for (qint64 plu = 1; plu <= 3; ++plu)
        device->setItem(plu, "Item");
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openItemsPage(page));
    QTest::mouseClick(child<QPushButton>("btnReadItems"), Qt::LeftButton);
    page->mniAllItems->trigger();
    ASSERT_EQ(page->items().table().rowCount(), 3);
    for (const char* name : {"btnSendItems", "btnDelete", "btnExport", "btnClear"})
        EXPECT_TRUE(child<QPushButton>(name)->isEnabled()) << name;
    QTest::mouseClick(child<QPushButton>("btnDelete"), Qt::LeftButton);
    page->mniAllItems->trigger();
    ASSERT_EQ(page->items().table().rowCount(), 0);
    for (const char* name : {"btnSendItems", "btnDelete", "btnExport", "btnClear"})
        EXPECT_FALSE(child<QPushButton>(name)->isEnabled()) << name;
    EXPECT_TRUE(child<QPushButton>("btnReadItems")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnImport")->isEnabled());

    device->setResponsible("MOL");
    device->addClient({"175074752", "0", "R", "C", "", "", ""});
    tool()->select_Page(QStringLiteral("jvpg_Sub_18_ClientInfo"));
    QTest::mouseClick(child<QPushButton>("btnReadClientInfo"), Qt::LeftButton);
    ASSERT_EQ(child<QTableView>("dbgClientInfo")->model()->rowCount(), 1);
    answer = idYes;
    QTest::mouseClick(child<QPushButton>("btnDelClients"), Qt::LeftButton);
    tool()->findChild<QAction*>(QStringLiteral("mniAllClients"))->trigger();
    ASSERT_EQ(child<QTableView>("dbgClientInfo")->model()->rowCount(), 0);
    for (const char* name : {"btnWriteClientInfo", "btnClearClient", "btnExportClients"})
        EXPECT_FALSE(child<QPushButton>(name)->isEnabled()) << name;
    for (const char* name : {"btnDelClients", "btnReadClientInfo", "btnImportClients"})
        EXPECT_TRUE(child<QPushButton>(name)->isEnabled()) << name;
}

TEST_F(KA21WindowTest, TheRangeDialogTakesOnlyNumbersThatAreNotNegative)
{
    struct Case {
        const char* text;
        bool ok;
    };
    for (const Case& c : {Case{"0", true}, Case{"42", true}, Case{"-1", false}, Case{"abc", false}, Case{"999999999999999", true}})
        EXPECT_EQ(TfmSelect::acceptable(QLatin1String(c.text)), c.ok) << c.text;
    TfmSelect dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.ledFromPLU()->text(), "1");
    EXPECT_FALSE(dialog.rbtn_All()->isVisible());
    dialog.ledFromPLU()->setFocus();
    dialog.ledFromPLU()->setText(QStringLiteral("-5"));
    dialog.ledToPLU()->setFocus(); // leaving "От ПЛУ:" checks it
    EXPECT_EQ(dialog.ledFromPLU()->text(), "");
    EXPECT_TRUE(boxes.contains(QStringLiteral("Въведете положително число")));
    EXPECT_EQ(captions.value(boxes.indexOf(QStringLiteral("Въведете положително число"))), QStringLiteral("Error"));
}

// A number field given a text that is no number refuses it in the words every field uses,
// with the field's caption: a number cell of the items grid typed into, and an emptied
// edit of the range dialog (the dialog's own check, when the edit loses the focus, empties
// any other text that is no number and says so first). The clients grid's one number
// column, "ЕИК вид", takes the leading digit of what is typed and kind 0 for anything
// else. Nothing goes to the register.
TEST_F(KA21ItemsWindowTest, ANumberFieldRefusesATextThatIsNoNumberByItsCaption)
{
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openWithOneRow(page));
    TRecordTable& items = page->items().table();

    struct Cell {
        const char* field;
        const char* typed;
        const char16_t* said;
    };
    const Cell cells[] = {
        {"VAT", "abc", u"Полето \"Дан. група\": \"abc\" не е цяло число."},
        {"Stock", "1.5", u"Полето \"Ст. група\": \"1.5\" не е цяло число."},
        {"PLU", "7a", u"Полето \"ПЛУ\": \"7a\" не е цяло число."},
        {"Departament", "x", u"Полето \"Департамент\": \"x\" не е цяло число."},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.field);
        const QModelIndex cell = items.index(0, items.fieldIndex(QLatin1String(c.field)));
        const QString before = cell.data().toString();
        boxes.clear();
        sim.clearRequests();
        tooltest::typeIntoCell(child<QTableView>("dbg_Articles"), cell, QString::fromUtf8(c.typed));
        EXPECT_EQ(boxes, QStringList{QString::fromUtf16(c.said)});
        EXPECT_EQ(cell.data().toString(), before);
        EXPECT_EQ(sim.requestCount(), 0u);
    }

    const std::pair<const char*, const char16_t*> ranges[] = {
        {"ledFromPLU", u"Полето \"От ПЛУ\": \"\" не е цяло число."},
        {"ledToPLU", u"Полето \"До ПЛУ\": \"\" не е цяло число."},
    };
    for (const auto& [edit, said] : ranges) {
        SCOPED_TRACE(edit);
        boxes.clear();
        sim.clearRequests();
        crgui::typeRange(window.get(), edit, "");
        QTest::mouseClick(child<QPushButton>("btnReadItems"), Qt::LeftButton);
        page->popmItems->hide();
        page->mniRangeItems->trigger();
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_TRUE(boxes.last().endsWith(QString::fromUtf16(said))) << boxes.join(u'|').toStdString();
        EXPECT_EQ(sim.requestCount(), 0u);
    }
}

// The import question carries its own caption; No keeps the grid and opens no file.
TEST_F(KA21ItemsWindowTest, TheImportQuestionHasItsCaptionAndNoKeepsTheGrid)
{
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openItemsPage(page));
    TRecordTable& table = page->items().table();
    TRecordTable::Record r = table.newRecord();
    table.setText(r, "PLU", QStringLiteral("7"));
    table.append(r);
    boxes.clear();
    captions.clear();
    answer = idNo;
    QTest::mouseClick(child<QPushButton>("btnImport"), Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Имортът на данни ще изтрие текущата таблица.")});
    EXPECT_EQ(captions, QStringList{QStringLiteral("Сигурни ли сте?")});
    EXPECT_EQ(table.rowCount(), 1);
}

// An items file in code page 1251 whose letters look like UTF-8 sequences that UTF-8
// does not allow ("н«»" a surrogate, "а„“" an overlong form) imports their names as written.
TEST_F(KA21ItemsWindowTest, AnItemsFileInCodePage1251ThatLooksLikeMalformedUtf8ImportsItsNames)
{
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openItemsPage(page));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("items.csv"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(TSingleByteCodePage::find(1251)->encode(
        QStringLiteral("PLU;Name;VAT;Stock;Price\r\n1;н«»;1;1;0;0;1.00;\r\n2;а„“;1;1;0;0;2.00;\r\n")));
    out.close();
    tooltest::pickFile(window.get(), file);
    QTest::mouseClick(child<QPushButton>("btnImport"), Qt::LeftButton);
    const TRecordTable& table = page->items().table();
    ASSERT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.text(0, "Name"), QStringLiteral("н«»"));
    EXPECT_EQ(table.text(1, "Name"), QStringLiteral("а„“"));
}

TEST_F(KA21WindowTest, TheWindowTakesItsTurnsDuringTheHeaderPageReadingAndRefusesAnotherOperation)
{
    open();
    expectConnectingAndF5ReadingTakeTurns({"90:?", "255:\2046;1;;", "255:\2047;1;;", "62:"}, QStringLiteral("Параметри"));
}

TEST_F(KA21WindowTest, ConnectingAndEachF5ReadTheHeaderPageOnce)
{
    const QList<QByteArray> read{"90:?", "255:\2046;1;;", "255:\2047;1;;", "62:"}; // the header, the footer
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    expectConnectingAndEachF5ReadOnce(read);
}

// The grid shows the rows the read brought and no more: an item read stopped on "Стоп",
// a whole one after it and a client read each leave as many rows in the grid as the
// table holds, every one of them a row read.
TEST_F(KA21ItemsWindowTest, AReadGridShowsOnlyTheRowsRead)
{
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openWithItems(600, page));
    auto* grid = child<QTableView>("dbg_Articles");
    const TRecordTable& items = page->items().table();
    const auto expectOnlyRowsRead = [](QTableView* view, const TRecordTable& table, const char* key) {
        QCoreApplication::processEvents(); // whatever the grid still has to lay out
        EXPECT_EQ(view->verticalHeader()->count(), table.rowCount());
        EXPECT_EQ(view->model()->rowCount(), table.rowCount());
        for (int row = 0; row < table.rowCount(); ++row)
            ASSERT_FALSE(table.text(row, QLatin1String(key)).isEmpty()) << row;
    };

    tooltest::StopClick seen;
    stopWhen(tool()->context().work, child<QPushButton>("btnStopRead"), [this] { return sim.requestCount() >= 50; }, seen);
    QTest::mouseClick(child<QPushButton>("btnReadItems"), Qt::LeftButton);
    page->popmItems->hide();
    page->mniAllItems->trigger();
    ASSERT_TRUE(seen.clicked);
    EXPECT_GT(items.rowCount(), 1);
    EXPECT_LT(items.rowCount(), 600);
    expectOnlyRowsRead(grid, items, "PLU");

    page->mniAllItems->trigger();
    EXPECT_EQ(items.rowCount(), 600);
    expectOnlyRowsRead(grid, items, "PLU");

    for (int i = 1; i <= 300; ++i)
        device->addClient({QByteArray::number(100000000 + i), "0", "R", "C " + QByteArray::number(i), "", "", ""});
    tool()->select_Page(QStringLiteral("jvpg_Sub_18_ClientInfo"));
    auto* clients = dynamic_cast<TKA21ClientsPage*>(tool()->page(QStringLiteral("jvpg_Sub_18_ClientInfo")));
    ASSERT_NE(clients, nullptr);
    ASSERT_EQ(clients->clients().table().rowCount(), 300);
    expectOnlyRowsRead(child<QTableView>("dbgClientInfo"), clients->clients().table(), "EIK");
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5); // again, into the grid shown
    ASSERT_EQ(clients->clients().table().rowCount(), 300);
    expectOnlyRowsRead(child<QTableView>("dbgClientInfo"), clients->clients().table(), "EIK");
}

// The items grid keeps its columns where they stand as the rows of a read come: the
// row numbers beside them take no more room with the first row, the tenth or the hundredth.
TEST_F(KA21ItemsWindowTest, TheColumnTitlesStayInPlaceAsTheReadRowsCome)
{
    TKA21ItemsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openWithItems(120, page));
    expectTheTitlesStayAsRowsCome(child<QTableView>("dbg_Articles"), 120, [this, page] {
        QTest::mouseClick(child<QPushButton>("btnReadItems"), Qt::LeftButton);
        page->popmItems->hide();
        page->mniAllItems->trigger();
    });
}

// A column the technician narrowed by hand keeps its width while prices are typed into
// the grid and rows are added, until a read replaces the rows and fits the columns afresh.
TEST_F(KA21ItemsWindowTest, AColumnSizedByHandKeepsItsWidthUntilAReadReplacesTheRows)
{
    TKA21ItemsPage* items = nullptr;
    ASSERT_NO_FATAL_FAILURE(openWithItems(40, items));
    // The entry "Всички" of the menu of "Прочети..." (the menu's popup would keep the
    // window from being active on the offscreen platform).
    const auto read = [this, items] {
        tool()->context().state.PopActionItems = TKA21Items::Read;
        items->mniAllItems->trigger();
        // The rows laid out, then the grid's scroll bar and width that follow from them.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    read();
    const TRecordTable& table = items->items().table();
    ASSERT_EQ(table.rowCount(), 40);
    auto* grid = child<QTableView>("dbg_Articles");
    const int name = table.fieldIndex(QStringLiteral("Name"));
    const int price = table.fieldIndex(QStringLiteral("Price"));
    const int fitted = grid->columnWidth(name);
    ASSERT_GT(fitted, 40);
    grid->horizontalHeader()->resizeSection(name, 40); // as the technician's drag does
    for (const char* typed : {"2.50", "123456.78"}) {
        ASSERT_NO_FATAL_FAILURE(tooltest::typeIntoCell(grid, grid->model()->index(3, price), QLatin1String(typed)));
        EXPECT_EQ(grid->model()->index(3, price).data().toString(), QLatin1String(typed));
        EXPECT_EQ(grid->columnWidth(name), 40) << typed;
    }
    EXPECT_GE(grid->columnWidth(price), grid->sizeHintForIndex(grid->model()->index(3, price)).width());
    QTest::keyClick(grid, Qt::Key_Insert); // a row added, a long name typed into it
    ASSERT_EQ(table.rowCount(), 41);
    ASSERT_NO_FATAL_FAILURE(
        tooltest::typeIntoCell(grid, grid->model()->index(40, name), QStringLiteral("Chocolate bonbons 200")));
    EXPECT_EQ(grid->columnWidth(name), 40);
    read();
    EXPECT_EQ(grid->columnWidth(name), fitted);
}

namespace {

class KA21WorkAtSize : public KA21ItemsWindowTest, public ::testing::WithParamInterface<QSize> {};

} // namespace

// The item read started from "Прочети..." and its menu: the page stays put while the rows
// come, and the focus is back on the button after them.
TEST_P(KA21WorkAtSize, TheItemReadLeavesThePageWhereItStoodAndTheFocusOnItsButton)
{
    TKA21ItemsPage* items = nullptr;
    ASSERT_NO_FATAL_FAILURE(openWithItems(40, items));
    window->resize(GetParam());
    QCoreApplication::processEvents();
    expectClickKeepsThePageAndTheFocus(child<QPushButton>("btnReadItems"), [items] {
        items->popmItems->hide();
        items->mniAllItems->trigger();
    });
    EXPECT_EQ(items->items().table().rowCount(), 40);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KA21WorkAtSize, ::testing::Values(QSize(1000, 700), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// A node clicked with the mouse while a page is read is refused: the tree shows the page
// being read, its node the current and the only selected one, during the reading and
// after it; so too for a page opened by a click on its node, whose reading starts with
// that node shown.
TEST_F(KA21SeededWindowTest, ANodeClickedDuringAReadingLeavesTheTreeOnThePageRead)
{
    struct Case {
        const char* what;
        std::function<void()> prepare, start;
        const char16_t* other;
    };
    data->setJournal(200, 10);
    open([](Tdm& dm) { dm.settings().Tallion.autoRefresh_ClicheTab = true; });
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    const Case cases[] = {
        {"F5 on the header page",
         [this] {
             tool()->show_Page(QStringLiteral("jvpg_Sub_01_Clishe"));
             clickPageTree();
         },
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); }, u"Параметри"},
        {"the header page's node clicked", [this] { tool()->show_Page(QStringLiteral("jvpg_Sub_02_Vats")); },
         [this] { clickPageNode(QStringLiteral("Дата и клише")); }, u"Параметри"},
        {"the journal read",
         [this] {
             tool()->show_Page(QStringLiteral("jvpg_Sub_11_KLEN"));
             journalByNumber(1, 200);
         },
         [this] { QTest::mouseClick(child<QPushButton>("btnGetKLENnew"), Qt::LeftButton); }, u"Артикули"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.prepare());
        expectANodeClickedDuringAReadingKeepsThePageNode(c.start, QString::fromUtf16(c.other));
    }
}

// "Дата и клише" shares its page with "Инициализация": clicked, it stays the tree's node
// through an F5 of its page, and the tree is not touched.
TEST_F(KA21SeededWindowTest, TheClickedNodeOfASharedPageStaysThroughF5)
{
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    expectF5KeepsTheClickedNode(QStringLiteral("Дата и клише"));
}
