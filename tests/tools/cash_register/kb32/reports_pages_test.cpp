// Reports, journal, fiscalisation, cash and emergency operation of the X-series tool
// against the simulated device, byte for byte.
#include "tests/tools/cash_register/kb32/KB32PagesRig.h"
#include "tools/cash_register/kb32/TKB32Reports.h"

#include <QTemporaryDir>

#include <optional>

namespace kb32test {
namespace {

// Each test gets its own page on the opened device, and a journal sink that collects into memory
// what the page would show. The page is handed work, which is declared before it and so outlives
// it on destruction.
class ReportsPages : public KB32PagesTest {
protected:
    void SetUp() override
    {
        // The rig has to be opened first, because the next line already dereferences device.
        open();
        page = std::make_unique<TKB32Reports>(*device, controls(), work);
        // Each reading starts by emptying the list, so a test that reads twice counts only the
        // lines of its second reading.
        sink.clear = [this] { lines.clear(); };
        sink.add = [this](const QString& line) {
            // The line is stored before the hook runs, so a hook that compares lines.size() with
            // 12 fires when the twelfth line is already kept.
            lines << line;
            if (onLine)
                onLine();
        };
    }
    TLongWork work;
    std::unique_ptr<TKB32Reports> page;
    QStringList lines;
    // Empty unless a test sets it. It runs inside the reading, after each stored line, which lets
    // a test stop the work or break the device at an exact line.
    std::function<void()> onLine;
    TKB32JournalSink sink;
};

TEST_F(ReportsPages, DayReportsShowTheirOwnTotalsAndSkipABlankGroup)
{
    TKB32DayReportValues v;
    // A marker in the third group: the device leaves that group blank, and a blank must not
    // overwrite what the label already holds.
    v.lbVat[2] = QStringLiteral("kept");
    ASSERT_TRUE(page->printDayReport(true, v));
    EXPECT_EQ(sent(69), QList<QByteArray>{"X\t"});
    EXPECT_EQ(v.lbVat[0], QStringLiteral("10.00"));
    EXPECT_EQ(v.lbVat[2], QStringLiteral("kept"));
    // The group labels keep the device's own text (10.00), while the totals are calculated and
    // lose their trailing zeros (12.5, 1).
    EXPECT_EQ(v.lbTotal, QStringLiteral("12.5"));
    EXPECT_EQ(v.lbStornoTotal, QStringLiteral("1"));
    // The same values object is passed again: a total that added to its previous contents would
    // now read 25 instead of 12.5.
    ASSERT_TRUE(page->printDayReport(true, v));
    EXPECT_EQ(v.lbTotal, QStringLiteral("12.5"));
    ASSERT_TRUE(page->printDayReport(false, v));
    EXPECT_EQ(sent(69).last(), "Z\t");
    EXPECT_EQ(v.lbTotal, QStringLiteral("12.5"));
    EXPECT_EQ(v.lbZnumVal, QStringLiteral("1"));
    ASSERT_TRUE(page->printDayReport(false, v));
    // The number advances with each Z report, so the second one shows 2.
    EXPECT_EQ(v.lbZnumVal, QStringLiteral("2"));
}

TEST_F(ReportsPages, DecimalsKeptExactAndTooManyDigitsRefused)
{
    // The first argument is the field name used in the error text. The result is a whole count of
    // the smallest unit, so 12.345 at two decimals is 1234, with the third decimal cut.
    EXPECT_EQ(TKB32Page::scaledDown(QString(), QStringLiteral("12.345"), 2), 1234);
    EXPECT_EQ(TKB32Page::scaledDown(QString(), QStringLiteral("-0.5"), 2), -50);
    EXPECT_EQ(TKB32Page::scaledDown(QString(), QStringLiteral(".5"), 2), 50);
    EXPECT_EQ(TKB32Page::scaledDown(QString(), QStringLiteral("1.15"), 2), 115); // not 114.999...
    // shortDecimal drops trailing zeros (150 becomes 1.5) and still puts a zero before the point
    // (-5 becomes -0.05). fixedDecimal keeps all the decimals, as the amounts in the cash requests
    // need.
    EXPECT_EQ(TKB32Page::shortDecimal(150, 2), QStringLiteral("1.5"));
    EXPECT_EQ(TKB32Page::shortDecimal(-5, 2), QStringLiteral("-0.05"));
    EXPECT_EQ(TKB32Page::fixedDecimal(2000, 2), QStringLiteral("20.00"));
    // With 8 decimals the eleven-digit number would need 11 + 8 = 19 digits, one more than the 18
    // accepted. The other texts are not plain decimal numbers.
    for (const char* bad : {"", ".", "1,5", "1e3", "12345678901", "abc"})
        EXPECT_THROW(TKB32Page::scaledDown(QString(), QString::fromLatin1(bad), 8), TKB32Error) << bad;
}

// A device's decimal text read into whole units: what reads and what is refused.
TEST(KB32ScaledDown, SignsDecimalsBlanksGarbageAndOverflow)
{
    // The text is UTF-16 so that a no-break space and the digits of other scripts can be written
    // as escapes.
    struct Case {
        const char16_t* text;
        int decimals;
        std::optional<qint64> units; // none: refused
    };
    // The limit is 18 digits, counting the whole digits plus the requested decimals, not the
    // decimals typed. 1234567890.123456789 at 8 decimals is 10 + 8 = 18 and passes with its ninth
    // decimal cut; "1" at 18 decimals is 19 and is refused, while ".1" has no whole digit and
    // passes.
    const Case cases[] = {
        {u"0", 2, 0},
        {u"7", 0, 7},
        {u"+7", 2, 700},
        {u"-7", 2, -700},
        {u"-0", 2, 0},
        {u"-.05", 2, -5},
        {u"5.", 2, 500},
        {u"1.999", 2, 199}, // cut, not rounded
        {u"1.5", 0, 1},
        {u".5", 0, 0},
        {u"0001.10", 3, 1100},
        {u"  12.5 ", 2, 1250},
        {u"\t3\r\n", 1, 30},
        {u"\u00a012.5\u00a0", 2, 1250},
        {u"999999999999999999", 0, 999999999999999999LL},
        {u"-9999999999.99999999", 8, -999999999999999999LL},
        {u"1234567890.123456789", 8, 123456789012345678LL},
        {u"1000000000000000000", 0, std::nullopt}, // 19 digits
        {u"10000000000", 8, std::nullopt}, // 11 whole digits and 8 decimals
        {u"1", 18, std::nullopt},
        {u".1", 18, 100000000000000000LL},
        {u"", 2, std::nullopt},
        {u"   ", 2, std::nullopt},
        {u"+", 2, std::nullopt},
        {u"-", 2, std::nullopt},
        {u".", 2, std::nullopt},
        {u"-.", 2, std::nullopt},
        {u"+-1", 2, std::nullopt},
        {u"--1", 2, std::nullopt},
        {u"1-", 2, std::nullopt},
        {u"1 2", 2, std::nullopt},
        {u"1.2.3", 2, std::nullopt},
        {u"1,5", 2, std::nullopt},
        {u"1e3", 2, std::nullopt},
        {u"0x10", 2, std::nullopt},
        {u"abc", 2, std::nullopt},
        {u"1.5a", 2, std::nullopt},
        {u"\u0663", 2, std::nullopt}, // a digit of another script
        {u"\uff11", 2, std::nullopt}, // a full-width digit
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // This asks whether a value is expected, not whether it is nonzero, so the rows that
        // expect 0 are compared like the others.
        if (c.units)
            EXPECT_EQ(TKB32Page::scaledDown(QString(), text, c.decimals), *c.units) << text.toStdString();
        else
            EXPECT_THROW(TKB32Page::scaledDown(QString(), text, c.decimals), TKB32Error) << text.toStdString();
    }
    // Caught by hand because the wording matters here as well as the type of the exception. The
    // message quotes the text as it was given, with its surrounding blanks.
    try {
        (void)TKB32Page::scaledDown(QStringLiteral("Сума"), QStringLiteral(" 1x "), 2);
        FAIL();
    } catch (const TKB32Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Полето \"Сума\": \" 1x \" не е число."));
    }
}

