// The X-series tool in the main window: embedded for its models with their layout,
// refreshed on F5, a picture of every page.
#include "tests/sim/SimXSettingsSide.h"
#include "tests/tools/cash_register/gui/RangeDialogAnswer.h"
#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"
#include "tools/cash_register/gui/TfmNumbers.h"
#include "tools/cash_register/kb32/gui/TKB32ClientsPage.h"
#include "tools/cash_register/kb32/gui/TKB32ItemsPage.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QCoreApplication>
#include <QDir>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

using namespace kb32gui;

namespace {

// Checks the tool's state right after connecting: its parent, its first page and the controls that
// depend on the model. The KC-45X test below mirrors several of these checks with opposite
// results: there the paper cutting choice is enabled, grpECRsComms is hidden and three print
// widths are listed instead of one.
TEST_F(KB32WindowTest, AnXSeriesRegisterGetsTheToolWithItsLayout)
{
    connectTo("KB-32X");
    ASSERT_EQ(dm->settings().Model, dm_KB32X);
    ASSERT_NE(tool(), nullptr);
    EXPECT_EQ(tool()->parentWidget(), window->jvpg_301_DeviceConfig);
    EXPECT_EQ(tool()->MaxProgrammableKeys(), 36);
    EXPECT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_Sub_01_Clishe"));
    auto* widths = child<QComboBox>("cbx_PrintColumns_X");
    EXPECT_EQ(widths->count(), 1);
    EXPECT_EQ(widths->currentText(), QStringLiteral("Максимум 42 символа"));
    EXPECT_FALSE(child<QWidget>("cbxPaperCuttingType")->isEnabled());
    // isHidden tells whether the widget itself was hidden, not whether it is on screen, so these
    // checks also hold for widgets on pages that are not the current one.
    EXPECT_FALSE(child<QWidget>("grpECRsComms")->isHidden());
    EXPECT_TRUE(child<QWidget>("grpFPsComms")->isHidden());
    EXPECT_TRUE(child<QWidget>("grbx_SIMCards_GrC")->isHidden());
    EXPECT_TRUE(child<QWidget>("btn_KVX_Config")->isHidden());
    EXPECT_EQ(child<QStackedWidget>("jvpl_Root_KB32")->count(), 29);
    // The node is found although the text is given in lower case, and a lookup without a tree
    // gives null, so callers have to be ready for a null node.
    EXPECT_NE(tool()->GetNodeByText(child<QTreeWidget>("jvtvMain_KB32"), QStringLiteral("клиенти"), true), nullptr);
    EXPECT_EQ(tool()->GetNodeByText(nullptr, QStringLiteral("Клиенти"), true), nullptr);

    // The read buttons follow the settings record's choice.
    TTilset_GlobalSettings settings = dm->settings();
    // The flag goes through both values, so a tool that could only show the buttons, or only hide
    // them, would fail one of the passes. The record is a local copy; the change reaches the tool
    // through apply_Settings.
    for (const bool shown : {false, true}) {
        settings.Tallion.x_useButtonsForReading = shown;
        tool()->apply_Settings(settings);
        for (const char* name : {"btnReadClishe", "btnReadDept", "btnReadPPad", "bbtnReadOper"})
            EXPECT_EQ(child<QWidget>(name)->isHidden(), !shown) << name;
    }
}

TEST_F(KB32WindowTest, TheReadButtonsCarryTheirPagesCaptions)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    // Captions are compared exactly, blanks included: four of them end in a space while that of
    // btnReadVATs does not. Trimming a caption in the form breaks this test.
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {
        {"btnReadClishe", "Прочети клише"}, {"btnReadFormat", "Прочети настройки"},
        {"bbtnReadOper", "Прочети "},       {"bbtnReadPayment", "Прочети "},
        {"btnReadStock", "Прочети "},       {"btnReadClientInfo", "Прочети "},
        {"btnReadVATs", "Прочети"},
    };
    for (const auto& b : buttons)
        EXPECT_EQ(child<QPushButton>(b.name)->text(), QString::fromUtf8(b.caption)) << b.name;
}

