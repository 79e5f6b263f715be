// The settings, report, journal, fiscalisation, cash and logo pages in the main window:
// each reader's page filled from the simulated register after F5, the journal read as
// it arrives and stopped, fiscalisation refused by default, and a picture of each page
// filled.
#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "support/TFDMisc.h"
#include "shell/TTilset_GlobalSettings.h"
#include "tests/tools/cash_register/gui/KA21WindowRig.h"
#include "tests/tools/cash_register/gui/RangeDialogAnswer.h"
#include "tools/cash_register/ka21/TKA21PageTable.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"
#include "tools/cash_register/ka21/gui/TKA21CashPage.h"
#include "tools/cash_register/ka21/gui/TKA21ClientsPage.h"
#include "tools/cash_register/ka21/gui/TKA21EndOfDayPage.h"
#include "tools/cash_register/ka21/gui/TKA21FiscalPage.h"
#include "tools/cash_register/ka21/gui/TKA21FiscalReportsPage.h"
#include "tools/cash_register/ka21/gui/TKA21InfoPage.h"
#include "tools/cash_register/ka21/gui/TKA21IntervalPage.h"
#include "tools/cash_register/ka21/gui/TKA21InvoicesPage.h"
#include "tools/cash_register/ka21/gui/TKA21ItemsPage.h"
#include "tools/cash_register/ka21/gui/TKA21JournalPage.h"
#include "tools/cash_register/ka21/gui/TKA21LogoPage.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"
#include "tools/cash_register/ka21/gui/TKA21PanicPage.h"
#include "tools/cash_register/ka21/gui/TKA21ReportsPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringEncoder>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <map>
#include <optional>

using namespace ka21gui;

namespace {

class KA21PagesWindow : public KA21SeededWindowTest {
protected:
    void SetUp() override
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
    }
    // Shows a page without its page change (which would ask for service firmware).
    void showPage(const char* name)
    {
        tool()->jvpl_Root_KA21->blockSignals(true);
        tool()->show_Page(QLatin1String(name));
        tool()->jvpl_Root_KA21->blockSignals(false);
        QCoreApplication::processEvents();
    }
    void f5()
    {
        sim.clearRequests();
        QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    }
    // The journal of documents from..to read by their numbers on "КЛЕН" ("btnGetKLENnew").
    void readJournalByNumbers(int from, int to)
    {
        showPage("jvpg_Sub_11_KLEN");
        journalByNumber(from, to);
        QTest::mouseClick(child<QPushButton>("btnGetKLENnew"), Qt::LeftButton);
    }
    void picture(const char* name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("ka21_filled_%1.png").arg(QLatin1String(name));
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    }
    QString text(const char* name) const
    {
        if (auto* e = child<QLineEdit>(name))
            return e->text();
        return {};
    }
    QString cell(const char* grid, int row, int column) const
    {
        auto* g = child<QTableWidget>(grid);
        return g && g->item(row, column) ? g->item(row, column)->text() : QString();
    }
};

} // namespace

TEST_F(KA21PagesWindow, EveryReaderFillsItsPageOnF5)
{
    struct Case {
        const char* page;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"jvpg_Sub_01_Clishe", [this] { EXPECT_EQ(cell("dbgHeader", 0, 1), QStringLiteral("ФИРМА ЕООД ред 1")); }},
        {"jvpg_Sub_02_Vats",
         [this] {
             EXPECT_EQ(text("edVAT_1"), QStringLiteral("20.00"));
             EXPECT_EQ(child<QComboBox>("cbxVAT2")->currentIndex(), 1);
             EXPECT_FALSE(child<QLineEdit>("edVAT_3")->isEnabled());
         }},
        {"jvpg_Sub_03_Params",
         [this] {
             EXPECT_EQ(text("ledLogical"), QStringLiteral("1"));
             EXPECT_TRUE(child<QCheckBox>("chbxZconnectKasa")->isChecked());
         }},
        {"jvpg_Sub_04_ReceiptFormat",
         [this] { EXPECT_EQ(child<QComboBox>("cbxPrintContrast")->currentText(), QStringLiteral("12")); }},
        {"jvpg_Sub_22_StockGrp", [this] { EXPECT_EQ(cell("dbgStock", 8, 1), QStringLiteral("Група 9")); }},
        {"jvpg_Sub_12_Departments", [this] { EXPECT_EQ(cell("dbgDepartment", 0, 2), QStringLiteral("1.50")); }},
        {"jvpg_Sub_13_Payments", [this] { EXPECT_EQ(cell("dbgPaymentNew", 2, 4), QStringLiteral("7")); }},
        {"jvpg_Sub_14_Currency", [this] { EXPECT_EQ(text("ledExchangeRate"), QStringLiteral("1.95583")); }},
        {"jvpg_Sub_15_Operators",
         [this] {
             EXPECT_EQ(cell("dbgOperators", 1, 1), QStringLiteral("Мария"));
             // The password column shows stars.
             auto* g = child<QTableWidget>("dbgOperators");
             EXPECT_EQ(static_cast<QStyledItemDelegate*>(g->itemDelegateForColumn(2))->displayText(QStringLiteral("2222"), QLocale()), QStringLiteral("****"));
         }},
        {"jvpg_Sub_16_Keys", [this] { EXPECT_EQ(cell("dbgDKeys", 7, 1), QStringLiteral("108")); }},
        {"jvpg_Sub_17_Corrections", [this] { EXPECT_EQ(text("ledDiscountValue"), QStringLiteral("10.00")); }},
        {"jvpg_Sub_19_CashINOUT", [this] { EXPECT_EQ(child<QLabel>("lbCashSum")->text(), QStringLiteral("1500.00")); }},
        {"jvpg_Sub_20_Invoices", [this] { EXPECT_EQ(text("ledInvoiceCurrent"), QStringLiteral("17")); }},
    };
    for (const Case& c : cases) {
        showPage(c.page);
        f5();
        SCOPED_TRACE(c.page);
        EXPECT_GT(sim.requests().size(), 1u);
        c.check();
        picture(c.page);
    }
}