TEST_F(ReportsPages, AGroupValueThatIsNoNumberEndsWithTheTotalsSoFar)
{
    // The second and third fields go to the first two groups. The text "abc" ends the adding, so
    // the total stays at 10 and the 1.00 after it is not counted.
    x->setDayReport({"1", "10.00", "abc", "1.00", "", "", "", "", "", "1.00", "0.00"});
    TKB32DayReportValues v;
    EXPECT_FALSE(page->printDayReport(true, v));
    // The label is filled before its text is converted, so the operator can still see the value
    // that could not be read.
    EXPECT_EQ(v.lbVat[1], QStringLiteral("abc"));
    EXPECT_EQ(v.lbTotal, QStringLiteral("10"));
    ASSERT_EQ(messages.plain.size(), 1);
    EXPECT_EQ(messages.plain.at(0), QStringLiteral("Exception in method \"bbtnPrintXClick\":Полето \"Група Б\": \"abc\" не е число."));
}

TEST_F(ReportsPages, ReportsSendTheirFields)
{
    // Sales join the third and fifth fields (14/2) and turnover the fourth and sixth (20.40/2.40).
    // The name comes last and is decoded from code page 1251.
    x->setAnswer(88, {cp1251(QStringLiteral("Б")), "1.20", "14", "20.40", "2", "2.40", cp1251(QStringLiteral("ХЛЯБ"))});
    TKB32TurnoverValues t;
    // The flag chooses the command: false sends 88 for a department, true sends 87 for a group,
    // whose answer has only three fields.
    ASSERT_TRUE(page->btnGrpDeptReportClick(QStringLiteral("5"), false, t));
    EXPECT_EQ(sent(88), QList<QByteArray>{"5\t"});
    EXPECT_EQ(t.lbDeptVAT, QStringLiteral("Б"));
    EXPECT_EQ(t.lbDeptPrice, QStringLiteral("1.20"));
    EXPECT_EQ(t.lbGrpDeptSales, QStringLiteral("14/2"));
    EXPECT_EQ(t.lbGrpDeptTurnover, QStringLiteral("20.40/2.40"));
    EXPECT_EQ(t.lbGrpDeptName, QStringLiteral("ХЛЯБ"));
    x->setAnswer(87, {"3", "45.00", cp1251(QStringLiteral("Група А"))});
    ASSERT_TRUE(page->btnGrpDeptReportClick(QStringLiteral("1"), true, t));
    EXPECT_EQ(t.lbGrpDeptName, QStringLiteral("Група А"));

    // Drops the two requests above, so that the lists below hold exactly the six calls that
    // follow.
    simulator.clearRequests();
    ASSERT_TRUE(page->btnPrintOperReportClick(QStringLiteral("1"), QStringLiteral("5"), true));
    ASSERT_TRUE(page->btnPLUreportClick(3, QStringLiteral("1"), QStringLiteral("100")));
    ASSERT_TRUE(page->bbtnPrintDiag1Click());
    ASSERT_TRUE(page->bbtnFMbyNumberClick(0, QStringLiteral("1"), QStringLiteral("20")));
    ASSERT_TRUE(page->bbtnFMrepDateClick(1, QDate(2024, 3, 5), QDate(2024, 3, 31)));
    ASSERT_TRUE(page->btnPanicOpClick());
    // Every field ends with a TAB, the last one too. Dates go out as day-month-year with two
    // digits, and the emergency command carries no data at all.
    const QList<QByteArray> expected{"1\t5\t1\t", "3\t1\t100\t", "0\t", "0\t1\t20\t", "1\t05-03-24\t31-03-24\t", ""};
    EXPECT_EQ(sent(), expected);
    // The data does not show which command carried it, so the command codes are compared
    // separately, in the order of the calls.
    QList<uint16_t> codes;
    for (const sim::SimRequest& r : simulator.requests())
        codes << r.cmd;
    EXPECT_EQ(codes, (QList<uint16_t>{105, 111, 71, 95, 94, 60}));
}

