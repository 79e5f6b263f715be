// The electronic journal: the older reading by command 119, the newer by 124 and 125,
// stopped half-way, and saved in code page 1251.
#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "shell/Tdm.h"
#include "support/TSingleByteCodePage.h"
#include "tests/tools/cash_register/ka21/KA21PagesRig.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"

#include <QFile>
#include <QTemporaryDir>

using namespace ka21test;

namespace {

// Shared base of the journal fixtures: a test hands sink() to the page and then checks `lines`,
// while `stopAfter` plays the part of the user pressing Stop. Both live in the fixture because the
// callbacks capture `this`.
class JournalTest : public PagesTest {
protected:
    // The memo: lines as they arrive; a stop asked for after `stopAfter` lines.
    TKA21_JournalSink sink()
    {
        return {[this] { lines.clear(); }, [this](const QString& l) {
                    lines << l;
                    // The stop is asked for from inside the reading, as the line arrives. Equality
                    // makes the request once per reading, since the clearing callback sets the
                    // count back to zero; a `stopAfter` of 0 never stops.
                    if (stopAfter > 0 && lines.size() == stopAfter)
                        work().requestStop();
                }};
    }
    // The bounds are passed as text, as the page's edit boxes hold them, so a test can also give a
    // bound that is no number, such as "x".
    TKA21_JournalRequest byNumber(const char* from, const char* to, int type = 0)
    {
        TKA21_JournalRequest r;
        r.chbxKLrangeBynum = true;
        r.edKLfromNo = QString::fromLatin1(from);
        r.edKLtoNo = QString::fromLatin1(to);
        r.cbxKLdocType = type;
        return r;
    }
    QStringList lines;
    int stopAfter = 0;
};

class JournalNew : public JournalTest {
protected:
    void SetUp() override { connectNew(); }
};

class JournalOld : public JournalTest {
protected:
    void SetUp() override { connectOld(); }
};

} // namespace

TEST_F(JournalNew, OneDocumentByNumber)
{
    data->setJournal(20, 4);
    TKA21_Journal page(*x, work());
    ASSERT_TRUE(page.btnGetKLENnewClick(byNumber("5", "5", 1), sink()));
    // Six requests bring four lines. The opening one names document 5 and type 1 and adds nothing
    // to the memo, four bring a line each, and the last one meets the end of the document.
    EXPECT_EQ(sentBytes(125), QByteArrayList({"0,5,1", "1", "1", "1", "1", "1"}));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("ФИСКАЛЕН БОН №5"));
    EXPECT_EQ(lines[1], QStringLiteral("KL000001 50000001, 05.03.21 14:07")); // "P," taken off, the rest whole
}

// The core's delimiter list stays exactly as it was, whatever was in it.
TEST_F(JournalNew, TheDelimiterListIsNeverTouched)
{
    data->setJournal(3, 2);
    TKA21_Journal page(*x, work());
    dm->fCore().delimitersList = {QStringLiteral(",")};
    ASSERT_TRUE(page.btnGetKLENnewClick(byNumber("1", "3"), sink()));
    EXPECT_EQ(dm->fCore().delimitersList, QStringList({QStringLiteral(",")}));
    // A second content in another order: with "," alone, a reading that reset the list to ","
    // would pass unnoticed.
    dm->fCore().delimitersList = {QStringLiteral(";"), QStringLiteral(" "), QStringLiteral(",")};
    ASSERT_TRUE(page.btnGetKLENnewClick(byNumber("1", "3"), sink()));
    EXPECT_EQ(dm->fCore().delimitersList, QStringList({QStringLiteral(";"), QStringLiteral(" "), QStringLiteral(",")}));
    // Also when the reading fails half-way: the device stops answering.
    dm->fCore().delimitersList = {QStringLiteral(",")};
    stopAfter = 0;
    sim::SimFaults silent;
    silent.silence = true;
    dm->fCore().TCPIP().set_exitByTimeValue(200);
    simulator.clearRequests();
    std::size_t answered = 0;
    // The device falls silent from within the callback for the first line, so the request for the
    // second line is the first to go unanswered. That puts the failure in the middle of document
    // 1.
    TKA21_JournalSink failing{[this] { lines.clear(); }, [&](const QString& l) {
                                  lines << l;
                                  if (++answered == 1)
                                      simulator.setFaults(silent, -1);
                              }};
    messages.said.clear();
    // A reading that breaks off still returns true. The result does not tell whether the journal
    // is whole; only the alert does.
    EXPECT_TRUE(page.btnGetKLENnewClick(byNumber("1", "3"), failing));
    simulator.clearFaults();
    EXPECT_EQ(lines.size(), 1);
    // the partial journal is not taken for the whole: an alert names where it stopped
    ASSERT_EQ(messages.said.size(), 1);
    // Only the start and the end of the alert are compared; the reason for the failure stands
    // between them.
    EXPECT_TRUE(messages.said[0].startsWith(QStringLiteral("alert: Четенето на КЛЕН спря при документ 1: ")))
        << messages.said[0].toStdString();
    EXPECT_TRUE(messages.said[0].endsWith(QStringLiteral("Прочетените редове не са целият КЛЕН.")));
    EXPECT_EQ(dm->fCore().delimitersList, QStringList({QStringLiteral(",")}));
}