// The three pages of service firmware read from their read buttons.
TEST_F(KA21PagesWindow, ServicePagesReadFromTheirButtons)
{
    tool()->set_useButtonsForReading(true);
    showPage("jvpg_Sub_06_Fiscalization");
    QTest::mouseClick(child<QPushButton>("btnReadFiscalize"), Qt::LeftButton);
    EXPECT_EQ(text("ledSerial"), QStringLiteral("KL000001"));
    EXPECT_EQ(text("ledEIKname"), QStringLiteral("ФИРМА"));
    picture("jvpg_Sub_06_Fiscalization");

    showPage("jvpg_Sub_23_IntervalDate");
    QTest::mouseClick(child<QPushButton>("btnReadInterval"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("btn_Read_WarningTime"), Qt::LeftButton);
    EXPECT_EQ(text("ledIntervalDays"), QStringLiteral("7"));
    EXPECT_EQ(child<QComboBox>("cbx_WarningTime")->currentText(), QStringLiteral("05 часа"));
    picture("jvpg_Sub_23_IntervalDate");

    showPage("jvpg_Sub_05_ServiceInfo");
    auto* password = child<QLineEdit>("ed_Tallion_ServicePassword");
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    QTest::keyClicks(password, QStringLiteral("1234"));
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btnReadService"), Qt::LeftButton);
    EXPECT_EQ(requests().first(), QByteArray("253:0007,1234"));
    EXPECT_TRUE(child<QPlainTextEdit>("mmoServiceMsg")->toPlainText().contains(QStringLiteral("Сервиз ред 1")));
    picture("jvpg_Sub_05_ServiceInfo");
}

TEST_F(KA21PagesWindow, FiscalisationRefusedByDefaultSendsNothing)
{
    showPage("jvpg_Sub_06_Fiscalization");
    answer = idNo;
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btnFiscalize"), Qt::LeftButton);
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Фискализацията е необратим процес")));
    EXPECT_FALSE(data->fiscalised());
}

// The serial number's limit holds for the text without the blanks around it.
TEST_F(KA21PagesWindow, TheSerialNumberIsTrimmedBeforeItsLimitApplies)
{
    showPage("jvpg_Sub_06_Fiscalization");
    auto* serial = child<QLineEdit>("ledSerial");
    struct Case {
        const char* typed;
        const char* kept;
    };
    for (const Case& c : {Case{"  DT123456 ", "DT123456"}, Case{"DT1234567", "DT123456"}}) {
        serial->clear();
        QTest::keyClicks(serial, QLatin1String(c.typed));
        EXPECT_EQ(serial->text().trimmed(), QLatin1String(c.kept)) << c.typed;
    }
}

// After a read the grids stand on their first row.
TEST_F(KA21PagesWindow, AReadGridStandsOnItsFirstRow)
{
    struct Case {
        const char* page;
        const char* button;
        const char* grid;
    };
    for (const Case& c : {Case{"jvpg_Sub_12_Departments", "btnReadDept", "dbgDepartment"},
                          Case{"jvpg_Sub_22_StockGrp", "btnReadStock", "dbgStock"}}) {
        showPage(c.page);
        QTest::mouseClick(child<QPushButton>(c.button), Qt::LeftButton);
        auto* grid = child<QTableWidget>(c.grid);
        ASSERT_GT(grid->rowCount(), 0) << c.grid;
        EXPECT_EQ(grid->currentRow(), 0) << c.grid;
    }
}

// A department price typed with more decimals than the field holds is cut to two as it
// is typed: the grid shows what the device gets.
TEST_F(KA21PagesWindow, ADepartmentPriceIsCutToTwoDecimalsWhenTyped)
{
    showPage("jvpg_Sub_12_Departments");
    QTest::mouseClick(child<QPushButton>("btnReadDept"), Qt::LeftButton);
    auto* grid = child<QTableWidget>("dbgDepartment");
    ASSERT_GT(grid->rowCount(), 0);
    grid->item(0, 2)->setText(QStringLiteral("0.999"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("0.99"));
    grid->item(0, 2)->setText(QStringLiteral("2,5"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("2,5")); // two decimals or fewer stay as typed
    grid->item(0, 2)->setText(QStringLiteral("0.999"));
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btnSetDept"), Qt::LeftButton);
    const QByteArray row = data->tables().row(8, 1).value_or(QByteArray());
    EXPECT_TRUE(row.contains(";99;")) << row.toStdString();
}

// A device that falls silent: a read of many commands ends at its first time-out with
// one alert naming the link's error and where it stopped; nothing more is sent.
TEST_F(KA21PagesWindow, OneTimeOutEndsAReadOfManyCommandsWithOneAlert)
{
    struct Case {
        const char* page;
        const char* button;
        const char16_t* alert; // its beginning
    };
    const Case cases[] = {
        {"jvpg_Sub_24_Logo", "btnReadLogo", u"Четенето на логото е прекъснато при ред 2: "},
        {"jvpg_Sub_22_StockGrp", "btnReadStock", u"Връзката с устройството е прекъсната (таблица 13, ред 1): "},
        {"jvpg_Sub_12_Departments", "btnReadDept", u"Връзката с устройството е прекъсната (таблица 8, ред 1): "},
    };
    dm->misc_().set_SleepStep([](int) {});
    dm->fCore().TCPIP().set_exitByTimeValue(200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        sim::SimFaults silent;
        silent.silence = true;
        sim.setFaults(silent, -1);
        sim.clearRequests();
        boxes.clear();
        QTest::mouseClick(child<QPushButton>(c.button), Qt::LeftButton);
        sim.clearFaults();
        ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
        EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf16(c.alert))) << boxes[0].toStdString();
        EXPECT_LE(sim.requests().size(), 2u); // the unanswered request (and the core's one retry at most)
    }
}

TEST_F(KA21PagesWindow, ReportsShowTheirAnswers)
{
    showPage("jvpg_Sub_07_EndOfDay");
    QTest::mouseClick(child<QPushButton>("btnPrintX"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>("lbTotal")->text(), QStringLiteral("9.87"));
    EXPECT_EQ(child<QLabel>("lbVAT_4")->text(), QStringLiteral("0"));
    EXPECT_EQ(child<QLabel>("lbVat_8")->text(), QStringLiteral("8.12"));
    picture("jvpg_Sub_07_EndOfDay");

    showPage("jvpg_Sub_10_Info");
    auto* kind = child<QComboBox>("cbxFiscInfo");
    EXPECT_EQ(kind->count(), 9);
    kind->setCurrentIndex(5);
    EXPECT_FALSE(child<QLineEdit>("ledToZNum")->isEnabled());
    kind->setCurrentIndex(1);
    EXPECT_TRUE(child<QLineEdit>("ledToZNum")->isEnabled());
    QTest::mouseClick(child<QPushButton>("btnGetFiscInfo"), Qt::LeftButton);
    EXPECT_EQ(child<QPlainTextEdit>("mmoFiscInfo")->document()->blockCount(), 10);
    picture("jvpg_Sub_10_Info");

    showPage("jvpg_Sub_08_Reports");
    EXPECT_TRUE(child<QWidget>("grpNewDepartmentOtchet")->isVisible());
    EXPECT_FALSE(child<QWidget>("grpOldDepartmentOtchet")->isVisible());
    QTest::mouseClick(child<QPushButton>("btnGrpDeptReportNew"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>("lbGrpDeptNameNew")->text(), QStringLiteral("Отдел 1"));
    picture("jvpg_Sub_08_Reports");
    showPage("jvpg_Sub_09_FiscalReports");
    picture("jvpg_Sub_09_FiscalReports");
    showPage("jvpg_Sub_21_Test");
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btnPanicOp"), Qt::LeftButton);
    EXPECT_EQ(requests(), QList<QByteArray>{"60:"});
    picture("jvpg_Sub_21_Test");
}

TEST_F(KA21PagesWindow, TheJournalShowsLinesAsTheyArriveAndStops)
{
    data->setJournal(200, 10);
    showPage("jvpg_Sub_11_KLEN");
    auto* memo = child<QPlainTextEdit>("mmo_KLENnew");
    auto* stop = child<QPushButton>("btnStopKLdateNew");
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_FALSE(child<QPushButton>("btnSaveKLtoFileNew")->isEnabled());
    journalByNumber(1, 200);
    EXPECT_FALSE(child<QWidget>("dtpEJstartDate_new")->isEnabled());
    // The stop button works while the documents come in: pressed after the third one.
    QObject::connect(&tool()->context().work, &TLongWork::progress, memo, [&](int done, int) {
        if (done == 3 && stop->isEnabled())
            QTest::mouseClick(stop, Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("btnGetKLENnew"), Qt::LeftButton);
    EXPECT_EQ(memo->document()->blockCount(), 30);
    EXPECT_EQ(memo->document()->lastBlock().text(), QStringLiteral("Артикул 9    1.000 x 9.00 = 9.00 Б"));
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnSaveKLtoFileNew")->isEnabled());
    EXPECT_EQ(tool()->context().dm.fCore().delimitersList, QStringList({QStringLiteral(",")}));
    picture("jvpg_Sub_11_KLEN");
}

// While a reading runs only its stop takes clicks: the page's reads and saves are off,
// a click on one of them asks nothing of the register, and the reading stopped keeps
// every document it read.
TEST_F(KA21PagesWindow, WhileTheJournalIsReadOnlyItsStopTakesClicks)
{
    data->setJournal(200, 10);
    showPage("jvpg_Sub_11_KLEN");
    auto* memo = child<QPlainTextEdit>("mmo_KLENnew");
    journalByNumber(1, 2);
    QTest::mouseClick(child<QPushButton>("btnGetKLENnew"), Qt::LeftButton); // a memo to save
    ASSERT_TRUE(child<QPushButton>("btnSaveKLtoFileNew")->isEnabled());
    journalByNumber(1, 200);
    const QList<QPushButton*> buttons = tool()->page(QStringLiteral("jvpg_Sub_11_KLEN"))->findChildren<QPushButton*>();
    // The buttons that take clicks, by their names in order.
    const auto live = [&buttons] {
        QStringList names;
        for (const QPushButton* b : buttons)
            if (b->isEnabled())
                names << b->objectName();
        names.sort();
        return names.join(QLatin1Char(' ')).toStdString();
    };
    auto* stop = child<QPushButton>("btnStopKLdateNew");
    TLongWork& work = tool()->context().work;
    bool acted = false;
    std::string liveAtTurn;
    std::size_t askedBefore = 0, askedAfter = 0;
    atTurnWhen(work, [&work] { return work.running() && work.done() >= 3; }, [&] {
        acted = true;
        liveAtTurn = live();
        askedBefore = sim.requestCount();
        for (QPushButton* b : buttons)
            if (b != stop && b->isVisible())
                QTest::mouseClick(b, Qt::LeftButton);
        askedAfter = sim.requestCount();
        QTest::mouseClick(stop, Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("btnGetKLENnew"), Qt::LeftButton);
    ASSERT_TRUE(acted);
    EXPECT_EQ(liveAtTurn, "btnStopKLdateNew");
    EXPECT_EQ(askedAfter, askedBefore);
    EXPECT_GE(memo->document()->blockCount(), 30); // the three documents read at the turn, 10 lines each
    EXPECT_FALSE(work.running());
    EXPECT_EQ(live(), "btnGetKLEN btnGetKLENnew btnSaveKLtoFileNew");
}

// The technician's disconnect during a reading ends it where it is without a word: the
// link is gone, nothing more is asked of it, the tool goes once the reading has ended.
TEST_F(KA21PagesWindow, ADisconnectDuringAJournalReadingEndsItWithoutAWord)
{
    data->setJournal(200, 10);
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"by number", [this] { journalByNumber(1, 200); }},
        {"of the daily reports",
         [this] {
             journalByNumber(1, 20);
             child<QComboBox>("cbxKLdocType")->setCurrentIndex(TKA21_Journal::kZReports);
         }},
        {"by date",
         [this] {
             child<QCheckBox>("chbxKLrangeBynum")->setChecked(false);
             auto* start = child<QDateEdit>("dtpEJstartDate_new");
             start->setDate(start->date().addDays(-1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!tool()) {
            connectDevice();
            ASSERT_NE(tool(), nullptr);
        }
        showPage("jvpg_Sub_11_KLEN");
        c.prepare();
        const QPointer<Tfm_Tallion_KA21> form = tool();
        TLongWork& work = form->context().work;
        boxes.clear();
        std::size_t askedAtClick = 0;
        bool clicked = false;
        atTurnWhen(work, [&work] { return work.running() && work.done() >= 3; }, [&] {
            clicked = true;
            askedAtClick = sim.requestCount();
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>("btnGetKLENnew"), Qt::LeftButton);
        ASSERT_TRUE(clicked);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(sim.requestCount(), askedAtClick);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull());
        EXPECT_EQ(toolForm(), nullptr);
    }
}

TEST_F(KA21PagesWindow, TheLogoIsReadBackIntoThePicture)
{
    QByteArray row = QByteArray(96, '0');
    row[0] = 'F';
    data->tables().setRow(70, 10, row + ';');
    showPage("jvpg_Sub_24_Logo");
    dm->misc_().set_SleepStep([](int) {}); // the pause after every row, without the wait
    auto* page = dynamic_cast<TKA21LogoPage*>(tool()->page(QStringLiteral("jvpg_Sub_24_Logo")));
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(child<QPushButton>("btnReadLogo"), Qt::LeftButton);
    EXPECT_EQ(page->image().pixel(0, 10), qRgb(0, 0, 0));
    EXPECT_EQ(page->image().pixel(4, 10), qRgb(255, 255, 255));
    EXPECT_TRUE(child<QPushButton>("btnReadLogo")->isEnabled());
    picture("jvpg_Sub_24_Logo");
}

// The gauge that comes up while the logo is read keeps its room when hidden: the
// picture stands where it stood before, during and after the read, at the window's
// design size and at the smaller one.
TEST_F(KA21PagesWindow, TheLogoStaysInPlaceWhileItsGaugeShows)
{
    dm->misc_().set_SleepStep([](int) {}); // the pause after every row, without the wait
    showPage("jvpg_Sub_24_Logo");
    expectStandsStillWhileTheGaugeShows(tool()->context().work, child<QLabel>("imgLogo"), child<QProgressBar>("gauLogo"),
                                        [this] { QTest::mouseClick(child<QPushButton>("btnReadLogo"), Qt::LeftButton); });
}

// "Прочети лого" clicked with the mouse: the focus stays in the tool while the logo is
// read and is back on the button after it, so the next Right arrow goes to the button and
// the main tab bar keeps its tab.
TEST_F(KA21PagesWindow, TheLogoReadKeepsTheFocusInTheTool)
{
    dm->misc_().set_SleepStep([](int) {}); // the pause after every row, without the wait
    showPage("jvpg_Sub_24_Logo");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* read = child<QPushButton>("btnReadLogo");
    QTabBar* tabs = window->chrt_Global;
    const int tab = tabs->currentIndex();
    const auto inTool = [this] {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == tool() || tool()->isAncestorOf(focus));
    };
    TLongWork& work = tool()->context().work;
    bool ran = false, inToolDuring = false;
    atTurnWhen(work, [&work] { return work.running() && work.done() >= 5; }, [&] {
        ran = true;
        inToolDuring = inTool();
    });
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(inToolDuring);
    EXPECT_EQ(QApplication::focusWidget(), read);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), tab);
    EXPECT_TRUE(read->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnLogo")->isEnabled());
}

TEST_F(KA21PagesWindow, TheResponsiblePersonIsWrittenWithACaret)
{
    showPage("jvpg_Sub_18_ClientInfo");
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btnMOL"), Qt::LeftButton); // empty: nothing is sent
    EXPECT_TRUE(requests().isEmpty());
    child<QLineEdit>("edMOL")->setText(QStringLiteral("Ivan Petrov"));
    QTest::mouseClick(child<QPushButton>("btnMOL"), Qt::LeftButton);
    EXPECT_EQ(requests(), QList<QByteArray>{"140:^Ivan Petrov"});
    EXPECT_EQ(device->responsible(), QByteArray("Ivan Petrov"));
}

TEST_F(KA21PagesWindow, PaymentsAreWrittenBackWithTheFlagsTheGridShows)
{
    data->tables().setRow(3, 2, "CHEK;0;0;"); // allowed, change allowed
    data->tables().setRow(3, 3, "TALON;1;1;"); // forbidden, change forbidden
    data->tables().setRow(3, 4, "KARTA;0;1;"); // allowed, change forbidden
    showPage("jvpg_Sub_13_Payments");
    f5();
    ASSERT_EQ(cell("dbgPaymentNew", 1, 2), QStringLiteral("Да"));
    ASSERT_EQ(cell("dbgPaymentNew", 2, 2), QStringLiteral("Не"));
    QTest::mouseClick(child<QPushButton>("btnSavePayment"), Qt::LeftButton);
    const struct {
        int row;
        const char* flags;
    } rows[] = {{2, ";0;0;"}, {3, ";1;1;"}, {4, ";0;1;"}};
    for (const auto& r : rows) {
        const std::optional<QByteArray> written = data->tables().row(3, r.row);
        ASSERT_TRUE(written.has_value()) << r.row;
        EXPECT_TRUE(written->endsWith(r.flags)) << written->toStdString(); // as read, not all forbidden
    }
}

// "Запиши" of the payments reads table 21 and checks what it writes back before the first
// payment goes: a row 1 the register refuses, gives short or gives with a field that may
// not go back writes no payment, and the box of a row given amiss names it. Once the row
// reads whole, the payments and their kinds are written after that read.
TEST_F(KA21PagesWindow, APaymentsSaveChecksTable21BeforeItWritesAPayment)
{
    struct Case {
        const char* what;
        const char* answer; // to "„21;1;"
        const char16_t* said; // the box; none: no box (the status panel tells)
    };
    const Case cases[] = {
        {"refused", "E2", nullptr},
        {"short", "21;1;7;1;5;0;0;0;0;0;1;7;",
         u"Exception in method \"btnSavePaymentClick\":Грешен отговор за таблица 21, ред 1: 13 полета вместо 21"},
        {"a control character", "21;1;7;1;5;0;0;0;0;0;1;7;0;0;0;1;2\x7F;3;4;5;6;",
         u"Полето \"таблица 21, ред 1, поле 17\" не може да съдържа управляващ знак"},
    };
    QStringEncoder cp1251("windows-1251");
    QStringDecoder text1251("windows-1251");
    const QByteArray read = cp1251.encode(QStringLiteral("255:„21;1;"));
    showPage("jvpg_Sub_13_Payments");
    f5();
    ASSERT_EQ(cell("dbgPaymentNew", 5, 1), QStringLiteral("БАНКА"));
    const std::map<std::int64_t, QByteArray> payments = data->tables().rows(3);
    const std::optional<QByteArray> kinds = data->tables().row(21, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device->tables().forceAnswer(0x84, 21, 1, c.answer);
        sim.clearRequests();
        boxes.clear();
        QTest::mouseClick(child<QPushButton>("btnSavePayment"), Qt::LeftButton);
        EXPECT_EQ(requests(), QList<QByteArray>{read}) << QString(text1251.decode(requests().join('|'))).toStdString();
        if (c.said)
            EXPECT_EQ(boxes, QStringList{QString::fromUtf16(c.said)});
        else
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        EXPECT_EQ(data->tables().rows(3), payments);
        EXPECT_EQ(data->tables().row(21, 1), kinds);
    }
    device->tables().clearForced();
    sim.clearRequests();
    boxes.clear();
    QTest::mouseClick(child<QPushButton>("btnSavePayment"), Qt::LeftButton);
    const QList<QByteArray> sent = requests();
    ASSERT_EQ(sent.size(), 7) << QString(text1251.decode(sent.join('|'))).toStdString();
    EXPECT_EQ(sent[0], read);
    EXPECT_EQ(requestsStartingWith(cp1251.encode(QStringLiteral("255:†3;"))).size(), 5);
    EXPECT_EQ(QString(text1251.decode(sent[6])), QStringLiteral("255:†21;1;7;1;5;0;0;0;0;0;1;7;0;0;0;1;2;3;4;5;6;"));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Данните за записани успешно.")});
}

TEST_F(KA21PagesWindow, AFiscalisedDeviceKeepsFiscalisationAndIdentifierOff)
{
    showPage("jvpg_Sub_06_Fiscalization");
    tool()->OpraviControlite(true);
    EXPECT_TRUE(child<QPushButton>("btnFiscalize")->isEnabled());
    sim.setStatusBytes(QByteArray("\0\0\0\0\0\x08", 6)); // byte 5, bit 3
    QTest::mouseClick(child<QPushButton>("btnPrintDiag2"), Qt::LeftButton); // one exchange reads the status
    tool()->OpraviControlite(true);
    EXPECT_FALSE(child<QPushButton>("btnFiscalize")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("btnSetEIK")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnPrintDiag2")->isEnabled());
}

namespace {

// The action controls OpraviControlite switches, page by page; the pages not named have none.
struct ControlsRow {
    const char* page;
    std::initializer_list<const char*> controls;
};
// clang-format off
const ControlsRow kControls[] = {
    {"jvpg_Sub_01_Clishe",        {"btnSetCliche", "btnGetDatePC", "btnGetDateECR", "btnSetDateECR", "btnPrintDiag1", "btnCenterAll",
                                   "btnLeftAlign", "btnCenterAlign", "btnRightAlign", "btnExportCliche", "btnImportCliche"}},
    {"jvpg_Sub_02_Vats",          {"btnSetVAT"}},
    {"jvpg_Sub_03_Params",        {"btnSetParameters"}},
    {"jvpg_Sub_04_ReceiptFormat", {"btnSetBonFormat", "btnLogo"}},
    {"jvpg_Sub_05_ServiceInfo",   {"btnSaveService"}},
    {"jvpg_Sub_06_Fiscalization", {"btnSetEIK", "btnPrintDiag2", "btnFiscalize"}},
    {"jvpg_Sub_07_EndOfDay",      {"btnPrintZ", "btnPrintX"}},
    {"jvpg_Sub_08_Reports",       {"btnPrintOperReport", "btnPLUreport", "btnGrpDeptReport"}},
    {"jvpg_Sub_09_FiscalReports", {"btnFMrepDate", "btnFMbyNumber"}},
    {"jvpg_Sub_10_Info",          {"btnGetFiscInfo"}},
    {"jvpg_Sub_11_KLEN",          {"btnGetKLEN", "btnGetKLENnew", "btnSaveKLtoFile", "btnSaveKLtoFileNew"}},
    {"jvpg_Root_03_Items",        {"btnReadItems", "btnSendItems", "btnDelete", "btnClear", "btnExport", "btnImport"}},
    {"jvpg_Sub_12_Departments",   {"btnReadDept", "btnSetDept"}},
    {"jvpg_Sub_13_Payments",      {"btnReadPayment", "btnSavePayment"}},
    {"jvpg_Sub_14_Currency",      {"btnReadCurrency", "btnSetCurrency"}},
    {"jvpg_Sub_15_Operators",     {"btnReadOper", "btnSaveOper"}},
    {"jvpg_Sub_16_Keys",          {"btnReadDkeys", "btnSaveDkeys"}},
    {"jvpg_Sub_17_Corrections",   {"btnSaveCorrections"}},
    {"jvpg_Sub_18_ClientInfo",    {"btnReadClientInfo", "btnWriteClientInfo", "btnDelClients", "btnMOL", "btnClearClient",
                                   "btnExportClients", "btnImportClients"}},
    {"jvpg_Sub_19_CashINOUT",     {"btnCashIn", "btnCashOut"}},
    {"jvpg_Sub_20_Invoices",      {"btnSaveInvRange"}},
    {"jvpg_Sub_21_Test",          {"btnPanicOp"}},
    {"jvpg_Sub_22_StockGrp",      {"btnReadStock", "btnSaveStock"}},
};
// clang-format on

// The 14 read buttons set_useButtonsForReading shows or hides.
const char* const kReadButtons[] = {"btnReadDept",    "btnReadVATs",    "btnReadOper",     "btnReadParams",
                                    "btnReadStock",   "btnReadDkeys",   "btnReadFormat",   "btnReadClishe",
                                    "btnReadFiscalize", "btnReadPayment", "btnReadService", "btnReadCurrency",
                                    "btnReadInvoice", "btnReadCorrections"};

} // namespace

TEST_F(KA21PagesWindow, EachPageSwitchesItsOwnActionControls)
{
    int pagesWithControls = 0;
    for (const TKA21PageRow& row : ka21Pages()) {
        SCOPED_TRACE(row.name);
        TKA21Page* page = tool()->page(QLatin1String(row.name));
        ASSERT_TRUE(page);
        QStringList expected;
        for (const ControlsRow& c : kControls)
            if (qstrcmp(c.page, row.name) == 0)
                for (const char* name : c.controls)
                    expected << QLatin1String(name);
        QStringList names;
        for (const QWidget* w : page->actionControls())
            names << w->objectName();
        EXPECT_EQ(names, expected);
        pagesWithControls += !names.isEmpty();
        showPage(row.name);
        tool()->OpraviControlite(false);
        for (const QWidget* w : page->actionControls())
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        tool()->OpraviControlite(true);
    }
    EXPECT_EQ(pagesWithControls, int(std::size(kControls)));
    // the item page's six, none on the logo page
    EXPECT_EQ(tool()->page(QStringLiteral("jvpg_Root_03_Items"))->actionControls().size(), 6u);
    EXPECT_TRUE(tool()->page(QStringLiteral("jvpg_Sub_24_Logo"))->actionControls().empty());
}

TEST_F(KA21PagesWindow, TheReadButtonsFollowTheSetting)
{
    tool()->set_useButtonsForReading(false);
    for (const char* name : kReadButtons)
        EXPECT_TRUE(tool()->findChild<QWidget*>(name) && tool()->findChild<QWidget*>(name)->isHidden()) << name;
    tool()->set_useButtonsForReading(true);
    for (const char* name : kReadButtons)
        EXPECT_FALSE(tool()->findChild<QWidget*>(name)->isHidden()) << name;
    // Their captions, trailing blanks included.
    const std::pair<const char*, const char*> captions[] = {
        {"btnReadClishe", "Прочети клише"}, {"btnReadVATs", "Прочети"},     {"btnReadParams", "Прочитане"},
        {"btnReadFormat", "Прочети"},        {"btnReadService", "Прочитане"}, {"btnReadOper", "Прочети "},
        {"btnReadPayment", "Прочети "},      {"btnReadDept", "Прочети"},      {"btnReadDkeys", "Прочети"},
        {"btnReadStock", "Прочети "},        {"btnReadCorrections", "Прочети"}, {"btnReadCurrency", "Прочети"},
        {"btnReadInvoice", "Прочети"}};
    for (const auto& [name, caption] : captions) {
        if (auto* b = child<QPushButton>(name)) {
            EXPECT_EQ(b->text(), QString::fromUtf8(caption)) << name;
        }
    }
}

TEST_F(KA21PagesWindow, CentringAllRowsOfTheFooterLeavesTheHeader)
{
    showPage("jvpg_Sub_01_Clishe");
    f5();
    auto* tabs = child<QTabWidget>("pgcCliche");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Хедър"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Футър"));
    for (const char* name : {"dbgHeader", "dbgFooter"}) {
        auto* g = child<QTableWidget>(name);
        ASSERT_EQ(g->rowCount(), 10) << name;
        EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("Ред")) << name;
        EXPECT_EQ(g->horizontalHeaderItem(1)->text(), QStringLiteral("Текст")) << name;
        EXPECT_EQ(g->item(9, 0)->text(), QStringLiteral("10")) << name;
        EXPECT_FALSE(g->item(0, 0)->flags() & Qt::ItemIsEditable) << name;
    }
    tabs->setCurrentWidget(child<QWidget>("tsFooter"));
    QTest::mouseClick(child<QPushButton>("btnCenterAll"), Qt::LeftButton);
    const QString thanks = QStringLiteral("БЛАГОДАРИМ ВИ!");
    const int pad = (42 - int(thanks.size())) / 2;
    EXPECT_EQ(cell("dbgFooter", 0, 1), QString(pad, u' ') + thanks + QString(pad, u' '));
    EXPECT_EQ(cell("dbgFooter", 5, 1), QString(21, u' ') + QString(21, u' '));
    EXPECT_EQ(cell("dbgHeader", 0, 1), QStringLiteral("ФИРМА ЕООД ред 1"));
}

// The grids whose text column is limited to the device's field, by page; the header's
// and footer's lines always show the field's whole width.
const struct {
    const char* page;
    const char* grid;
    int size;
    bool whole;
} kLimitedGrids[] = {{"jvpg_Sub_01_Clishe", "dbgHeader", 42, true},
                     {"jvpg_Sub_01_Clishe", "dbgFooter", 42, true},
                     {"jvpg_Sub_22_StockGrp", "dbgStock", 22, false},
                     {"jvpg_Sub_12_Departments", "dbgDepartment", 22, false},
                     {"jvpg_Sub_13_Payments", "dbgPaymentNew", 10, false},
                     {"jvpg_Sub_15_Operators", "dbgOperators", 30, false}};

// A name typed into a grid takes no more characters than the device's field holds.
TEST_F(KA21PagesWindow, GridTextsAreTypedWithinTheirFieldSizes)
{
    for (const auto& c : kLimitedGrids) {
        showPage(c.page);
        f5();
        auto* grid = child<QTableWidget>(c.grid);
        ASSERT_NE(grid, nullptr) << c.grid;
        ASSERT_GT(grid->rowCount(), 0) << c.grid;
        QTableWidgetItem* item = grid->item(0, 1);
        grid->setCurrentItem(item);
        grid->editItem(item);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << c.grid;
        editor->selectAll();
        QTest::keyClicks(editor, QString(c.size + 8, u'W'));
        QAbstractItemDelegate* delegate = grid->itemDelegateForIndex(grid->indexFromItem(item));
        Q_EMIT delegate->commitData(editor);
        Q_EMIT delegate->closeEditor(editor);
        EXPECT_EQ(item->text(), QString(c.size, u'W')) << c.grid;
    }
}

// Cash in and out read the typed amount as every typed amount: "." or ",", digits only,
// two decimals at most; it goes with its two decimals, and what is refused goes nowhere.
TEST_F(KA21PagesWindow, CashInAndOutSendTheTypedAmountWithTwoDecimals)
{
    showPage("jvpg_Sub_19_CashINOUT");
    struct Case {
        const char* edit;
        const char* button;
        const char* typed;
        const char* sent; // the request of command 70; none when refused
        const char16_t* said; // a part of the alert when refused
    };
    const Case cases[] = {
        {"ledCashIn", "btnCashIn", "5", "70:5.00", nullptr},
        {"ledCashIn", "btnCashIn", "5.5", "70:5.50", nullptr},
        {"ledCashIn", "btnCashIn", "5,50", "70:5.50", nullptr},
        {"ledCashOut", "btnCashOut", "2,5", "70:-2.50", nullptr},
        {"ledCashIn", "btnCashIn", "5.500", "70:5.50", nullptr}, // zeros after the decimals need no room
        {"ledCashIn", "btnCashIn", "1e3", nullptr, u"Полето \"Сума за внос\": \"1e3\" не е число"},
        {"ledCashIn", "btnCashIn", "abc", nullptr, u"Полето \"Сума за внос\": \"abc\" не е число"},
        {"ledCashIn", "btnCashIn", "", nullptr, u"Полето \"Сума за внос\": \"\" не е число"},
        {"ledCashOut", "btnCashOut", "", nullptr, u"Полето \"Сума за износ\": \"\" не е число"},
        {"ledCashOut", "btnCashOut", "5.555", nullptr, u"Полето \"Сума за износ\" приема до 2 знака"},
        {"ledCashIn", "btnCashIn", "-5", nullptr, u"извън границите"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* edit = child<QLineEdit>(c.edit);
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        sim.clearRequests();
        boxes.clear();
        QTest::mouseClick(child<QPushButton>(c.button), Qt::LeftButton);
        const QList<QByteArray> sent = requestsStartingWith("70:");
        if (c.sent) {
            EXPECT_EQ(sent, QList<QByteArray>{QByteArray(c.sent)});
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        } else {
            EXPECT_TRUE(sent.isEmpty());
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(boxes[0].contains(QString::fromUtf16(c.said))) << boxes[0].toStdString();
        }
    }
}

// "Запиши" of the tax rates before a read of them has succeeded writes nothing: the page
// shows no rates of the device, and the alert says so. After a read it writes what it shows.
TEST_F(KA21PagesWindow, TaxRatesAreWrittenOnlyAfterAReadOfThemSucceeded)
{
    const auto writes = [this] {
        QList<QByteArray> out;
        for (const QByteArray& q : requestsStartingWith("83:"))
            if (q != "83:")
                out << q;
        return out;
    };
    const auto clickWrite = [this] {
        sim.clearRequests();
        boxes.clear();
        QTest::mouseClick(child<QPushButton>("btnSetVAT"), Qt::LeftButton);
    };
    showPage("jvpg_Sub_02_Vats");
    clickWrite(); // not read at all
    EXPECT_TRUE(writes().isEmpty()) << writes().join('|').toStdString();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Данъчните ставки не са прочетени от устройството.")});

    // Every read refused: the same.
    sim.setHandler([this](std::uint16_t cmd, const QByteArray& d) {
        return cmd == 83 && d.isEmpty() ? std::optional<QByteArray>("garbage") : device->answer(cmd, d);
    });
    for (int read = 0; read < 2; ++read) {
        f5();
        ASSERT_EQ(requestsStartingWith("83:"), QList<QByteArray>{"83:"});
    }
    clickWrite();
    EXPECT_TRUE(writes().isEmpty()) << writes().join('|').toStdString();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Данъчните ставки не са прочетени от устройството.")});

    // A read that succeeds: the write goes, with the rates read.
    sim.setHandler([this](std::uint16_t cmd, const QByteArray& d) { return device->answer(cmd, d); });
    f5();
    clickWrite();
    ASSERT_EQ(writes().size(), 1);
    EXPECT_TRUE(writes()[0].endsWith(",20.00,9.00,0.00,0.00,0.00,0.00,0.00,0.00")) << writes()[0].toStdString();
    // A rate typed with zeros after its two decimals goes with the two.
    auto* rate = child<QLineEdit>("edVAT_1");
    rate->clear();
    QTest::keyClicks(rate, QStringLiteral("5.500"));
    clickWrite();
    ASSERT_EQ(writes().size(), 1);
    EXPECT_TRUE(writes()[0].endsWith(",5.50,9.00,0.00,0.00,0.00,0.00,0.00,0.00")) << writes()[0].toStdString();
}

// A single read that fails, for a silent device or an answer that is none, says so in
// an alert and the page keeps what it showed: a write after it sends what the page shows.
TEST_F(KA21PagesWindow, AFailedSingleReadSaysSoAndThePageKeepsWhatItShowed)
{
    struct Case {
        const char* what;
        const char* page;
        const char* edit; // an edit the read fills
        std::uint16_t cmd;
        const char* garbage; // the answer to the read; none: the device falls silent
        const char16_t* said; // the alert's beginning
    };
    const Case cases[] = {
        {"tax rates, silent", "jvpg_Sub_02_Vats", "edVAT_1", 83, nullptr, u"Връзката с устройството е прекъсната (команда 83): "},
        {"tax rates, a word", "jvpg_Sub_02_Vats", "edVAT_1", 83, "garbage",
         u"Exception in method \"readVATs\":Грешен отговор за данъчните ставки: "},
        {"tax rates, letters for rates", "jvpg_Sub_02_Vats", "edVAT_2", 83, "0,2,LV,11000000,x,y",
         u"Exception in method \"readVATs\":Грешен отговор за данъчните ставки: ставката на група 1 \"x\" не е число"},
        {"tax rates, an exponent", "jvpg_Sub_02_Vats", "edVAT_1", 83, "0,2,LV,11000000,1e3,9.00",
         u"Exception in method \"readVATs\":Грешен отговор за данъчните ставки: ставката на група 1 \"1e3\""},
        {"invoices, silent", "jvpg_Sub_20_Invoices", "ledInvoiceCurrent", 66, nullptr,
         u"Връзката с устройството е прекъсната (команда 66): "},
    };
    dm->misc_().set_SleepStep([](int) {});
    dm->fCore().TCPIP().set_exitByTimeValue(200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showPage(c.page);
        f5();
        const QString shown = text(c.edit);
        ASSERT_FALSE(shown.isEmpty());
        if (c.garbage)
            sim.setHandler([this, &c](std::uint16_t cmd, const QByteArray& d) {
                return cmd == c.cmd ? std::optional<QByteArray>(c.garbage) : device->answer(cmd, d);
            });
        else
            sim.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}}, -1);
        boxes.clear();
        sim.clearRequests();
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window->jvpg_301_DeviceConfig, Qt::Key_F5);
        sim.clearFaults();
        sim.setHandler([this](std::uint16_t cmd, const QByteArray& d) { return device->answer(cmd, d); });
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf16(c.said))) << boxes[0].toStdString();
        EXPECT_EQ(text(c.edit), shown);
    }
    // "Запиши" after the failed reads writes the rates the page shows.
    showPage("jvpg_Sub_02_Vats");
    sim.clearRequests();
    boxes.clear();
    QTest::mouseClick(child<QPushButton>("btnSetVAT"), Qt::LeftButton);
    ASSERT_FALSE(requests().isEmpty());
    EXPECT_TRUE(requests().last().endsWith(",20.00,9.00,0.00,0.00,0.00,0.00,0.00,0.00")) << requests().last().toStdString();
    // A rate is typed as every amount: "." or ",", two decimals at most.
    auto* rate = child<QLineEdit>("edVAT_1");
    rate->clear();
    QTest::keyClicks(rate, QStringLiteral("20,5"));
    sim.clearRequests();
    QTest::mouseClick(child<QPushButton>("btnSetVAT"), Qt::LeftButton);
    ASSERT_FALSE(requests().isEmpty());
    EXPECT_TRUE(requests().last().endsWith(",20.50,9.00,0.00,0.00,0.00,0.00,0.00,0.00")) << requests().last().toStdString();
}