TEST_F(ReportsPages, ARefusedReportIsOnTheStatusBar)
{
    x->setError(105, -111018);
    EXPECT_FALSE(page->btnPrintOperReportClick(QStringLiteral("1"), QStringLiteral("1"), false));
    EXPECT_FALSE(messages.lastStatus().isEmpty());
    // The controls are switched off for the command and on again after it, even when the device
    // refuses; otherwise the page would stay locked.
    EXPECT_EQ(switched, (QList<bool>{false, true}));
}

TEST_F(ReportsPages, JournalByNumberSkipsMissingDocumentsAndReadsEveryLine)
{
    std::map<int, sim::SimJournalDocument> journal;
    // Document 4 is left out on purpose, as a gap inside the requested range 3 to 5.
    journal[3] = {1, {}, {"a1", "a2"}};
    journal[5] = {1, {}, {"b1"}};
    x->setJournal(journal);
    ASSERT_TRUE(page->getKLENbyNum(QStringLiteral("3"), QStringLiteral("5"), 0, sink));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("b1")}));
    // "0" opens a document by number and type, and each "1" asks for the next line. Document 3
    // takes three of these, two for its lines and one that meets the end. Document 4 does not
    // open, so no line is asked for and the reading goes on to 5.
    const QList<QByteArray> expected{"0\t3\t0\t", "1\t", "1\t", "1\t", "0\t4\t0\t", "0\t5\t0\t", "1\t", "1\t"};
    EXPECT_EQ(sent(125), expected);
    EXPECT_TRUE(messages.alerts.isEmpty());
    // Progress counts the numbers in the range, including the missing one: 3, 4 and 5 make three.
    EXPECT_EQ(work.done(), 3);
    EXPECT_EQ(work.total(), 3);
    // A document type that the documents are not: every one is "no such document".
    ASSERT_TRUE(page->getKLENbyNum(QStringLiteral("3"), QStringLiteral("5"), 3, sink));
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(ReportsPages, JournalRangeChecks)
{
    EXPECT_FALSE(page->getKLENbyNum(QStringLiteral("5"), QStringLiteral("3"), 0, sink));
    // A reversed range is a plain notice to the operator, while a text that is not a number is
    // reported as an exception with the name of its field.
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("\"От номер\" не може да е по-голям от \"До номер\"")});
    EXPECT_FALSE(page->getKLENbyNum(QStringLiteral("x"), QStringLiteral("3"), 0, sink));
    ASSERT_EQ(messages.plain.size(), 1);
    EXPECT_EQ(messages.plain.at(0),
              QStringLiteral("Exception in method \"getKLENbyNum\":Полето \"От документ номер\": \"x\" не е цяло число."));
    // Numbers outside the 32-bit document numbers: refused, nothing sent.
    messages.clear();
    // Both numbers fit in 64 bits, but the length of the range between them does not, so the
    // bounds have to be checked before any counting.
    EXPECT_FALSE(page->getKLENbyNum(QStringLiteral("-9223372036854775807"), QStringLiteral("9223372036854775807"), 0, sink));
    ASSERT_EQ(messages.plain.size(), 1);
    EXPECT_TRUE(messages.plain.at(0).endsWith(
        QStringLiteral("Полето \"От документ номер\": -9223372036854775807 е извън границите от 0 до 2147483647.")))
        << messages.plain.at(0).toStdString();
    const QDateTime moment(QDate(2024, 3, 1), QTime(8, 0));
    messages.clear();
    // Equal moments are refused as well: the end has to be later than the start.
    EXPECT_FALSE(page->getKLENbyDate(moment, moment, 0, sink));
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Крайната дата не може да е по-малка или равна на началната!")});
    // Covers all the calls above: every check comes before the first request.
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ReportsPages, JournalByDateAsksForTheRangeThenReadsItsDocuments)
{
    // Ten documents of three lines each. The period 08:02 to 08:04 yields nine lines, starting
    // with document 2, so both ends of the period are included.
    x->makeJournal(10, 3);
    const QDateTime from(QDate(2024, 3, 1), QTime(8, 2)), to(QDate(2024, 3, 1), QTime(8, 4));
    ASSERT_TRUE(page->getKLENbyDate(from, to, 1, sink));
    EXPECT_EQ(sent(124), QList<QByteArray>{"01-03-24 08:02:00\t01-03-24 08:04:00\t1\t"});
    EXPECT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.first(), QStringLiteral("Документ 2 ред 1          1.00 Б"));
    // Summer time: " DST" after the moment.
    EXPECT_EQ(TKB32Reports::momentText(QDateTime(QDate(2024, 7, 1), QTime(20, 0))), QStringLiteral("01-07-24 20:00:00 DST"));
    // No documents in the period.
    const QDateTime later(QDate(2024, 4, 1), QTime(8, 0));
    // An empty period returns false with a notice, so the caller does not take it for a finished
    // reading.
    EXPECT_FALSE(page->getKLENbyDate(later, later.addDays(1), 0, sink));
    EXPECT_EQ(messages.infos, QStringList{QStringLiteral("Няма документи в периода")});
}