// A device that never ends a document with "F": the reading ends at the document's
// bound with an alert naming it, or earlier on Stop with an alert saying where, the
// lines read so far kept.
TEST_F(JournalNew, ADocumentThatNeverEndsStopsAtItsBoundOrOnStop)
{
    // Command 124 gives the range 1 to 1, and every 125, the opening one included, is answered
    // with a line, so the end of the document never comes.
    simulator.setHandler([](std::uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
        if (cmd == 124)
            return QByteArray("P,1,1");
        if (cmd == 125)
            return QByteArray("P,line");
        return std::nullopt;
    });
    struct Case {
        int bound;
        int stopAfter;
        int lines;
        const char* said;
    };
    const Case cases[] = {
        {300, 0, 300, "alert: Документ 1 от КЛЕН не завърши след 300 реда: четенето спря.\r\n"
                      "Прочетените редове не са целият КЛЕН."},
        {TKA21_Journal::kMaxDocumentLines, 40, 40,
         "alert: Четенето на КЛЕН е спряно при документ 1.\r\nПрочетените редове не са целият КЛЕН."},
    };
    for (const Case& c : cases) {
        TKA21_Journal page(*x, work());
        page.setMaxDocumentLines(c.bound);
        stopAfter = c.stopAfter;
        messages.said.clear();
        simulator.clearRequests();
        page.btnGetKLENnewClick(byNumber("1", "1"), sink());
        EXPECT_EQ(lines.size(), c.lines);
        // At most two requests may go beyond the lines kept, 302 for 300 lines, so the page does
        // not go on polling once it has given up.
        EXPECT_LE(sentBytes(125).size(), qsizetype(c.lines) + 2);
        EXPECT_EQ(messages.said, QStringList{QString::fromUtf8(c.said)});
    }
}

TEST_F(JournalNew, ByDateAsksForTheNumbersFirst)
{
    data->setJournal(3, 2);
    TKA21_JournalRequest r;
    r.cbxKLdocType = 1;
    r.start = QDateTime(QDate(2024, 1, 9), QTime(8, 5, 3));
    r.end = QDateTime(QDate(2024, 1, 10), QTime(23, 59, 59));
    ASSERT_TRUE(TKA21_Journal(*x, work()).btnGetKLENnewClick(r, sink()));
    // Dates travel as day, month, two-digit year and then the time, without separators: 9 January
    // 2024 08:05:03 becomes 090124080503.
    EXPECT_EQ(sentBytes(124), QByteArrayList({"D,1,090124080503,100124235959"}));
    EXPECT_EQ(sentBytes(125).first(), QByteArray("0,1,1"));
    // Three documents of two lines each.
    EXPECT_EQ(lines.size(), 6);
}

TEST_F(JournalNew, ByDailyReportNumbers)
{
    data->setJournal(30, 2);
    ASSERT_TRUE(TKA21_Journal(*x, work()).btnGetKLENnewClick(byNumber("2", "2", TKA21_Journal::kZReports), sink()));
    EXPECT_EQ(sentBytes(124), QByteArrayList({"Z,2,2,2"}));
    // Documents 11..20 asked for as daily reports: only the tenth of them is one.
    EXPECT_EQ(sentBytes(125).first(), QByteArray("0,11,2"));
    // The other nine documents of the range add no line, so the memo holds just the two lines of
    // document 20.
    EXPECT_EQ(lines, QStringList({QStringLiteral("ФИСКАЛЕН БОН №20"), QStringLiteral("KL000001 50000001, 05.03.21 14:07")}));
}