TEST_F(KB32WindowTest, AnXSeriesPrinterShowsTheEmptyPageForKeysAndClientsAlsoOnF5)
{
    connectTo("KC-45X");
    ASSERT_EQ(dm->settings().Model, dm_KC45X);
    ASSERT_NE(tool(), nullptr);
    EXPECT_EQ(tool()->MaxProgrammableKeys(), 0);
    EXPECT_EQ(child<QComboBox>("cbx_PrintColumns_X")->count(), 3);
    // Three widths are offered but none is picked, unlike the KB-32X, whose one entry is already
    // the current text.
    EXPECT_EQ(child<QComboBox>("cbx_PrintColumns_X")->currentIndex(), -1);
    EXPECT_TRUE(child<QWidget>("cbxPaperCuttingType")->isEnabled());
    EXPECT_TRUE(child<QWidget>("grpECRsComms")->isHidden());
    // Each page is asked for, asked for again while the empty page is showing, and then refreshed.
    // The empty page must survive all three, so neither a repeated request nor F5 may bring the
    // real page back.
    for (const char* page : {"jvpg_Sub_16_Keys", "jvpg_Sub_27_Clients", "jvpg_Sub_05_ServiceInfo"}) {
        tool()->showPage(QLatin1String(page));
        EXPECT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_None")) << page;
        tool()->showPage(QLatin1String(page));
        sim.clearRequests();
        QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
        EXPECT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_None")) << page;
    }
    // The "Пинпад" node shows the empty page.
    auto* tree = child<QTreeWidget>("jvtvMain_KB32");
    // Here the page is reached by changing the tree's current node rather than by showPage, so the
    // tree's own path to the empty page is covered too.
    tree->setCurrentItem(tool()->GetNodeByText(tree, QStringLiteral("Пинпад"), true));
    EXPECT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_None"));
}

TEST_F(KB32WindowTest, SavesAScreenshotOfEveryPage)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto* pages = child<QStackedWidget>("jvpl_Root_KB32");
    // The blocker holds back the stack's currentChanged signal while setCurrentIndex still
    // switches the page. It lasts to the end of the test, so the whole loop runs without a
    // refresh.
    const QSignalBlocker noRefresh(pages); // the service pages would give way to the empty page
    for (int i = 0; i < pages->count(); ++i) {
        const QString name = pages->widget(i)->objectName();
        pages->setCurrentIndex(i);
        // Pending layout and paint events are handled first, so the picture is of the page just
        // switched to.
        QCoreApplication::processEvents();
        // The index is padded to two digits, so page 3 gives a name starting with kb32_03_ and the
        // files sort in the order of the stack.
        const QString file = folder + QStringLiteral("kb32_%1_%2.png").arg(i, 2, 10, QLatin1Char('0')).arg(name);
        EXPECT_TRUE(tool()->grab().save(file)) << file.toStdString();
    }
}

} // namespace

namespace {

TEST_F(KB32WindowTest, TheItemsPageReadsIntoTheGridWithProgressAndStopsOnStop)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    // 3000 items leave plenty of the run ahead when Stop is pressed at about the hundredth, so a
    // run that ignored the button would show up as a full grid.
    for (int plu = 1; plu <= 3000; ++plu) {
        sim::SimItem item;
        item.name = "Item " + QByteArray::number(plu);
        device->setItem(plu, item);
    }
    auto* tree = child<QTreeWidget>("jvtvMain_KB32");
    tree->setCurrentItem(tool()->GetNodeByText(tree, QStringLiteral("Артикули"), true));
    ASSERT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_Sub__Root_03_Items"));
    auto* grid = child<QTableView>("dbg_Articles");
    auto* gauge = child<QProgressBar>("gProgress");
    auto* stop = child<QPushButton>("bbtnStopRead");
    auto* read = child<QPushButton>("bbtnReadItems");

