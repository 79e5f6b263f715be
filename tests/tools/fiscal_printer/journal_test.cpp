// The electronic journal: the inputs of command 119 for information, checks, printing
// and reading, a reading stopped half-way and saved, and a failed portion.
#include "tests/tools/fiscal_printer/QuillonRig.h"
#include "tools/fiscal_printer/TQuillonJournal.h"

#include <QFile>

using namespace fptest;

namespace {

class JournalTest : public QuillonTest {
protected:
    void SetUp() override
    {
        QuillonTest::SetUp();
        journalPrint().type = 0;
        journalRead().type = 0;
        // The window's turn during a reading: the user's click on the stop button.
        QObject::connect(&work, &TLongWork::pumping, [this] {
            ++pumps;
            if (stopAfter > 0 && stoppedAt < 0 && int(journal().lines.size()) >= stopAfter) {
                stoppedAt = int(journal().lines.size());
                work.requestStop(); // btn_STOP_THIS_1
            }
        });
    }
    TQuillonJournal& journal() { return logic<TQuillonJournal>(); }
    // The pickers of a range: the date and time at its start, then at its end.
    static void set(TQuillonJournalRange& range, const char* startDate, const char* startTime, const char* endDate,
                    const char* endTime)
    {
        const auto at = [](const char* when) { return QDateTime::fromString(QLatin1String(when), Qt::ISODate); };
        range = {at(startDate), at(startTime), at(endDate), at(endTime)};
    }
    // The information labels lb_119I_TOT, _USED, _C1, _C2, _D1, _D2.
    enum { TOT, USED, C1, C2, D1, D2 };
    QString info(int label) { return journalInfo().info[std::size_t(label)]; }
    // The check labels lb_119CRZ_FDOCS, _DT, _DOCSNUM, _BUFSIZE, _SK, _SZ.
    enum { FDOCS, DT, DOCSNUM, BUFSIZE, SK, SZ };
    QString check(int label) { return journalInfo().check[std::size_t(label)]; }
    int pumps = 0;
    int stopAfter = 0;
    int stoppedAt = -1; // the lines read when the stop was asked for
};

} // namespace

TEST_F(JournalTest, GeneralInformationShowsTheUsedShare)
{
    simulator.setHandler({});
    simulator.setAnswer(119, "P,3000,1000,1,12,1,3400");
    journal().btn_119IClick();
    EXPECT_EQ(sent(), QStringList{"119:I"});
    EXPECT_EQ(info(TOT), "3000");
    EXPECT_EQ(info(USED), "1000 [33.33333333%]");
    EXPECT_EQ(info(C2), "12");
    EXPECT_EQ(info(D2), "3400");
    EXPECT_FALSE(journalInfo().formatEnabled);
    EXPECT_TRUE(journalInfo().infoIdle); // btn_119I

    simulator.setAnswer(119, "P,0,1000,1,12,1,3400");
    journal().btn_119IClick();
    EXPECT_EQ(info(USED), ".......");
    EXPECT_EQ(info(C1), ".......");

    journal().btn_119_CPClick();
    EXPECT_EQ(sent().last(), "119:C,P");
}

TEST_F(JournalTest, ZReportCheck)
{
    simulator.setHandler([](std::uint16_t, const QByteArray& data) -> std::optional<QByteArray> {
        if (data.startsWith("C,R"))
            return QByteArray("P,50,01.03.24 23:59:00");
        if (data == "C,Z5")
            return QByteArray("F");
        return QByteArray("F,12,3400,A1B2,A1B3");
    });
    journalInfo().zNumber = QStringLiteral("5");
    journal().btn_119_CRZClick();
    EXPECT_EQ(sent(), (QStringList{"119:C,R5", "119:C,Z5"}));
    EXPECT_EQ(infos(), QStringList{"Не са намерени данни в КЛЕН за този Z-отчет."});
    EXPECT_EQ(check(FDOCS), "50");

    messages.shown.clear();
    journalInfo().zNumber = QStringLiteral("6");
    journal().btn_119_CRZClick();
    EXPECT_EQ(infos(), QStringList{"ВНИМАНИЕ - контролната сума е невалидна!!!"});
    EXPECT_TRUE(journalInfo().checksumShown); // lb_119CRZ_SZ
    EXPECT_EQ(check(SK), "A1B2");
    EXPECT_EQ(check(SZ), "A1B3");

    simulator.clearRequests();
    journalInfo().zNumber = QStringLiteral("-1");
    journal().btn_119_CRZClick();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(std::exchange(journalInfo().zNumberRefused, false)); // ed_119CRZ takes the focus
}