TEST_F(JournalNew, RangeErrorsSendNothing)
{
    // A line left from before shows that a refused range is caught before the sink's clearing
    // callback runs.
    lines << QStringLiteral("остава");
    TKA21_Journal page(*x, work());
    EXPECT_FALSE(page.btnGetKLENnewClick(byNumber("7", "5"), sink()));
    EXPECT_EQ(messages.said, QStringList({QStringLiteral("info: \"От номер\" не може да е по-голям от \"До номер\"")}));
    EXPECT_EQ(lines, QStringList({QStringLiteral("остава")}));
    TKA21_JournalRequest r;
    // Equal dates are refused, whereas equal numbers, such as "5" to "5", ask for a single
    // document.
    r.start = r.end = QDateTime(QDate(2024, 1, 9), QTime(8, 0));
    EXPECT_FALSE(page.btnGetKLENnewClick(r, sink()));
    EXPECT_EQ(messages.said.last(), QStringLiteral("info: Крайната дата не може да е по-малка или равна на началната!"));
    // A bound that is no number is not reported as a range error: it surfaces as an exception text
    // under the routine's name.
    EXPECT_FALSE(page.btnGetKLENnewClick(byNumber("x", "5"), sink()));
    EXPECT_TRUE(messages.said.last().startsWith(QStringLiteral("plain: Exception in method \"getKLENbyNum\":")));
    // Checked once at the end, so it covers all three refused calls.
    EXPECT_TRUE(simulator.requests().empty());
}

TEST_F(JournalNew, StoppedHalfWayKeepsTheLinesReadAndShowErrIsBack)
{
    data->setJournal(300, 10);
    // Set before the reading so that the check below can tell whether the page puts it back after
    // a stop.
    x->ShowErr = true;
    stopAfter = 25;
    TKA21_Journal page(*x, work());
    ASSERT_TRUE(page.btnGetKLENnewClick(byNumber("1", "300"), sink()));
    EXPECT_EQ(lines.size(), 25);
    int opened = 0;
    for (const QByteArray& b : sentBytes(125))
        opened += b.startsWith("0,");
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(messages.said, QStringList{QStringLiteral("alert: Четенето на КЛЕН е спряно при документ 3.\r\n"
                                                        "Прочетените редове не са целият КЛЕН.")});
    EXPECT_TRUE(x->ShowErr);
    // The run must be closed after a stop too, or the next long operation on the same work object
    // would be refused.
    EXPECT_FALSE(work().running());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("klen.txt"));
    QString error;
    ASSERT_TRUE(TKA21_Journal::saveLines(file, lines, error)) << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // As many line ends as lines: the last line is terminated as well.
    EXPECT_EQ(bytes.count("\r\n"), 25);
    // The literal is split before the digit because a hex escape takes in every hex digit that
    // follows: "\xB91" would be read as one escape.
    EXPECT_TRUE(bytes.startsWith("\xD4\xC8\xD1\xCA\xC0\xCB\xC5\xCD \xC1\xCE\xCD \xB9" "1\r\n"));
    // The closing line end leaves an empty 26th piece after the split; mid() drops it before the
    // comparison.
    EXPECT_EQ(TSingleByteCodePage::find(1251)->decode(bytes).split(QStringLiteral("\r\n")).mid(0, 25), lines);
}

TEST_F(JournalOld, ByDateAndTimeWithCommand119)
{
    data->setJournal(2, 3);
    TKA21_JournalRequest r;
    r.start = QDateTime(QDate(2024, 1, 9), QTime(8, 5, 3));
    r.end = QDateTime(QDate(2024, 1, 10), QTime(9, 0, 0));
    ASSERT_TRUE(TKA21_Journal(*x, work()).btnGetKLENClick(r, sink()));
    const QByteArrayList sent = sentBytes(119);
    ASSERT_EQ(sent.size(), 7); // the range, five more lines, the "F" that ends
    // Date and time are looked for separately, so the test does not fix what stands between them
    // in the request.
    EXPECT_TRUE(sent[0].contains("090124")) << sent[0].toStdString();
    EXPECT_TRUE(sent[0].contains("080503")) << sent[0].toStdString();
    EXPECT_EQ(sent[1], QByteArray("N"));
    EXPECT_EQ(lines.size(), 6);
    // Three lines to a document, so index 3 is the heading of the second one.
    EXPECT_EQ(lines[3], QStringLiteral("ФИСКАЛЕН БОН №2"));
}