TEST_F(ReportsPages, JournalStoppedHalfWayKeepsWhatArrived)
{
    x->makeJournal(40, 50);
    onLine = [this] {
        if (lines.size() == 1000)
            work.requestStop();
    };
    page->getKLENbyNum(QStringLiteral("1"), QStringLiteral("40"), 0, sink);
    // The request takes effect before the next line: nothing is added after it, and what was read
    // stays in the list.
    EXPECT_EQ(lines.size(), 1000);
    // Nineteen whole documents (open, 50 lines, the end) and the twentieth up to its 50th line.
    EXPECT_EQ(sent(125).size(), 19 * 52 + 51);
    EXPECT_FALSE(work.running());
}

// A device that never ends a document (every 125 answers a line): the reading ends at
// the document's bound with the comma-framed tool's alert, the lines read kept.
TEST_F(ReportsPages, ADocumentThatNeverEndsStopsAtItsBound)
{
    // The range answer leads to document 1. The fixed answer to 125 then serves for opening it and
    // for each of its lines, so no end ever arrives.
    x->setAnswer(124, {"1", "1", "1", "1"});
    x->setAnswer(125, {"line"});
    // Lowers the bound so that the test reaches it after 300 lines.
    page->setMaxDocumentLines(300);
    const QDateTime from(QDate(2024, 3, 1), QTime(8, 0));
    EXPECT_FALSE(page->getKLENbyDate(from, from.addDays(1), 0, sink));
    EXPECT_EQ(lines.size(), 300);
    EXPECT_EQ(sent(125).size(), 301); // the document opened, then its 300 lines
    EXPECT_EQ(messages.alerts, QStringList{QStringLiteral("Документ 1 от КЛЕН не завърши след 300 реда: четенето спря.\r\n"
                                                          "Прочетените редове не са целият КЛЕН.")});
    EXPECT_FALSE(work.running());
}