TEST_F(JournalTest, PrintingByDatesAndNumbers)
{
    TQuillonJournalPrintData& p = journalPrint();
    set(p.range, "2024-03-01T08:00:00", "2020-01-01T10:15:30", "2024-03-01T00:00:00", "2020-01-01T11:45:20");
    journal().btn_119PDATESClick();
    p.smallFont = true;
    p.type = 6; // the Cyrillic О
    journal().btn_119PDATESClick();
    p.smallFont = false;
    p.numbers.withZ = true;
    p.numbers.zNumber = QStringLiteral("7");
    journal().btn_119PNUMSClick();
    p.numbers.from = QStringLiteral("3");
    p.numbers.to = QStringLiteral("9");
    journal().btn_119PNUMSClick();
    p.numbers.withZ = false;
    journal().btn_119PNUMSClick();
    const std::vector<QByteArray> bytes = sentBytes();
    ASSERT_EQ(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], "119:P,>A,010324101530,010324114520");
    EXPECT_EQ(bytes[1], "119:P,<\xCE,010324101530,010324114520");
    EXPECT_EQ(bytes[2], "119:P,>*7");
    EXPECT_EQ(bytes[3], "119:P,>*7,3,9");
    EXPECT_EQ(bytes[4], "119:P,>3,9");
}

TEST_F(JournalTest, RefusedInputsSendNothing)
{
    using F = TQuillonJournalField;
    TQuillonJournalPrintData& p = journalPrint();
    set(p.range, "2024-03-01T00:00:00", "2024-03-01T00:30:00", "2024-03-01T00:00:00", "2024-03-01T00:10:00");
    journal().btn_119PDATESClick();
    EXPECT_EQ(alerts(), QStringList{"Крайната стойност датата не може да е по-малка от началната!"});
    EXPECT_EQ(std::exchange(p.refused, F::None), F::RangeEnd); // dtp_119PEND_D21

    struct Case {
        bool z;
        const char* zNumber;
        const char* from;
        const char* to;
        F focus;
    };
    const Case cases[] = {
        {false, "1", "", "", F::From},    {false, "1", "x", "", F::From}, {false, "1", "5", "3", F::To},
        {true, "-1", "", "", F::ZNumber}, {true, "1", "5", "3", F::To},
    };
    for (const Case& c : cases) {
        p.numbers = {c.z, QLatin1String(c.zNumber), QLatin1String(c.from), QLatin1String(c.to)};
        journal().btn_119PNUMSClick();
        EXPECT_EQ(std::exchange(p.refused, F::None), c.focus) << c.from << "-" << c.to;
    }
    // Reading: a to number below the from number has its own alert.
    journalRead().tab = 1;
    journalRead().numbers.from = QStringLiteral("20");
    journalRead().numbers.to = QStringLiteral("10");
    messages.shown.clear();
    journal().read_Journal();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts()[0].startsWith("Полето \"До документ номер:\" не може да бъде с по-малка стойност"));
    EXPECT_EQ(journalRead().refused, F::To); // ed_119R_D2
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(JournalTest, ReadingByNumbersTakesEveryPortionUntilTheEnd)
{
    side.makeJournal(30, 3);
    journalRead().tab = 1;
    journalRead().type = 1;
    journalRead().numbers.from = QStringLiteral("10");
    journalRead().numbers.to = QStringLiteral("20");
    std::vector<bool> running; // the reading is a long work: its stop is live meanwhile
    journal().onLines = [&](const QStringList&) { running.push_back(work.running()); };
    ASSERT_TRUE(journal().read_Journal());
    const QStringList s = sent();
    ASSERT_EQ(s.size(), 11 * 3 + 1); // the first portion, "N" for the rest and the "F" that ends
    EXPECT_EQ(s.first(), "119:R,#F,10,20");
    EXPECT_EQ(s.count(QStringLiteral("119:N")), 11 * 3);
    EXPECT_EQ(journal().lines.size(), 11 * 4); // an empty line before each document
    EXPECT_EQ(journal().lines[0], "");
    EXPECT_EQ(journal().lines[1], "Документ 10,ред 1,0.01 Б");
    EXPECT_TRUE(std::all_of(running.begin(), running.end(), [](bool b) { return b; }));
    EXPECT_FALSE(work.running());
    EXPECT_TRUE(journalRead().idle); // btn_119R_DATES
    // The window gets its turn (at most every 25 ms, not once per portion).
    EXPECT_GE(pumps, 1);
    EXPECT_LT(pumps, 11 * 3);
}