    // Stop pressed once a hundred items are in; the run sees it at its next step.
    bool pressed = false;
    bool stopEnabled = false, treeEnabled = true, readEnabled = true;
    // The slot runs in the middle of the read, while trigger() below has not yet returned. It
    // skips the steps below 100, then notes the state of the controls and clicks Stop once; the
    // pressed flag makes later steps return early. The states are kept in locals and checked after
    // the run, since by then the controls have changed back.
    QObject::connect(&tool()->work(), &TLongWork::progress, tool(), [&](int done, int) {
        if (done < 100 || pressed)
            return;
        pressed = true;
        stopEnabled = stop->isEnabled();
        treeEnabled = tree->isEnabled();
        readEnabled = read->isEnabled();
        QTest::mouseClick(stop, Qt::LeftButton);
    });
    QTest::mouseClick(read, Qt::LeftButton);
    auto* menu = tool()->findChild<QMenu*>(QStringLiteral("pmItems"));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(tool()->findChild<QAction*>(QStringLiteral("mniSelectedItems"))->isVisible());
    // The click on the read button opened this menu. It is hidden and the action triggered
    // directly; trigger() comes back once the read has ended, so the checks can follow without
    // waiting.
    menu->hide();
    tool()->findChild<QAction*>(QStringLiteral("mniAllItems"))->trigger();

    ASSERT_TRUE(pressed);
    EXPECT_TRUE(stopEnabled);
    EXPECT_FALSE(treeEnabled);
    EXPECT_FALSE(readEnabled);
    // The count is a range because the run may take in more rows between the click and the step
    // that notices it. At least 100 rows shows that what was read is kept, fewer than 3000 that
    // the run was cut short.
    const int rows = grid->model()->rowCount();
    EXPECT_GE(rows, 100);
    EXPECT_LT(rows, 3000);
    // The gauge's maximum is the full number of items, not the number read, and its value stays at
    // the rows that reached the grid.
    EXPECT_EQ(gauge->maximum(), 3000);
    EXPECT_EQ(gauge->value(), rows);
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QStringLiteral("1"));
    // Everything back on after the run, the stop button off.
    EXPECT_TRUE(tree->isEnabled());
    EXPECT_TRUE(read->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_FALSE(tool()->Working);
}

TEST_F(KB32WindowTest, F5OnTheClientsPageReadsTheClientsAndThePersonResponsible)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    device->setClient(2, sim::SimClient{"Firma", "0", "121212121", "", "", "", ""});
    device->setVariable("Seller", "Ivan");
    // With the flag off, showing the page must leave the grid empty. The one row found later can
    // then come from F5 alone, and not from entering the page.
    tool()->autoRefresh.autoRefresh_ClientInfoTab = false;
    tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    EXPECT_EQ(child<QTableView>("dbgClientInfo")->model()->rowCount(), 0); // its auto-refresh flag is off
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    EXPECT_EQ(child<QTableView>("dbgClientInfo")->model()->rowCount(), 1);
    EXPECT_EQ(child<QLineEdit>("edMOL")->text(), QStringLiteral("Ivan"));
    // After the read the controls must be back at rest: the progress hidden, the stop box disabled
    // and writing allowed again.
    EXPECT_TRUE(child<QWidget>("gClientsProgress")->isHidden());
    EXPECT_FALSE(child<QWidget>("chbx_StopClients")->isEnabled());
    EXPECT_TRUE(child<QWidget>("btnWriteClientInfo")->isEnabled());
}

} // namespace

namespace {

TEST_F(KB32WindowTest, WithServiceFirmwareTheRefreshTalksToNothingAndEveryPageStays)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    // The firmware is switched after the connection, so the tool has to learn of it from the
    // device when a page is shown or refreshed. The client stored next makes the empty grid at the
    // end meaningful: there was something to read.
    device->setServiceFirmware(true);
    device->setClient(2, sim::SimClient{"Firma", "0", "121212121", "", "", "", ""});
    for (const char* page : {"jvpg_Sub_27_Clients", "jvpg_Sub_05_ServiceInfo", "jvpg_Sub_06_Fiscalization"}) {
        // Cleared before the page is shown, so the requests checked below cover both the showing
        // and the F5 of this page, and none from the page before.
        sim.clearRequests();
        tool()->showPage(QLatin1String(page));
        QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
        EXPECT_EQ(tool()->currentPageName(), QLatin1String(page));
        for (const QByteArray& r : requests())
            EXPECT_TRUE(r.startsWith("90:")) << r.toStdString(); // only the firmware question
    }
    EXPECT_EQ(child<QTableView>("dbgClientInfo")->model()->rowCount(), 0);
}

} // namespace