namespace {

// A stop clicked through the window while a work runs: its page, its stop, what readies
// and starts the work, what it brings (rows, requests or lines; the whole is `whole`)
// and the box that ends it (its start) if any.
struct StopCase {
    const char* what;
    const char* page;
    const char* stop;
    std::function<void()> prepare, start;
    std::function<int()> count;
    int whole;
    const char* said;
};

class KA21StopsWindow : public KA21PagesWindow {
protected:
    // The work ends at its next step (nothing more asked of the device), what it read
    // stays, and a journal cut short says so and where.
    void expectStoppedAtTheNextStep(const StopCase& c)
    {
        SCOPED_TRACE(c.what);
        TLongWork& work = tool()->context().work;
        showPage(c.page);
        c.prepare();
        sim.clearRequests();
        boxes.clear();
        tooltest::StopClick seen;
        stopWhen(work, child<QAbstractButton>(c.stop),
                 [this, &work] { return sim.requestCount() >= 50 || work.done() >= 50; }, seen);
        c.start();
        boxes.removeAll(QStringLiteral("Имортът на данни ще изтрие текущата таблица.")); // answered Yes
        ASSERT_TRUE(seen.clicked);
        EXPECT_TRUE(seen.inPlace);
        EXPECT_TRUE(seen.enabled);
        EXPECT_FALSE(work.running());
        EXPECT_EQ(sim.requestCount(), seen.requests); // nothing asked after the stop
        EXPECT_GT(c.count(), 1);
        EXPECT_LT(c.count(), c.whole);
        if (c.said) {
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].startsWith(QString::fromUtf8(c.said)) &&
                        boxes[0].endsWith(QStringLiteral("\r\nПрочетените редове не са целият КЛЕН.")))
                << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        }
    }
    std::function<int()> lines(const char* memo)
    {
        return [this, memo] { return child<QPlainTextEdit>(memo)->document()->blockCount(); };
    }
};

} // namespace