TEST_F(JournalTest, AReadingStoppedHalfWayKeepsItsLinesAndIsSaved)
{
    side.makeJournal(1000, 3); // 3000 lines
    journalRead().tab = 0;
    set(journalRead().range, "2024-03-01T00:00:00", "2024-03-01T09:00:00", "2024-03-01T00:00:00",
        "2024-03-01T10:00:00");
    stopAfter = 1200;
    ASSERT_TRUE(journal().read_Journal());
    EXPECT_EQ(sent().first(), "119:R,A,010324090000,010324100000");
    const int read = int(journal().lines.size());
    EXPECT_GE(read, 1200);
    EXPECT_EQ(read, stoppedAt); // nothing asked for after the stop
    EXPECT_LT(read, 3000);
    EXPECT_FALSE(work.stopRequested());
    EXPECT_TRUE(journalRead().idle); // btn_SAVE_KLEN
    // the lines read are not taken for the whole journal: the alert says where it stopped
    EXPECT_EQ(messages.shown.filter("alert"),
              QStringList{QStringLiteral("alert: Четенето на КЛЕН е спряно след ред %1.\r\n"
                                         "Прочетените редове не са целият КЛЕН.")
                              .arg(read)});

    const QString file = folders.file(QStringLiteral("journal.txt"));
    ASSERT_TRUE(journal().save_Journal(file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> saved = f.readAll().split('\n');
    EXPECT_EQ(saved.size(), read + 1); // the last line ends with its line feed
    EXPECT_EQ(QString::fromUtf8(saved[1]), journal().lines[1]);

    // An empty view saves an empty file.
    journal().btn_DeleteKLENClick();
    ASSERT_TRUE(journal().save_Journal(file));
    EXPECT_EQ(QFile(file).size(), 0);
}

TEST_F(JournalTest, AFailedPortionSaysSoAndKeepsTheLinesRead)
{
    side.makeJournal(10, 2);
    side.failPortionAt(6);
    journalRead().tab = 1;
    journalRead().numbers.from = QStringLiteral("1");
    EXPECT_FALSE(journal().read_Journal());
    simulator.clearFaults();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts()[0].startsWith("Изпълнението на командата не премина успешно."));
    EXPECT_EQ(journal().lines.size(), 5 + 3); // five rows in three documents
    EXPECT_TRUE(journalRead().idle); // btn_119R_DATES
}

TEST_F(JournalTest, NoDocumentsFound)
{
    side.setJournal({});
    journalRead().tab = 1;
    journalRead().numbers.from = QStringLiteral("1");
    journal().read_Journal();
    EXPECT_EQ(sent(), QStringList{"119:R,#A,1"});
    EXPECT_EQ(infos(), QStringList{"Няма намерени документи в посочения интервал."});
}