namespace {

TEST_F(KB32WindowTest, EnteringTheKindColumnOpensItsListAndAPickedEntryStoresItsDigit)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    tool()->showPage(QStringLiteral("jvpg_Sub_27_Clients"));
    TRecordTable& table = tool()->clientsPage().clients().fdmt_ClientInfo();
    TRecordTable::Record r = table.newRecord();
    table.setText(r, QStringLiteral("ID"), QStringLiteral("1"));
    table.append(r);
    auto* grid = child<QTableView>("dbgClientInfo");
    const int kind = table.fieldIndex(QStringLiteral("EIK_Type"));
    // The current cell is first set elsewhere in the row, so the next call is a real move into the
    // kind column, and it is that move which opens the list.
    grid->setCurrentIndex(table.index(0, 0));
    grid->setCurrentIndex(table.index(0, kind));
    // The list is looked up among the grid's children because the cell editor exists just while
    // the cell is being edited.
    auto* list = grid->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(2); // "2 - Личен номер"
    grid->setCurrentIndex(table.index(0, 0)); // leaving the cell stores the pick
    EXPECT_EQ(table.text(0, kind), QStringLiteral("2"));
    // A value out of range is not refused: setData returns true, and the 7 is stored as 0.
    EXPECT_TRUE(table.setData(table.index(0, kind), QStringLiteral("7"), Qt::EditRole));
    EXPECT_EQ(table.text(0, kind), QStringLiteral("0")); // a digit outside 0..3 is kind 0
}

// A number field given a text that is no number refuses it in the words every field uses,
// with the field's caption: a cell of the items or clients grid typed into, the range
// dialog's numbers (a number past the 32-bit item numbers the reads count in is refused
// by its bounds) and the journal's document numbers. Nothing goes to the register.
TEST_F(KB32WindowTest, ANumberFieldRefusesATextThatIsNoNumberByItsCaption)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    TRecordTable& items = tool()->itemsPage().items().fdmt_Articles();
    TRecordTable& clients = tool()->clientsPage().clients().fdmt_ClientInfo();

    struct Cell {
        const char* page;
        const char* grid;
        TRecordTable* table;
        const char* key; // the field that numbers the grid's one row
        const char* field;
        const char* typed;
        const char16_t* said;
    };
    // Each row gives the page, grid and table, the key that numbers the row, the field typed into
    // and the full message. Messages quote the column's caption, not the field name: VAT appears
    // as "Дан. група" and Dept as "Деп.".
    const Cell cells[] = {
        {"jvpg_Sub__Root_03_Items", "dbg_Articles", &items, "PLU", "VAT", "abc", u"Полето \"Дан. група\": \"abc\" не е цяло число."},
        {"jvpg_Sub__Root_03_Items", "dbg_Articles", &items, "PLU", "Dept", "2x", u"Полето \"Деп.\": \"2x\" не е цяло число."},
        {"jvpg_Sub_27_Clients", "dbgClientInfo", &clients, "ID", "ID", "x", u"Полето \"Номер\": \"x\" не е цяло число."},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.field);
        tool()->showPage(QLatin1String(c.page)); // a page shown anew starts with an empty grid
        // The first two cases share a page, so a row may already be there. Adding one to an empty
        // table alone keeps a single row, and row 0 is the cell that gets typed into.
        if (c.table->rowCount() == 0) {
            TRecordTable::Record r = c.table->newRecord();
            c.table->setText(r, QLatin1String(c.key), QStringLiteral("1"));
            c.table->append(r);
        }
        const QModelIndex cell = c.table->index(0, c.table->fieldIndex(QLatin1String(c.field)));
        // The cell's text before typing is kept, since a refused entry must leave the old value in
        // place rather than blank or the typed text.
        const QString before = cell.data().toString();
        // Boxes and requests are cleared after the page has been shown and the row prepared, so
        // what is counted below comes from the typing.
        boxes.clear();
        sim.clearRequests();
        tooltest::typeIntoCell(child<QTableView>(c.grid), cell, QString::fromUtf8(c.typed));
        EXPECT_EQ(boxes, QStringList{QString::fromUtf16(c.said)});
        EXPECT_EQ(cell.data().toString(), before);
        EXPECT_EQ(sim.requestCount(), 0u);
    }

    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    for (const char* edit : {"ledFromPLU", "ledToPLU"}) {
        SCOPED_TRACE(edit);
        boxes.clear();
        sim.clearRequests();
        // 3000000000 is a proper whole number, but it is above 2147483647, the largest signed
        // 32-bit value. It therefore has to fail on the bounds, with the message that names them,
        // and not as text that is no number. The answer is set up before the action is triggered,
        // because the range dialog opens during that call.
        crgui::typeRange(window.get(), edit, "3000000000");
        QTest::mouseClick(child<QPushButton>("bbtnReadItems"), Qt::LeftButton);
        tool()->itemsPage().pmItems->hide();
        tool()->itemsPage().mniRangeItems->trigger();
        // An ASSERT, as the next check reads boxes[0], which must not be touched when the list is
        // empty.
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        const QString field = QLatin1String(edit) == QLatin1String("ledFromPLU") ? QStringLiteral("От ПЛУ") : QStringLiteral("До ПЛУ");
        EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("Полето \"%1\": 3000000000 е извън границите от 0 до 2147483647.").arg(field)))
            << boxes[0].toStdString();
        EXPECT_EQ(sim.requestCount(), 0u);
    }

    tool()->showPage(QStringLiteral("jvpg_Sub_11_KLEN"));
    child<QCheckBox>("chbxKLrangeBynum")->setChecked(true);
    auto* from = child<QLineEdit>("edKLfromNo");
    from->setFocus();
    // Selecting everything makes the typed text replace what the field held, so the message quotes
    // exactly "1a".
    from->selectAll();
    QTest::keyClicks(from, QStringLiteral("1a"));
    boxes.clear();
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("bbtnGetKLEN"), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("Полето \"От документ номер\": \"1a\" не е цяло число."))) << boxes[0].toStdString();
    EXPECT_EQ(sim.requestCount(), 0u);
}

