// The report, journal, receipt, operator, department, invoice, payment, network,
// remote-service and cash pages through the main window: each page's main action
// through its controls against the simulator, and a picture of each page in
// <build>/tests/tools/fiscal_printer/gui/screenshots/.
#include "core/TFiscalDevice.h"
#include "tests/sim/SimFiscalPrinterReports.h"
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"
#include "tools/fiscal_printer/TQuillonJournal.h"
#include "tools/fiscal_printer/TQuillonLogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>

using namespace fpgui;

namespace {

// Drives the service pages as a user would and checks three things: the requests that reach the
// simulator, the text the controls then show, and the boxes raised. The fixture connects the
// window to the simulator before each test, with `side` supplying the reports, journal, receipt
// and logo data. A test shows a page, fills its fields, clicks, and reads sent(), label() or
// `boxes`. File choosers and the picture editor are replaced by callbacks on the page logic, set
// before the click that uses them.
class ServicePagesTest : public QuillonWindowTest {
protected:
    // The base class is built first, so sim and printer exist when `side` takes them. Installing
    // here, ahead of SetUp, puts the report commands in place before the window connects.
    ServicePagesTest() { side.install(); }
    void SetUp() override
    {
        open();
        connectDevice();
        ASSERT_NE(tool(), nullptr);
    }
    // setText does not emit textEdited, so code that listens only to that signal does not run here
    // as it would for real typing.
    void type(const char* edit, const QString& text)
    {
        auto* e = child<QLineEdit>(edit);
        e->clear();
        e->setText(text); // keyClicks types ASCII only
    }
    QString label(const char* name) { return child<QLabel>(name)->text(); }
    // The picture is of the whole window, not just the page. A failed save is reported with its
    // path but lets the test go on; a later run overwrites the file of the same page.
    void screenshot(const char* page)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
        QDir().mkpath(folder);
        const QString file = folder + QLatin1String(page) + QStringLiteral(".png");
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    }

    // Holds the raw pointer taken from printer at construction, so printer must not be replaced
    // while the fixture lives.
    sim::SimFiscalPrinterReports side{sim, printer.get()};
};

} // namespace

TEST_F(ServicePagesTest, DailyReportPageShowsTheTotalsOfAnXReport)
{
    printer->setStatusBit(4, 1, true);
    printer->setStatusBit(5, 4, true);
    // Amounts are in hundredths and taken by position: the first, 15050, is shown as 150.50 and
    // the third, 12040, as 120.40.
    side.setDayTotals({15050, 0, 12040, 3010, 0, 0, 0, 0, 0});
    QString answer;
    // Setting the bits changes only the simulator. This exchange has to come before the page is
    // shown, because the page works from the status the core holds.
    dm->fCore().customCommand(74, QString(), answer); // the core takes the status bits
    show("jvpg_07_ZXReports");
    click("btn_XREPORT");
    EXPECT_EQ(sent().join(' '), "83: 69:2") << boxes.join('\n').toStdString(); // the decimals first
    EXPECT_EQ(label("lb_FM_Total_1"), "150.50");
    EXPECT_EQ(label("lb_TotB_1"), "120.40");
    EXPECT_TRUE(child<QPushButton>("btn_ZREPORT")->isEnabled());
    screenshot("jvpg_07_ZXReports");
}