TEST_F(JournalOld, StoppedHalfWay)
{
    data->setJournal(100, 10);
    stopAfter = 40;
    TKA21_JournalRequest r;
    r.start = QDateTime(QDate(2024, 1, 9), QTime(8, 0));
    r.end = r.start.addDays(1);
    ASSERT_TRUE(TKA21_Journal(*x, work()).btnGetKLENClick(r, sink()));
    EXPECT_EQ(lines.size(), 40);
    // Here the range request itself brings the first line, so 40 lines take exactly 40 requests,
    // and none follows the stop.
    EXPECT_EQ(sentBytes(119).size(), 40);
    // The older reading runs over a period and not document by document, so the alert names the
    // line where it stopped.
    EXPECT_EQ(messages.said, QStringList{QStringLiteral("alert: Четенето на КЛЕН е спряно след ред 40.\r\n"
                                                        "Прочетените редове не са целият КЛЕН.")});
}

TEST(JournalLineBatcher, HandsLinesOnInChunksAndLosesNone)
{
    std::vector<QStringList> chunks;
    {
        // The batcher gets an inner scope so that its destructor runs before the checks; `chunks`
        // is declared outside because that destructor still writes to it. With 60000 it hands
        // nothing on by itself during the test.
        TKA21_LineBatcher batcher([&](const QStringList& lines) { chunks.push_back(lines); }, 60000);
        batcher.add(QStringLiteral("a"));
        batcher.add(QStringLiteral("b"));
        EXPECT_TRUE(chunks.empty());
        batcher.flush();
        batcher.add(QStringLiteral("c"));
    } // the rest goes when it ends
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0], QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(chunks[1], QStringList({QStringLiteral("c")}));
}

namespace {

// The KA-19 rows read the older tab through the named journal commands.
class JournalKA19 : public JournalTest {
protected:
    void SetUp() override { connectOld(34, dm_KL_KA19); } // "KA-19 KL"
};

} // namespace

TEST_F(JournalKA19, ByDateAndTimeWithTheNamedCommands)
{
    data->setJournal(1, 3);
    TKA21_JournalRequest r;
    r.start = QDateTime(QDate(2024, 1, 9), QTime(8, 5, 3));
    r.end = QDateTime(QDate(2024, 1, 10), QTime(9, 0, 0));
    ASSERT_TRUE(TKA21_Journal(*x, work()).btnGetKLENClick(r, sink()));
    const QByteArrayList sent = sentBytes(119);
    ASSERT_EQ(sent.size(), 4); // the range, two more lines, the "F" that ends
    // Unlike in the JournalOld test, date and time are expected here as one unbroken run of
    // digits.
    EXPECT_TRUE(sent[0].contains("090124080503")) << sent[0].toStdString();
    EXPECT_TRUE(sent[0].contains("100124090000")) << sent[0].toStdString();
    EXPECT_EQ(sent[1], QByteArray("N"));
    EXPECT_EQ(lines.size(), 3);
}

// A register that never says "F" to the next line of the period: the reading ends at
// the bound of lines with an alert, the lines read kept.
TEST_F(JournalKA19, APeriodThatNeverEndsStopsAtTheBound)
{
    simulator.setHandler([](std::uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
        return cmd == 119 ? std::optional<QByteArray>("P,line") : std::nullopt;
    });
    TKA21_Journal page(*x, work());
    // The same setter that bounds one document in the newer reading bounds the whole period here.
    page.setMaxDocumentLines(300);
    TKA21_JournalRequest r;
    r.start = QDateTime(QDate(2024, 1, 9), QTime(8, 5, 3));
    r.end = r.start.addDays(1);
    EXPECT_TRUE(page.btnGetKLENClick(r, sink()));
    EXPECT_EQ(lines.size(), 300);
    // Each request brought one line, the range request included, and nothing is sent once the
    // bound is reached.
    EXPECT_EQ(sentBytes(119).size(), 300);
    EXPECT_EQ(messages.said, QStringList{QStringLiteral("alert: КЛЕН за периода не завърши след 300 реда: четенето спря.\r\n"
                                                        "Прочетените редове не са целият КЛЕН.")});
}