TEST_F(ReportsPages, JournalSavedInCodePage1251WithCrLf)
{
    QTemporaryDir dir;
    QString error;
    const QString file = dir.filePath(QStringLiteral("klen.txt"));
    // The empty string in the middle has to survive as an empty line, and the last line gets its
    // CR LF too.
    ASSERT_TRUE(TKB32Reports::saveJournal(file, {QStringLiteral("ред 1"), QString(), QStringLiteral("край")}, error));
    QFile f(file);
    // Opened without the text flag, so that Qt does not turn CR LF into LF and the real bytes are
    // compared.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cp1251(QStringLiteral("ред 1\r\n\r\nкрай\r\n")));
    // The folder does not exist and is not created, so saving fails and the reason comes back in
    // error.
    EXPECT_FALSE(TKB32Reports::saveJournal(dir.filePath(QStringLiteral("no/such/klen.txt")), {}, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ReportsPages, FiscalisationReadsFourVariablesAndNoSendsNothing)
{
    TKB32FiscalValues v;
    ASSERT_TRUE(page->readFiscTab(v));
    EXPECT_EQ(sent(255), (QList<QByteArray>{r("IDnumber"), r("FMnumber"), r("TAXnumber"), r("TAXlabel")}));
    EXPECT_EQ(v.ledSerial, QStringLiteral("DT123456"));
    EXPECT_EQ(v.ledEIKname, QStringLiteral("ЕИК"));
    // A failing serial-number read: the other three are not read.
    side->removeVariable("IDnumber");
    simulator.clearRequests();
    EXPECT_FALSE(page->readFiscTab(v));
    // Only the request that failed went out, so the reading ended at the first variable.
    EXPECT_EQ(sent(255).size(), 1);

    simulator.clearRequests();
    // The question comes before any request, so answering no leaves the device as it was.
    messages.answerYes = false;
    v.ledSerial = QStringLiteral("DT654321");
    EXPECT_FALSE(page->bbtnFiscalizeClick(v));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(messages.questions, QStringList{TKB32Reports::fiscalizeQuestion()});
    EXPECT_EQ(messages.captions.value(TKB32Reports::fiscalizeQuestion()), QStringLiteral("ВНИМАНИЕ!!!"));
    EXPECT_FALSE(x->fiscalised());
    messages.answerYes = true;
    ASSERT_TRUE(page->bbtnFiscalizeClick(v));
    // The serial number is the one changed above. The tax number still comes from the first
    // reading, because the failed second one did not clear it.
    EXPECT_EQ(sent(72), QList<QByteArray>{"DT654321\t121212121\t"});
    EXPECT_TRUE(x->fiscalised());
    EXPECT_EQ(messages.captions.value(TKB32Page::msg_DataSavedToEcr()), QStringLiteral("Tallion"));
}

TEST_F(ReportsPages, CashInAndOutShowTheDrawer)
{
    TKB32CashValues v;
    // The flag is false for cash in and true for cash out, and goes out as the first field, 0 or
    // 1.
    ASSERT_TRUE(page->cashInOut(false, QStringLiteral("20.00"), v));
    ASSERT_TRUE(page->cashInOut(true, QStringLiteral("12.30"), v));
    EXPECT_EQ(sent(70), (QList<QByteArray>{"0\t20.00\t", "1\t12.30\t"}));
    // The drawer after both operations: 20.00 - 12.30 = 7.70.
    EXPECT_EQ(v.lbCashSum, QStringLiteral("7.70"));
    EXPECT_EQ(v.lbCashIn, QStringLiteral("20.00"));
    EXPECT_EQ(v.lbCashOut, QStringLiteral("12.30"));
    // More than the drawer holds: refused, labels kept.
    EXPECT_FALSE(page->cashInOut(true, QStringLiteral("100.00"), v));
    EXPECT_EQ(v.lbCashSum, QStringLiteral("7.70"));
    // A TAB in the amount would shift the fields: refused before anything is sent.
    simulator.clearRequests();
    EXPECT_FALSE(page->cashInOut(false, QStringLiteral("1\t2"), v));
    EXPECT_TRUE(sent().isEmpty());
}

// A reading that fails says so in an alert and keeps the lines it read: a technician
// tells a failed read from an empty journal.
TEST_F(ReportsPages, AJournalReadingThatFailsSaysSoAndKeepsTheLinesRead)
{
    struct Case {
        const char* what;
        bool silent; // else the device refuses the next line
    };
    const Case cases[] = {{"silent", true}, {"refused", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        x->makeJournal(10, 5);
        // The hook refers to the loop's c, so it is cleared again before the case ends.
        onLine = [&] {
            if (lines.size() == 12) {
                if (c.silent)
                    simulator.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}});
                else
                    x->setError(125, -100001);
            }
        };
        EXPECT_FALSE(page->getKLENbyNum(QStringLiteral("1"), QStringLiteral("10"), 0, sink));
        // Both faults are lifted after each case, whichever was used, so the next one starts with
        // a working device.
        simulator.clearFaults();
        x->setError(125, 0);
        onLine = nullptr;
        EXPECT_EQ(lines.size(), 12);
        ASSERT_EQ(messages.alerts.size(), 1);
        EXPECT_TRUE(messages.alerts.first().startsWith(QStringLiteral("Четенето на КЛЕН не завърши: ")))
            << messages.alerts.first().toStdString();
        EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("документ 3"))) << messages.alerts.first().toStdString();
        EXPECT_TRUE(messages.plain.isEmpty());
    }
}

TEST_F(ReportsPages, ReportAndJournalDatesOutsideTheTwoDigitYearsAreRefusedUnsent)
{
    // The year goes out in two digits, so 1999 would look the same as 2099. Dates outside 2000 to
    // 2099 are stopped before sending.
    const QDateTime early(QDate(1999, 12, 31), QTime(8, 0)), fine(QDate(2024, 3, 1), QTime(8, 0));
    EXPECT_FALSE(page->bbtnFMrepDateClick(0, early.date(), fine.date()));
    EXPECT_FALSE(page->bbtnFMrepDateClick(0, fine.date(), QDate(2100, 1, 1)));
    EXPECT_FALSE(page->getKLENbyDate(early, fine, 0, sink));
    EXPECT_EQ(messages.alerts.size(), 3);
    for (const QString& a : messages.alerts)
        EXPECT_EQ(a, QStringLiteral("Датата трябва да е между 01.01.2000 и 31.12.2099."));
    EXPECT_TRUE(sent().isEmpty());
}

} // namespace
} // namespace kb32test