TEST_F(ServicePagesTest, ReportPagesSendTheirReports)
{
    show("jvpg_08_Otcheti_01");
    click("btn_22H_REPORT");
    EXPECT_EQ(label("lb_22H_EIK_1"), "123456789");
    screenshot("jvpg_08_Otcheti_01");

    show("jvpg_08_Otcheti_02");
    type("ed_49H_START", QStringLiteral("2"));
    type("ed_49H_END", QStringLiteral("5"));
    QTest::mouseClick(child<QPushButton>("btn_49H"), Qt::LeftButton);
    // The two fields become one argument, the start then the end, joined by a comma.
    EXPECT_EQ(sent(), QStringList{"73:2,5"});
    screenshot("jvpg_08_Otcheti_02");

    show("jvpg_08_Otcheti_03");
    click("btn_68H_REPORT");
    EXPECT_EQ(sent(), QStringList{"105:"});
    EXPECT_TRUE(child<QCheckBox>("chbx_6FH_RANGEONLY")->isEnabled()); // after the first report
    // The range field opens only through this box, which is itself locked until a report has run,
    // so the order of these clicks matters.
    child<QCheckBox>("chbx_6FH_RANGEONLY")->click();
    EXPECT_TRUE(child<QLineEdit>("ed_6FH_RANGE_START")->isEnabled());
    screenshot("jvpg_08_Otcheti_03");

    show("jvpg_10_Other_07_CashInOut");
    type("ed_46H", QStringLiteral("10.5"));
    click("btn_46H_PLUS");
    EXPECT_EQ(sent(), QStringList{"70:10.50"}); // the two decimals the command takes
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().contains("Касова наличност: 10.50"));
    screenshot("jvpg_10_Other_07_CashInOut");
}

TEST_F(ServicePagesTest, JournalPagesCheckPrintAndReadWithTheStopButton)
{
    show("jvpg_09_KLEN_01");
    click("btn_119I");
    EXPECT_EQ(sent(), QStringList{"119:I"});
    // The dots are the label's text before any answer. The check proves that it was replaced, not
    // which value came.
    EXPECT_NE(label("lb_119I_TOT"), ".......");
    EXPECT_FALSE(child<QPushButton>("btn_FORMAT_KLEN")->isEnabled());
    screenshot("jvpg_09_KLEN_01");

    show("jvpg_09_KLEN_02");
    type("ed_119P_D1", QStringLiteral("1"));
    click("btn_119PNUMS");
    // With only the first number typed, the request asks for an open range, from 1 upwards.
    EXPECT_EQ(sent(), QStringList{"119:P,>1"});
    screenshot("jvpg_09_KLEN_02");

    side.makeJournal(500, 4); // 2000 lines
    show("jvpg_09_KLEN_03");
    child<QTabWidget>("pc_GET_KLEN")->setCurrentIndex(1);
    type("ed_119R_D1", QStringLiteral("1"));
    auto* memo = child<QPlainTextEdit>("mem_KLEN");
    auto* stop = child<QPushButton>("btn_STOP_THIS_1");
    // The user clicks the stop button once some lines are read (a line a request): the
    // reading ends at its next step, nothing more asked, and says after which line it cut
    // the journal.
    sim.clearRequests();
    tooltest::StopClick seen;
    // The stop must be armed before the click below, because that click returns only when the
    // reading is over. `seen` is filled during the reading, so it has to outlive it.
    stopWhen(tool()->work(), stop, [this] { return sim.requestCount() > 300; }, seen);
    boxes.clear();
    click("btn_119R_DATES");
    ASSERT_TRUE(seen.clicked);
    EXPECT_TRUE(seen.inPlace);
    EXPECT_TRUE(seen.enabled);
    // seen.requests is the count at the moment of the stop click; an equal count now means that no
    // request followed it.
    EXPECT_EQ(sim.requestCount(), seen.requests);
    const int shown = memo->blockCount();
    EXPECT_GT(shown, 300);
    EXPECT_LT(shown, 2000); // stopped before the end
    // The view and the list behind it must agree after a cut reading too, since the number in the
    // box and the saved file are both checked against them.
    EXPECT_EQ(shown, tool()->context().logic<TQuillonJournal>().lines.size());
    EXPECT_EQ(boxes.filter(QStringLiteral("КЛЕН")), // after the question of the reading by numbers
              QStringList{QStringLiteral("Четенето на КЛЕН е спряно след ред %1.\r\n"
                                         "Прочетените редове не са целият КЛЕН.")
                              .arg(shown)});
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btn_119R_DATES")->isEnabled());
    const QString file = folders.file(QStringLiteral("klen.txt"));
    // Stands in for the file dialog, which would otherwise wait for a user. The path is captured
    // by value because the callback stays in the logic after this scope ends.
    tool()->context().logic<TQuillonJournal>().chooseSaveFile = [file] { return file; };
    click("btn_SAVE_KLEN");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // Each line is saved with its own LF, so the number of LFs equals the number of lines, the
    // last one included.
    EXPECT_EQ(saved.readAll().count('\n'), tool()->context().logic<TQuillonJournal>().lines.size());
    screenshot("jvpg_09_KLEN_03");
}