// A price typed into the items grid is read as every typed amount.
TEST_F(KB32WindowTest, APriceTypedInTheGridIsReadAsDigitsWithAPointOrAComma)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    TRecordTable& table = tool()->itemsPage().items().fdmt_Articles();
    TRecordTable::Record r = table.newRecord();
    table.setText(r, QStringLiteral("PLU"), QStringLiteral("1"));
    table.append(r);
    // The row appended above gives the shared check a Price cell to type into; the index is looked
    // up by field name, so it does not depend on the order of the columns.
    expectMoneyCellReadsTypedAmounts(child<QTableView>("dbg_Articles"),
                                     table.index(0, table.fieldIndex(QStringLiteral("Price"))));
}

// The stock quantity pop-up reads what is typed as every typed amount: "." or ",",
// digits only, the column's three decimals. What is refused goes nowhere, and the grid
// shows only what the device was told.
TEST_F(KB32WindowTest, TheQuantityPopUpSendsOnlyAnAmountTypedAsDigits)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
    sim::SimItem item;
    item.name = "Item";
    // The device and the grid's row start from the same stock, 10, so the sums expected in the
    // cases hold for both.
    item.stockQty = "10.000";
    device->setItem(5, item);
    TRecordTable& table = tool()->itemsPage().items().fdmt_Articles();
    TRecordTable::Record r = table.newRecord();
    table.setText(r, QStringLiteral("PLU"), QStringLiteral("5"));
    table.setText(r, QStringLiteral("StockQty"), QStringLiteral("10"));
    table.append(r);
    auto* change = child<QPushButton>("btnChangeQTY");
    // A click on a disabled button does nothing: the pop-up would not open and the case would fail
    // later, at the typed flag, with a less telling message.
    ASSERT_TRUE(change->isEnabled());

    struct Case {
        const char* typed;
        const char* sent; // the request of command 107; none when refused
        const char* grid; // the stock quantity the grid shows after
        const char16_t* said; // a part of the alert when refused
    };
    // The cases build on one another, so their order matters. The typed amount is a change, not a
    // new total: 10 + 2.5 gives 12.500, then - 1.25 gives 11.250, then + 3 gives 14.250, where
    // every refused entry leaves it. "inf", "nan" and "1e300" are texts that common number parsers
    // accept, so they show that digits are demanded; "0.0001" is a number but has four decimals.
    const Case cases[] = {
        {"2,5", "107:A\t5\t2.500\t", "12.500", nullptr},
        {"-1.25", "107:A\t5\t-1.250\t", "11.250", nullptr},
        {"3", "107:A\t5\t3.000\t", "14.250", nullptr},
        {"inf", nullptr, "14.250", u"не е число"},
        {"nan", nullptr, "14.250", u"не е число"},
        {"1e300", nullptr, "14.250", u"не е число"},
        {"1,000.5", nullptr, "14.250", u"не е число"},
        {"0.0001", nullptr, "14.250", u"приема до 3 знака след десетичния знак"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        bool typed = false;
        // The click on the button further down does not return while the modal pop-up is open, so
        // the typing is queued first and runs inside the pop-up's event loop. The locals captured
        // by reference are still alive then.
        QTimer::singleShot(0, window.get(), [&] {
            auto* numbers = qobject_cast<TfmNumbers*>(QApplication::activeModalWidget());
            ASSERT_NE(numbers, nullptr);
            numbers->ed_Main()->selectAll();
            QTest::keyClicks(numbers->ed_Main(), QString::fromUtf8(c.typed));
            // An ASSERT that fails in the lambda leaves the lambda alone. This flag lets the test
            // itself stop when the pop-up was not there to type into.
            typed = true;
            QTest::mouseClick(numbers->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        sim.clearRequests();
        boxes.clear();
        QTest::mouseClick(change, Qt::LeftButton);
        ASSERT_TRUE(typed);
        const QList<QByteArray> sent = requestsStartingWith("107:");
        // The whole list is compared, so a change must be sent exactly once, with a point and
        // three decimals whatever was typed, and a refused one not at all.
        EXPECT_EQ(sent, c.sent ? QList<QByteArray>{QByteArray(c.sent)} : QList<QByteArray>{});
        EXPECT_EQ(table.text(0, QStringLiteral("StockQty")), QLatin1String(c.grid));
        if (c.said) {
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(boxes[0].contains(QString::fromUtf16(c.said))) << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        }
    }
}

} // namespace

namespace {

// The simulator's own TAB-framed devices as tilset-sim serves them: connecting, and
// a visit to a page through the tree, show no alert. The plain device (no --device)
// answers the clock the tool reads on connecting; the X-series device (--device
// xseries) answers the counters of each operator that "Оператори" reads.
TEST_F(KB32WindowTest, TheSimulatorsOwnDevicesConnectAndReadWithoutAnAlert)
{
    const struct {
        const char* device;
        const char* node; // the tree node clicked after connecting, or none
        std::uint16_t cmd; // a command the visit sends
        int count; // at least this often
    } cases[] = {
        {"plain", nullptr, 62, 1},
        {"xseries", "Оператори", 112, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Each case starts its own connection, so whatever is still running is shut down first,
        // and then the boxes and requests are cleared.
        shutDown();
        boxes.clear();
        sim.clearRequests();
        std::unique_ptr<sim::SimXSettingsSide> settings;
        sim.setFormat(sim::PacketFormat::Type2);
        // The plain case creates neither the variables side nor the settings side, so the
        // simulator answers by itself.
        if (QByteArray(c.device) == "xseries") {
            device = std::make_unique<sim::SimVariablesSide>(sim, "KB-32X");
            settings = std::make_unique<sim::SimXSettingsSide>(*device);
        }
        ASSERT_NO_FATAL_FAILURE(startTcp());
        ASSERT_NO_FATAL_FAILURE(open());
        connectDevice();
        ASSERT_NE(tool(), nullptr);
        if (c.node) {
            auto* tree = child<QTreeWidget>("jvtvMain_KB32");
            QTreeWidgetItem* node = tool()->GetNodeByText(tree, QString::fromUtf8(c.node), true);
            ASSERT_NE(node, nullptr);
            // A node scrolled out of view has no place in the viewport to click on, so it is
            // brought into view before its rectangle is taken.
            tree->scrollToItem(node);
            // With a node to visit, the count starts here and leaves out the requests of
            // connecting. The plain case has no node and skips this, so its clock request, command
            // 62, is counted from connecting.
            sim.clearRequests();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
            QCoreApplication::processEvents();
        }
        int sent = 0;
        // A request the simulator did not accept does not count, so a page that sends the command
        // in a form the device rejects fails the check below.
        for (const sim::SimRequest& r : sim.requests())
            sent += r.accepted && r.cmd == c.cmd ? 1 : 0;
        EXPECT_GE(sent, c.count);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
        shutDown();
        // The settings side was built on *device, so it goes first, and both go after the
        // shutdown, when the window no longer talks to them.
        settings.reset();
        device.reset();
    }
}

// The requests that read the header page: the model, the header and footer lines, the clock.
QList<QByteArray> headerPageRead()
{
    // The list holds 22 requests: the model, ten header lines, ten footer lines and the clock. A
    // line's request carries its number from 0 and an empty value, so the first one is 255:Header,
    // a tab, 0 and two more tabs.
    QList<QByteArray> read{"90:?\t"};
    for (const char* part : {"Header", "Footer"})
        for (int line = 0; line < 10; ++line)
            read << "255:" + QByteArray(part) + '\t' + QByteArray::number(line) + "\t\t";
    read << "62:";
    return read;
}

TEST_F(KB32WindowTest, TheWindowTakesItsTurnsDuringTheHeaderPageReadingAndRefusesAnotherOperation)
{
    // connectTo is not used here: the window is opened but left unconnected, because connecting is
    // itself part of what the shared check goes through.
    device = std::make_unique<sim::SimVariablesSide>(sim, "KB-32X");
    ASSERT_NO_FATAL_FAILURE(startTcp());
    ASSERT_NO_FATAL_FAILURE(open());
    expectConnectingAndF5ReadingTakeTurns(headerPageRead(), QStringLiteral("Параметри"));
}

TEST_F(KB32WindowTest, ConnectingAndEachF5ReadTheHeaderPageOnce)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    // The same list serves for connecting and for F5, so a change to what the header page reads
    // has to be made in headerPageRead.
    expectConnectingAndEachF5ReadOnce(headerPageRead());
}

// "Дата и клише" shares its page with "Инициализация": clicked, it stays the tree's node
// through an F5 of its page, and the tree is not touched.
TEST_F(KB32WindowTest, TheClickedNodeOfASharedPageStaysThroughF5)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    expectF5KeepsTheClickedNode(QStringLiteral("Дата и клише"));
}

// "Фискализация" shows the empty page in place of its own (the page "Пинпад" shows):
// clicked, it stays the tree's node, and Down goes on to the node below it.
TEST_F(KB32WindowTest, ANodeShowingTheEmptyPageStaysAndDownGoesToTheNodeBelow)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    // Keyboard focus belongs to the active window, so the focus check below would be unreliable if
    // the window had not become active first.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTreeWidget* tree = tool()->tree();
    // Gives an empty text when the tree has no current node, so a lost node shows up as a failed
    // comparison rather than a null pointer being followed.
    const auto current = [tree] { return tree->currentItem() ? tree->currentItem()->text(0).toStdString() : ""; };
    // Another node is clicked first, so the click on "Фискализация" is a real change of node and
    // not a click on the one already current.
    ASSERT_NO_FATAL_FAILURE(clickPageNode(QStringLiteral("Формат на бона")));
    ASSERT_NO_FATAL_FAILURE(clickPageNode(QStringLiteral("Фискализация")));
    ASSERT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_None"));
    ASSERT_EQ(QApplication::focusWidget(), tree);
    EXPECT_EQ(current(), "Фискализация");
    // A tree keeps its current node and its selection separately, so both are checked: one node
    // selected, and the same one that is current.
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{tree->currentItem()});
    // Down moves from the current node. If showing the empty page had moved the tree to "Пинпад",
    // which shows that page too, the key would lead to a different neighbour.
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(current(), "Приключване на деня и отчети");
    EXPECT_EQ(tool()->currentPageName().toStdString(), "jvpg_Sub_07_EndOfDay");
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{tree->currentItem()});
}

} // namespace