// Every stop of the tool clicked through the window while its work runs.
TEST_F(KA21StopsWindow, EveryStopEndsItsWorkAtTheNextStep)
{
    addItems(600);
    data->setJournal(200, 10);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("items.csv"));
    ASSERT_TRUE(writeItemsCsv(file, 600));
    auto* items = dynamic_cast<TKA21ItemsPage*>(tool()->page(QStringLiteral("jvpg_Root_03_Items")));
    ASSERT_NE(items, nullptr);
    const auto rows = [items] { return items->items().table().rowCount(); };
    const auto asked = [this] { return int(sim.requestCount()); };
    const auto menu = [this, items](const char* button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
        items->popmItems->hide();
        items->mniAllItems->trigger();
    };
    const StopCase cases[] = {
        {"item read", "jvpg_Root_03_Items", "btnStopRead", [] {}, [menu] { menu("btnReadItems"); }, rows, 600, nullptr},
        {"item import", "jvpg_Root_03_Items", "btnStopRead", [this, file] { tooltest::pickFile(window.get(), file); },
         [this] { QTest::mouseClick(child<QPushButton>("btnImport"), Qt::LeftButton); }, rows, 600, nullptr},
        {"all items written", "jvpg_Root_03_Items", "btnStopRead", [items, file] { items->items().importFromCsv(file); },
         [menu] { menu("btnSendItems"); }, asked, 600, nullptr},
        {"journal by number", "jvpg_Sub_11_KLEN", "btnStopKLdateNew",
         [this] { journalByNumber(1, 200); },
         [this] { QTest::mouseClick(child<QPushButton>("btnGetKLENnew"), Qt::LeftButton); }, lines("mmo_KLENnew"),
         2000, "Четенето на КЛЕН е спряно при документ "},
    };
    for (const StopCase& c : cases)
        expectStoppedAtTheNextStep(c);
}