// The journal saved holds its lines as the printer sent them, each followed by LF in
// UTF-8: a no-break space among them stays one (the view's text would give a blank).
TEST_F(ServicePagesTest, TheJournalSavedHoldsTheLinesAsThePrinterSentThem)
{
    // The literal is split after \xA0 because a hex escape takes in every hex digit that follows,
    // and the 3 would become part of it. In Windows-1251 the byte A0 is a no-break space and C1 is
    // the letter Б.
    side.setJournal({{1, "Doc 1,line 1"}, {1, "Total\xA0" "3.00,\xC1"}, {2, "Doc 2,line 1"}});
    show("jvpg_09_KLEN_03");
    child<QTabWidget>("pc_GET_KLEN")->setCurrentIndex(1);
    type("ed_119R_D1", QStringLiteral("1"));
    click("btn_119R_DATES");
    const QStringList& lines = tool()->context().logic<TQuillonJournal>().lines;
    // Checks the decoded text before saving. Without it, the comparison at the end would also pass
    // if the list and the file shared the same wrong text.
    ASSERT_TRUE(lines.contains(QStringLiteral("Total\u00A03.00,Б"))) << lines.join(u'|').toStdString();
    const QString file = folders.file(QStringLiteral("klen.txt"));
    tool()->context().logic<TQuillonJournal>().chooseSaveFile = [file] { return file; };
    click("btn_SAVE_KLEN");
    QFile saved(file);
    // Opened without the Text flag, so line ends are compared as stored, with no CRLF translation
    // to hide a difference.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), lines.join(u'\n') + u'\n');
}

// Every long work of the tool started through the window: the journal reading's stop
// takes clicks while it runs, and not while the logo is read or written; before and after
// each work it does not, nor while the reading asks its question before it runs.
TEST_F(ServicePagesTest, TheStopIsLiveOnlyWhileTheJournalReadingRuns)
{
    side.makeJournal(20, 4);
    QImage picture(300, 96, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString file = folders.file(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(file));
    const char* const stops[] = {"btn_STOP_THIS_1"};
    QStringList atBoxes; // each box shown, and the stop if it was live then
    // A box shown with the stop live would be recorded as the box's text, a colon and the stop's
    // name; with no live stop the text stands alone. The hook refers to local variables, so it has
    // to be cleared before the test returns.
    atBox = [this, &stops, &atBoxes] { atBoxes << (QStringList{boxes.last()} + liveStops(stops)).join(u':'); };
    const auto journalTab = [this](int tab) {
        show("jvpg_09_KLEN_03");
        child<QTabWidget>("pc_GET_KLEN")->setCurrentIndex(tab);
        // The page's default range starts an hour before its end but on the same date. At 00:30
        // that gives 23:30 to 00:30 of one day, a start after its end, which the page refuses;
        // moving the start a day back keeps the range valid at any hour.
        auto* start = child<QDateEdit>("dtp_119R_START_D11");
        start->setDate(start->date().addDays(-1));
        type("ed_119R_D1", QStringLiteral("1"));
    };
    // Each entry gives a name, the stop expected to be live or nullptr for none, a preparation and
    // the click that starts the work. The entry that writes the logo does not show the page
    // itself: it relies on the logo reading before it having left that page open, so keep their
    // order.
    const tooltest::StoppableWork works[] = {
        {"journal by date", "btn_STOP_THIS_1", [=] { journalTab(0); }, [this] { click("btn_119R_DATES"); }},
        {"journal by number", "btn_STOP_THIS_1", [=] { journalTab(1); }, [this] { click("btn_119R_DATES"); }},
        {"logo read", nullptr, [this] { show("jvpg_04_Logo"); }, [this] { click("bbtn_BUL_73H"); }},
        {"logo written", nullptr,
         [this, file] {
             tool()->context().logic<TQuillonLogo>().chooseOpenPicture = [file] { return file; };
             click("bbtn_BUL_73H_2");
         },
         [this] { click("btn_SAVE_CURRENT_LOGO"); }},
    };
    expectEachStopLiveOnlyWhileItsWorkRuns(tool()->work(), stops, works);
    atBox = {};
    // makeJournal(20, 4) yields five lines for each document in the list, 100 in all. The count is
    // that of the last journal reading; the logo works leave it alone.
    EXPECT_EQ(tool()->context().logic<TQuillonJournal>().lines.size(), 20 * 5); // the journal read whole
    // The question of each reading came: the stop was live at neither.
    EXPECT_EQ(atBoxes.join(u'|').toStdString(), QStringList(2, QString::fromUtf16(u"Сигурни ли сте?")).join(u'|').toStdString());
}

TEST_F(ServicePagesTest, DepartmentInvoiceAndPaymentPagesReadBackWhatTheyWrite)
{
    show("jvpg_10_Other_01_Departments");
    type("ed_DEPT_NUMB", QStringLiteral("12"));
    child<QComboBox>("cbx_DEPT_TOTAX")->setCurrentIndex(1);
    type("ed_DEPNAME_1", QStringLiteral("Напитки"));
    click("btn_SAVE_DEPTINFO");
    // The name is emptied so that the check below can pass only if the reading fills it again.
    type("ed_DEPNAME_1", QString());
    click("btn_GET_DEPTINFO");
    EXPECT_EQ(child<QLineEdit>("ed_DEPNAME_1")->text(), "Напитки");
    EXPECT_EQ(child<QComboBox>("cbx_DEPT_TOTAX")->currentText(), "Б");
    screenshot("jvpg_10_Other_01_Departments");

    show("jvpg_10_Other_02_Invoices");
    type("ed_FAKTURI_START", QStringLiteral("1"));
    type("ed_FAKTURI_END", QStringLiteral("500"));
    click("btn_SAVE_INVOICES");
    click("btn_GET_INVOICES");
    // The outer parentheses keep the macro from taking the comma inside the braces as an argument
    // separator. The write carries the range, the read has no data.
    EXPECT_EQ(sent(), (QStringList{"66:1,500", "66:"}));
    EXPECT_EQ(child<QLineEdit>("ed_FAKTURI_END")->text(), "500");
    screenshot("jvpg_10_Other_02_Invoices");

    show("jvpg_10_Other_03_ExtPayments");
    click("btn_DEF_ADDPAYMENT");
    click("btn_SAVE_ADDPAYMENT");
    // All eleven fields are cleared after saving, so the name checked below must come from the
    // printer and not from the defaults put in by the first click. The temporary byte array behind
    // constData() lives until the end of the statement, which is long enough for the lookup.
    for (int i = 1; i <= 11; ++i)
        child<QLineEdit>(QStringLiteral("ed_ADDPAYMENT_%1").arg(i).toLatin1().constData())->clear();
    click("btn_GET_ADDPAYMENT");
    EXPECT_EQ(child<QLineEdit>("ed_ADDPAYMENT_5")->text(), "ТАЛОНИ");
    screenshot("jvpg_10_Other_03_ExtPayments");
}

TEST_F(ServicePagesTest, OperatorAndNetworkPages)
{
    show("jvpg_10_Other_04_Operators");
    click("btn_GET_OPRTR");
    auto* pass = child<QLineEdit>("ed_OP_PASS_1");
    EXPECT_EQ(pass->text(), "0000");
    // text() returns the real characters whatever the echo mode, so hiding the password has to be
    // checked separately.
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    child<QCheckBox>("chbx_ShowPasswords")->click();
    EXPECT_EQ(pass->echoMode(), QLineEdit::Normal);
    // Hides the passwords again before the picture is taken.
    child<QCheckBox>("chbx_ShowPasswords")->click();
    EXPECT_EQ(label("lb_OP_BONS_1"), "0");
    screenshot("jvpg_10_Other_04_Operators");

    show("jvpg_10_Other_06_TCPIP");
    click("btn_GET_TCPIP");
    EXPECT_EQ(child<QLineEdit>("ed_IPAddr")->text(), "192.168.1.50");
    type("ed_TCPPort", QStringLiteral("49,99"));
    click("btn_SET_TCPIP");
    EXPECT_EQ(sent(), QStringList{"36:"}); // the read only: the comma is refused
    // The one box belongs to the refused port; the reading before it raised none.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(child<QLineEdit>("ed_TCPPort")->hasFocus());
    EXPECT_FALSE(child<QLineEdit>("ed_MACAddr")->isEnabled());
    child<QCheckBox>("chbx_ServiceMode")->click(); // the service jumper opens the MAC address
    EXPECT_TRUE(child<QLineEdit>("ed_MACAddr")->isEnabled());
    screenshot("jvpg_10_Other_06_TCPIP");
}

TEST_F(ServicePagesTest, ShownPagesTakeTheirDateRangesAndARefusedFieldTakesTheFocus)
{
    // The ranges end now: a month, a day, an hour back from their ends (whatever the clock says).
    const QDate today = QDate::currentDate();
    // secsTo is negative when the hour crosses midnight: from 23:30 to 00:30 it gives -82800, and
    // adding 86400 makes 3600. On an ordinary hour the sum is 90000, which the remainder brings
    // back to 3600.
    const auto hourBefore = [this](const char* start, const char* end) {
        return (child<QTimeEdit>(start)->time().secsTo(child<QTimeEdit>(end)->time()) + 86400) % 86400;
    };
    show("jvpg_08_Otcheti_01");
    // Counted back from the end, because addMonths shortens to the last day of a shorter month: 31
    // March gives the end of February, and a month forward from there would not return to the
    // 31st.
    EXPECT_EQ(child<QDateEdit>("dtp_32H_REPSTART")->date(), child<QDateEdit>("dtp_32H_REPEND")->date().addMonths(-1));
    // One day of slack, since midnight may pass between taking `today` and showing the page.
    EXPECT_LE(std::abs(child<QDateEdit>("dtp_32H_REPEND")->date().daysTo(today)), 1);
    show("jvpg_08_Otcheti_02");
    EXPECT_EQ(child<QDateEdit>("dtp_5EH_START")->date(), child<QDateEdit>("dtp_5EH_END")->date().addDays(-1));
    show("jvpg_09_KLEN_02");
    EXPECT_EQ(child<QDateEdit>("dtp_119PSTART_D11")->date(), child<QDateEdit>("dtp_119PEND_D21")->date());
    EXPECT_EQ(hourBefore("dtp_119PSTART_D12", "dtp_119PEND_D22"), 3600);
    show("jvpg_09_KLEN_03");
    EXPECT_EQ(child<QDateEdit>("dtp_119R_START_D11")->date(), child<QDateEdit>("dtp_119R_END_D11")->date());
    EXPECT_EQ(hourBefore("dtp_119R_START_D12", "dtp_119R_END_D12"), 3600);

    // A reading whose end is before its start: nothing sent, the end's time takes the focus.
    child<QTimeEdit>("dtp_119R_START_D12")->setTime(QTime(12, 0));
    // Both dates are the same, as checked above, so 12:00 to 11:00 is a reversed range whatever
    // the current time.
    child<QTimeEdit>("dtp_119R_END_D12")->setTime(QTime(11, 0));
    click("btn_119R_DATES");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(child<QTimeEdit>("dtp_119R_END_D12")->hasFocus());
    EXPECT_TRUE(child<QPushButton>("btn_119R_DATES")->isEnabled());
    // A refused reading must leave the buttons as they were: start enabled for another try, stop
    // disabled because nothing runs.
    EXPECT_FALSE(child<QPushButton>("btn_STOP_THIS_1")->isEnabled());

    // A department number out of range is reset to 1 and takes the focus.
    show("jvpg_10_Other_01_Departments");
    type("ed_DEPT_NUMB", QStringLiteral("0"));
    // Moves the focus away first, so the check below shows that the refusal itself brought it
    // back.
    child<QLineEdit>("ed_DEPNAME_1")->setFocus();
    click("btn_GET_DEPTINFO");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(child<QLineEdit>("ed_DEPT_NUMB")->text(), "1");
    EXPECT_TRUE(child<QLineEdit>("ed_DEPT_NUMB")->hasFocus());

    // An invoice range that ends before it starts: its end takes the focus.
    show("jvpg_10_Other_02_Invoices");
    type("ed_FAKTURI_START", QStringLiteral("10"));
    type("ed_FAKTURI_END", QStringLiteral("5"));
    click("btn_SAVE_INVOICES");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(child<QLineEdit>("ed_FAKTURI_END")->hasFocus());
}

TEST_F(ServicePagesTest, EmergencyPageFinishesAnOpenReceipt)
{
    // Leaves a receipt open in the simulator before the page reads the status. The 1250 is in
    // hundredths and is shown as 12.50.
    side.setReceipt(1, 2, 1250, 1250, true);
    // Another page is shown first so that going to the emergency page is a real change, which is
    // what triggers the status reading.
    show("jvpg_01_Clishe");
    tool()->show_Page(QStringLiteral("jvpg_11_PanickOperation")); // the page change reads the status
    QCoreApplication::processEvents();
    EXPECT_EQ(label("lb_FTRAN_OPEN"), "Отворен е фискален бон.");
    EXPECT_EQ(label("lb_FTRAN_AMOUNT"), "12.50");
    ASSERT_TRUE(child<QPushButton>("btn_PANIC")->isEnabled());
    screenshot("jvpg_11_PanickOperation");
    sim.clearRequests();
    click("btn_PANIC");
    // Asks the simulator itself, so the receipt is known to be closed there and not only on the
    // label.
    EXPECT_FALSE(side.receiptOpen());
    EXPECT_EQ(label("lb_FTRAN_OPEN"), "Няма отворен бон.");
    EXPECT_FALSE(child<QPushButton>("btn_PANIC")->isEnabled());

    sim.clearRequests();
    click("btn_TESTBON_2");
    EXPECT_FALSE(side.receiptOpen());
    // The test receipt takes exactly seven requests from opening to closing; a step added to or
    // dropped from it changes this number.
    EXPECT_EQ(sent().size(), 7);
}

TEST_F(ServicePagesTest, RemoteServicePollsOnItsTimersAndLocksTheTree)
{
    show("jvpg_RemmoteServices");
    click("btn_RemooteServiceOn");
    EXPECT_TRUE(window->RemooteServiceTimer());
    // The page tree is locked while the service runs, so the user cannot leave the page; the
    // second click on the same button below unlocks it.
    EXPECT_FALSE(tool()->jtrv_Quillon->isEnabled());
    EXPECT_EQ(sent(), QStringList{"144:1,43,C"});
    EXPECT_EQ(label("lb_RemoteCounter_02"), "00000042");
    EXPECT_TRUE(child<QLabel>("lb_RemoteCounter_02")->styleSheet().contains("green"));
    EXPECT_EQ(child<QPushButton>("btn_RemooteServiceOn")->text(), "Отдалечен сервиз - стоп!");
    // One tick of the countdown on the real timer, however late it comes.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !label("lb_RemooteSessionSecs").isEmpty(); }, 60000));
    // The label is empty until the first tick, which writes 14 padded to eight digits. Waiting for
    // any text, instead of for a fixed time, catches this value before a later tick replaces it.
    EXPECT_EQ(label("lb_RemooteSessionSecs"), "00000014");
    screenshot("jvpg_RemmoteServices");
    click("btn_RemooteServiceOn");
    EXPECT_FALSE(window->RemooteServiceTimer());
    EXPECT_TRUE(tool()->jtrv_Quillon->isEnabled());
}

TEST_F(ServicePagesTest, LogoPageReadsLoadsWritesAndSavesThePicture)
{
    // A row is 144 hex digits, or 72 bytes of eight dots, 576 dots in all. Starting with ff00
    // makes the first eight dots black and the next eight white; only the even rows are set.
    QByteArray row(144, '0');
    row.replace(0, 4, "ff00");
    for (int r = 0; r < 96; r += 2)
        side.setLogoRow(r, row);
    show("jvpg_04_Logo");
    click("bbtn_BUL_73H");
    const QStringList reads = sent();
    // At least one request for each of the 96 rows, in order from row 0, so the index in the list
    // is the row number. Further requests after them are allowed.
    ASSERT_GE(reads.size(), 96);
    EXPECT_EQ(reads[0], "115:R0");
    EXPECT_EQ(reads[95], "115:R95");
    const QImage shown = child<QLabel>("img_BUL_LOGO")->pixmap().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
    // Dot 8 is the first of the second byte, 00, so it is white; it would fail if the bytes were
    // shifted by one. The next check reads row 1, which was left unset.
    EXPECT_EQ(shown.pixel(8, 0), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(0, 1), qRgb(255, 255, 255));
    screenshot("jvpg_04_Logo");

    QImage picture(300, 96, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString file = folders.file(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(file));
    TQuillonLogo& logo = tool()->context().logic<TQuillonLogo>();
    logo.chooseOpenPicture = [file] { return file; };
    click("bbtn_BUL_73H_2");
    // After the reading this dot was white, being in an even row and the second byte, so black
    // proves that the loaded picture replaced the one read.
    EXPECT_EQ(child<QLabel>("img_BUL_LOGO")->pixmap().toImage().pixel(10, 10), qRgb(0, 0, 0));
    sim.clearRequests();
    click("btn_SAVE_CURRENT_LOGO");
    EXPECT_EQ(sent().size(), 96);
    // The 74 digits cover 296 of the 300 dots; the last four dots, in the next digit, are not
    // compared.
    EXPECT_EQ(side.logoRows().at(0).left(74), QByteArray(74, 'f')); // 300 black dots: 37 bytes and a half
    EXPECT_EQ(child<QProgressBar>("gau_")->value(), 0);

    QStringList opened;
    logo.chooseSavePicture = [this] { return folders.file(QStringLiteral("saved.bmp")); };
    // Records the path instead of starting an editor. It refers to the local list, so it must not
    // be called once the test has ended.
    logo.openInEditor = [&opened](const QString& f) { opened << f; };
    // The reply has to be set before the click, which raises the question and goes on with the
    // answer; after a yes, the saved file is handed to the editor.
    answer = idYes;
    click("btn_SAVE_LOGOTOFILE");
    // Loading the file back checks that it is a readable picture, not merely that a file exists.
    EXPECT_FALSE(QImage(folders.file(QStringLiteral("saved.bmp"))).isNull());
    EXPECT_EQ(opened, QStringList{folders.file(QStringLiteral("saved.bmp"))});
    EXPECT_TRUE(child<QPushButton>("btn_SAVE_LOGOTOFILE")->isEnabled());
}