// Every long work of the tool started through the window: its own stop takes clicks
// while it runs and no other stop does (none for the clients' and the logo's works, of the
// journal page's two stops only the one of the reading's tab); before and after it none.
TEST_F(KA21StopsWindow, EachStopIsLiveOnlyWhileItsOwnWorkRuns)
{
    dm->misc_().set_SleepStep([](int) {}); // the logo read's pause after every row, without the wait
    addItems(40);
    addClients(30);
    data->setJournal(20, 5);
    const KA21Files files(40);
    ASSERT_TRUE(files.written);
    auto* items = dynamic_cast<TKA21ItemsPage*>(tool()->page(QStringLiteral("jvpg_Root_03_Items")));
    auto* clients = dynamic_cast<TKA21ClientsPage*>(tool()->page(QStringLiteral("jvpg_Sub_18_ClientInfo")));
    auto* journal = dynamic_cast<TKA21JournalPage*>(tool()->page(QStringLiteral("jvpg_Sub_11_KLEN")));
    ASSERT_TRUE(items && clients && journal);
    const auto click = [this](const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); };
    const auto menu = [click](const char* button, QMenu* menu, QAction* entry) {
        click(button);
        menu->hide();
        entry->trigger();
    };
    const auto range = [this](const char* from, const char* to) { crgui::answerRange(window.get(), from, to); };
    const auto allSelected = [this](const char* grid) { child<QTableView>(grid)->selectAll(); };
    const auto journalRange = [this](int from, int to) {
        showPage("jvpg_Sub_11_KLEN");
        journalByNumber(from, to);
    };
    const tooltest::StoppableWork works[] = {
        {"item read", "btnStopRead", [this] { showPage("jvpg_Root_03_Items"); },
         [=] { menu("btnReadItems", items->popmItems, items->mniAllItems); }},
        {"items read in a range", "btnStopRead", [=] { range("1", "20"); },
         [=] { menu("btnReadItems", items->popmItems, items->mniRangeItems); }},
        {"item import", "btnStopRead", [this, &files] { tooltest::pickFile(window.get(), files.items); },
         [click] { click("btnImport"); }},
        {"all items written", "btnStopRead", [] {}, [=] { menu("btnSendItems", items->popmItems, items->mniAllItems); }},
        {"items written in a range", "btnStopRead", [=] { range("1", "10"); },
         [=] { menu("btnSendItems", items->popmItems, items->mniRangeItems); }},
        {"selected items written", "btnStopRead", [=] { allSelected("dbg_Articles"); },
         [=] { menu("btnSendItems", items->popmItems, items->mniSelectedItems); }},
        {"items deleted in a range", "btnStopRead", [=] { range("1", "5"); },
         [=] { menu("btnDelete", items->popmItems, items->mniRangeItems); }},
        {"selected items deleted", "btnStopRead", [=] { allSelected("dbg_Articles"); },
         [=] { menu("btnDelete", items->popmItems, items->mniSelectedItems); }},
        {"client read", nullptr, [this] { showPage("jvpg_Sub_18_ClientInfo"); }, [click] { click("btnReadClientInfo"); }},
        {"all clients written", nullptr, [] {},
         [=] { menu("btnWriteClientInfo", clients->popmClients, clients->mniAllClients); }},
        {"selected clients written", nullptr, [=] { allSelected("dbgClientInfo"); },
         [=] { menu("btnWriteClientInfo", clients->popmClients, clients->mniSelectedClients); }},
        {"client import", nullptr,
         [this, clients, &files] {
             ASSERT_TRUE(clients->clients().CreateCSV_clients(files.clients));
             tooltest::pickFile(window.get(), files.clients);
         },
         [click] { click("btnImportClients"); }},
        {"selected clients deleted", nullptr, [=] { allSelected("dbgClientInfo"); },
         [=] { menu("btnDelClients", clients->popmClients, clients->mniSelectedClients); }},
        {"journal by number", "btnStopKLdateNew", [=] { journalRange(1, 20); }, [click] { click("btnGetKLENnew"); }},
        {"journal of the daily reports", "btnStopKLdateNew",
         [=, this] {
             journalRange(1, 2);
             child<QComboBox>("cbxKLdocType")->setCurrentIndex(TKA21_Journal::kZReports);
         },
         [click] { click("btnGetKLENnew"); }},
        {"journal by date", "btnStopKLdateNew",
         [this] {
             child<QComboBox>("cbxKLdocType")->setCurrentIndex(0);
             child<QCheckBox>("chbxKLrangeBynum")->setChecked(false);
             auto* start = child<QDateEdit>("dtpEJstartDate_new");
             start->setDate(start->date().addDays(-1));
         },
         [click] { click("btnGetKLENnew"); }},
        {"logo read", nullptr, [this] { showPage("jvpg_Sub_24_Logo"); }, [click] { click("btnReadLogo"); }},
        {"logo written", nullptr, [this, &files] { tooltest::pickFile(window.get(), files.logo); },
         [click] { click("btnLogo"); }},
        // The older models' tab: its reading finds no command of its own in the KA-21's
        // description and ends at once, its stop live meanwhile.
        {"journal of an older model", "btnStopKLdate",
         [this, journal] {
             tool()->context().state.NewDevice = false; // its tab is the one shown
             journal->formShow();
             showPage("jvpg_Sub_11_KLEN");
             auto* start = child<QDateEdit>("dtpKLstartDate");
             start->setDate(start->date().addDays(-1));
         },
         [click] { click("btnGetKLEN"); }},
    };
    const char* const stops[] = {"btnStopRead", "btnStopKLdate", "btnStopKLdateNew"};
    expectEachStopLiveOnlyWhileItsWorkRuns(tool()->context().work, stops, works);
    tool()->context().state.NewDevice = true;
    EXPECT_EQ(boxes.filter(QStringLiteral("Exception")).size(), 0) << boxes.join(QLatin1Char('|')).toStdString();
}

// After every read a grid's columns stand within its view showing their texts whole,
// and its text column has the room of a whole line of as many characters as its field
// holds while the view has room for it (always in the header's and footer's grids),
// whether the device's texts are that long (the header's first line) or short (the
// other lines, the footer's, the names).
TEST_F(KA21PagesWindow, TextColumnsHoldTheirFieldsWholeTextAfterEveryRead)
{
    const QString sample = QStringLiteral("Магазин Здраве, бул. Витоша 12, гр. София, тел. 02 123 45 67");
    QStringEncoder cp1251("windows-1251");
    device->tables().setRow(6, 1, QByteArray(cp1251.encode(sample.left(42))) + ';');
    for (const auto& c : kLimitedGrids) {
        showPage(c.page);
        expectTextColumnHoldsAfterEveryRead(child<QTableWidget>(c.grid), sample.left(c.size), c.whole);
    }
    EXPECT_EQ(cell("dbgHeader", 0, 1), sample.left(42));
}

// At the window's design size, after a read of short texts, the columns of the grids of
// many columns stand within the grid's view, each showing its title and texts whole;
// in a narrower window too, wherever they can.
TEST_F(KA21PagesWindow, TheColumnsOfTheGridsReadStandWithinTheirView)
{
    window->resize(1000, 700);
    for (qint64 plu = 1; plu <= 3; ++plu)
        device->setItem(plu, "Item " + QByteArray::number(plu), 1, 1, "1.00");
    device->addClient({"175074752", "0", "Ivan Petrov", "Firma OOD", "BG175074752", "Sofia", "Shipka 1"});
    auto* items = dynamic_cast<TKA21ItemsPage*>(tool()->page(QStringLiteral("jvpg_Root_03_Items")));
    ASSERT_NE(items, nullptr);
    const struct {
        const char* page;
        const char* grid;
        std::function<void()> read;
    } cases[] = {{"jvpg_Root_03_Items", "dbg_Articles",
                  [this, items] {
                      QTest::mouseClick(child<QPushButton>("btnReadItems"), Qt::LeftButton);
                      items->popmItems->hide();
                      items->mniAllItems->trigger();
                  }},
                 {"jvpg_Sub_15_Operators", "dbgOperators", [this] { f5(); }},
                 {"jvpg_Sub_12_Departments", "dbgDepartment", [this] { f5(); }},
                 {"jvpg_Sub_18_ClientInfo", "dbgClientInfo", [this] { f5(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        showPage(c.page);
        c.read();
        QCoreApplication::processEvents();
        auto* grid = child<QTableView>(c.grid);
        ASSERT_NE(grid, nullptr);
        EXPECT_GT(grid->model()->rowCount(), 0);
        EXPECT_TRUE(tooltest::columnsStandWithinTheView(grid));
        picture(QByteArray("1000x700_columns_").append(c.page).constData());
    }
    // The columns follow a narrower window.
    window->resize(800, 600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        showPage(c.page);
        EXPECT_TRUE(tooltest::columnsStandWithinTheView(child<QTableView>(c.grid)));
        picture(QByteArray("800x600_columns_").append(c.page).constData());
    }
}

// Every amount typed on the lists' pages is read as every typed amount: "." or ",",
// digits only, the field's decimals and range. What is taken goes out as before
// ("4,50" as "4.50"); what is refused is named in the alert and nothing is written.
TEST_F(KA21PagesWindow, AmountsTypedOnTheListsPagesAreReadAsDigitsWithAPointOrAComma)
{
    struct Case {
        const char* page;
        const char* edit; // an edit, or the price cell of department 1 when none
        const char* button;
        const char* typed;
        const char* written; // the end of a row written (cp1251); none when refused
        const char16_t* said; // a part of the alert when refused
    };
    const Case cases[] = {
        {"jvpg_Sub_17_Corrections", "ledDiscountValue", "btnSaveCorrections", "4,50", "4;2;1;4.50;", nullptr},
        {"jvpg_Sub_17_Corrections", "ledDiscountValue", "btnSaveCorrections", "5.00", "4;2;1;5.00;", nullptr},
        {"jvpg_Sub_17_Corrections", "ledDiscountValue", "btnSaveCorrections", "5.500", "4;2;1;5.50;", nullptr},
        {"jvpg_Sub_17_Corrections", "ledSurchargeValue", "btnSaveCorrections", "1e3", nullptr,
         u"Полето \"Надбавка в %\": \"1e3\" не е число"},
        {"jvpg_Sub_17_Corrections", "ledDiscountValue", "btnSaveCorrections", "inf", nullptr,
         u"Полето \"Отстъпка в %\": \"inf\" не е число"},
        {"jvpg_Sub_17_Corrections", "ledDiscountValue", "btnSaveCorrections", "2.555", nullptr, u"приема до 2 знака"},
        {"jvpg_Sub_17_Corrections", "ledDiscountValue", "btnSaveCorrections", "150", nullptr, u"извън границите"},
        {"jvpg_Sub_14_Currency", "ledExchangeRate", "btnSetCurrency", "1,95583", ";1.95583;", nullptr},
        {"jvpg_Sub_14_Currency", "ledExchangeRate", "btnSetCurrency", "1.955830", ";1.95583;", nullptr},
        {"jvpg_Sub_14_Currency", "ledExchangeRate", "btnSetCurrency", "2", ";2.00000;", nullptr},
        {"jvpg_Sub_14_Currency", "ledExchangeRate", "btnSetCurrency", "1e3", nullptr, u"Полето \"Курс\": \"1e3\" не е число"},
        {"jvpg_Sub_14_Currency", "ledExchangeRate", "btnSetCurrency", "abc", nullptr, u"Полето \"Курс\": \"abc\" не е число"},
        {"jvpg_Sub_14_Currency", "ledExchangeRate", "btnSetCurrency", "1.955831", nullptr, u"приема до 5 знака"},
        {"jvpg_Sub_12_Departments", nullptr, "btnSetDept", "4,50", ";450;0.00;", nullptr},
        {"jvpg_Sub_12_Departments", nullptr, "btnSetDept", "1.50", ";150;0.00;", nullptr},
        {"jvpg_Sub_12_Departments", nullptr, "btnSetDept", "1e3", nullptr,
         u"Полето \"Цена (департамент 1)\": \"1e3\" не е число"},
        {"jvpg_Sub_12_Departments", nullptr, "btnSetDept", "inf", nullptr, u"не е число"},
        {"jvpg_Sub_12_Departments", nullptr, "btnSetDept", "-1", nullptr, u"извън границите"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.typed);
        showPage(c.page);
        f5();
        if (c.edit) {
            auto* edit = child<QLineEdit>(c.edit);
            ASSERT_NE(edit, nullptr);
            edit->setEnabled(true);
            edit->clear();
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        } else {
            auto* grid = child<QTableWidget>("dbgDepartment");
            ASSERT_GT(grid->rowCount(), 0);
            ASSERT_NO_FATAL_FAILURE(tooltest::typeIntoCell(grid, grid->model()->index(0, 2), QString::fromUtf8(c.typed)));
        }
        sim.clearRequests();
        boxes.clear();
        QTest::mouseClick(child<QPushButton>(c.button), Qt::LeftButton);
        const QList<QByteArray> written = requestsStartingWith("255:\x86");
        if (c.written) {
            EXPECT_TRUE(std::any_of(written.begin(), written.end(), [&](const QByteArray& q) { return q.endsWith(c.written); }))
                << written.join('|').toStdString();
            EXPECT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString(); // the data written
        } else {
            EXPECT_TRUE(written.isEmpty()) << written.join('|').toStdString();
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(boxes[0].contains(QString::fromUtf16(c.said))) << boxes[0].toStdString();
        }
    }
}

// The journal saved holds its lines as the register sent them, each followed by CR LF in
// code page 1251: a no-break space among them stays one, where the memo's text would
// give it back as a blank.
TEST_F(KA21PagesWindow, TheJournalSavedHoldsTheLinesAsTheRegisterSentThem)
{
    data->setJournal(3, 4);
    data->setJournalLine(2, 3, "Total\xA0" "3.00 \xC1");
    readJournalByNumbers(1, 3);
    ASSERT_EQ(child<QPlainTextEdit>("mmo_KLENnew")->document()->blockCount(), 12);
    QByteArray sent;
    for (int d = 1; d <= 3; ++d)
        for (int l = 0; l < 4; ++l)
            sent += data->journalLine(d, l) + "\r\n";
    ASSERT_TRUE(sent.contains("Total\xA0" "3.00"));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("klen.txt"));
    tooltest::pickFile(window.get(), file);
    boxes.clear();
    QTest::mouseClick(child<QPushButton>("btnSaveKLtoFileNew"), Qt::LeftButton);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().split('\n'), sent.split('\n'));
}

// The items page's gauge follows the works of its own page: a journal read leaves it
// empty.
TEST_F(KA21PagesWindow, AJournalReadLeavesTheItemsGaugeEmpty)
{
    data->setJournal(200, 1);
    auto* gauge = child<QProgressBar>("gProgress");
    ASSERT_LE(gauge->value(), gauge->minimum());
    readJournalByNumbers(1, 200);
    ASSERT_EQ(child<QPlainTextEdit>("mmo_KLENnew")->document()->blockCount(), 200);
    showPage("jvpg_Root_03_Items");
    EXPECT_EQ(child<QTableView>("dbg_Articles")->model()->rowCount(), 0);
    EXPECT_LE(gauge->value(), gauge->minimum()) << gauge->value() << " of " << gauge->maximum();
}

// A list read that the register garbles keeps only what it gave: an answer that passes
// the answer check but lacks a field the row writes, or holds one that is not its type,
// reads nothing of the row, and the read says so naming the table and the row (the keys
// are read on past it, as past a refused key; the other lists end there). "Запиши" then
// writes the rows read and nothing in place of the rest; an empty field the register
// sends is a reading (a key with no item).
TEST_F(KA21PagesWindow, AListReadTheRegisterGarblesKeepsOnlyWhatItGaveAndTheWriteNothingElse)
{
    const QString empty = QStringLiteral("Таблицата е празна: нищо не е записано.");
    const QString saved = QStringLiteral("Данните за записани успешно.");
    struct Case {
        const char* what;
        const char* page;
        const char* grid;
        const char* save;
        int table, row; // the row answered with `answer`
        const char* answer; // cp1251
        const char* shown; // the garbled row's text after the read (UTF-8); none: the row is gone
        int rows; // left in the grid
        const char16_t* readSaid; // the read's alert; none: the read says nothing
        const char* writes; // the start of every row's write, the row's number after it
        int sent; // the rows "Запиши" writes
        const char* written; // the write of the garbled row; none: not written
        QString said; // the box of "Запиши"
    };
    const char* keys = "255:\x86" "12;";
    const Case cases[] = {
        {"keys, every answer", "jvpg_Sub_16_Keys", "dbgDKeys", "btnSaveDkeys", 12, 0, "abc,def,ghi", nullptr, 0,
         u"таблица 12, ред 1: 1 полета вместо 3", keys, 0, nullptr, empty},
        {"keys, the third answer", "jvpg_Sub_16_Keys", "dbgDKeys", "btnSaveDkeys", 12, 3, "abc,def,ghi", nullptr, 7,
         u"таблица 12, ред 3: 1 полета вместо 3", keys, 7, nullptr, saved},
        {"keys, the third code letters", "jvpg_Sub_16_Keys", "dbgDKeys", "btnSaveDkeys", 12, 3, "12;3;x;", nullptr, 7,
         u"таблица 12, ред 3, поле 3: \"x\" не е цяло число", keys, 7, nullptr, saved},
        {"keys, the third with no item", "jvpg_Sub_16_Keys", "dbgDKeys", "btnSaveDkeys", 12, 3, "12;3;;", "", 8,
         nullptr, keys, 8, "255:\x86" "12;3;;", saved},
        {"operators, the second answer", "jvpg_Sub_15_Operators", "dbgOperators", "btnSaveOper", 2, 2, "abc,def,ghi",
         nullptr, 1, u"таблица 2, ред 2: 1 полета вместо 4", "101:", 1, nullptr, saved},
        {"payments, the third flag", "jvpg_Sub_13_Payments", "dbgPaymentNew", "btnSavePayment", 3, 3,
         "3;3;TALON;x;1;", nullptr, 2, u"таблица 3, ред 3: поле 4: \"x\" не е цяло число", "255:\x86" "3;", 1,
         nullptr, saved},
        {"header, the second line", "jvpg_Sub_01_Clishe", "dbgHeader", "btnSetCliche", 6, 2, "abc,def,ghi",
         "ФИРМА ЕООД ред 2", 10, u"таблица 6, ред 2: 1 полета вместо 3", "255:\x86" "6;", 10,
         "255:\x86" "6;2;\xD4\xC8\xD0\xCC\xC0 \xC5\xCE\xCE\xC4 \xF0\xE5\xE4 2;", saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device->tables().clearForced();
        showPage(c.page);
        f5(); // the grid full of what the register holds
        auto* grid = child<QTableWidget>(c.grid);
        ASSERT_NE(grid, nullptr);
        QStringList shown;
        for (int r = 0; r < grid->rowCount(); ++r)
            shown << cell(c.grid, r, 1);
        ASSERT_GE(shown.size(), std::max(c.row, 1));

        // row 0: every row of the table
        for (int r = c.row ? c.row : 1; r <= (c.row ? c.row : shown.size()); ++r)
            device->tables().forceAnswer(0x84, c.table, r, c.answer);
        boxes.clear();
        f5();
        device->tables().clearForced();
        if (c.readSaid) {
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(boxes[0].contains(QStringLiteral("Грешен отговор за "))) << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(QString::fromUtf16(c.readSaid))) << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        }
        const int garbled = std::max(c.row, 1) - 1;
        if (c.shown)
            shown[garbled] = QString::fromUtf8(c.shown);
        else
            shown.removeAt(garbled);
        ASSERT_EQ(grid->rowCount(), c.rows);
        for (int r = 0; r < c.rows; ++r) // the rows read, and the lines a failed read left as they stood
            EXPECT_EQ(cell(c.grid, r, 1), shown.value(r)) << r;

        sim.clearRequests();
        boxes.clear();
        QTest::mouseClick(child<QPushButton>(c.save), Qt::LeftButton);
        const QList<QByteArray> writes = requestsStartingWith(c.writes);
        QList<QByteArray> garbledWrites;
        for (const QByteArray& q : writes)
            if (q.mid(qsizetype(qstrlen(c.writes))).split(c.table == 2 ? ',' : ';').value(0).toInt() == c.row)
                garbledWrites << q;
        EXPECT_EQ(writes.size(), c.sent) << writes.join('|').toStdString();
        if (c.written)
            EXPECT_EQ(garbledWrites, QList<QByteArray>{c.written});
        else
            EXPECT_TRUE(garbledWrites.isEmpty()) << garbledWrites.join('|').toStdString();
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_EQ(boxes[0], c.said);
    }
}
