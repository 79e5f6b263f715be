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
        v().setIndex(QStringLiteral("cbx_119PTYPE"), 0);
        v().setIndex(QStringLiteral("cbx_119R_TYPE"), 0);
        // The window's turn during a reading: the user's click on the stop button.
        QObject::connect(&work, &TLongWork::pumping, [this] {
            ++pumps;
            if (stopAfter > 0 && stoppedAt < 0 && int(journal().lines.size()) >= stopAfter) {
                stoppedAt = int(journal().lines.size());
                journal().btn_STOP_THIS_1Click();
            }
        });
    }
    TQuillonJournal& journal() { return logic<TQuillonJournal>(); }
    void set(const char* picker, const char* when)
    {
        v()[QLatin1String(picker)].dateTime = QDateTime::fromString(QLatin1String(when), Qt::ISODate);
    }
    QString text(const char* name) { return v().text(QLatin1String(name)); }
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
    EXPECT_EQ(text("lb_119I_TOT"), "3000");
    EXPECT_EQ(text("lb_119I_USED"), "1000 [33.33333333%]");
    EXPECT_EQ(text("lb_119I_C2"), "12");
    EXPECT_EQ(text("lb_119I_D2"), "3400");
    EXPECT_FALSE(v().get(QStringLiteral("btn_FORMAT_KLEN")).enabled);
    EXPECT_TRUE(v().get(QStringLiteral("btn_119I")).enabled);

    simulator.setAnswer(119, "P,0,1000,1,12,1,3400");
    journal().btn_119IClick();
    EXPECT_EQ(text("lb_119I_USED"), ".......");
    EXPECT_EQ(text("lb_119I_C1"), ".......");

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
    v().setText(QStringLiteral("ed_119CRZ"), QStringLiteral("5"));
    journal().btn_119_CRZClick();
    EXPECT_EQ(sent(), (QStringList{"119:C,R5", "119:C,Z5"}));
    EXPECT_EQ(infos(), QStringList{"Не са намерени данни в КЛЕН за този Z-отчет."});
    EXPECT_EQ(text("lb_119CRZ_FDOCS"), "50");

    messages.shown.clear();
    v().setText(QStringLiteral("ed_119CRZ"), QStringLiteral("6"));
    journal().btn_119_CRZClick();
    EXPECT_EQ(infos(), QStringList{"ВНИМАНИЕ - контролната сума е невалидна!!!"});
    EXPECT_TRUE(v().get(QStringLiteral("lb_119CRZ_SZ")).visible);
    EXPECT_EQ(text("lb_119CRZ_SK"), "A1B2");
    EXPECT_EQ(text("lb_119CRZ_SZ"), "A1B3");

    simulator.clearRequests();
    v().setText(QStringLiteral("ed_119CRZ"), QStringLiteral("-1"));
    journal().btn_119_CRZClick();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(v().takeFocus(), "ed_119CRZ");
}

TEST_F(JournalTest, PrintingByDatesAndNumbers)
{
    set("dtp_119PSTART_D11", "2024-03-01T08:00:00");
    set("dtp_119PSTART_D12", "2020-01-01T10:15:30");
    set("dtp_119PEND_D21", "2024-03-01T00:00:00");
    set("dtp_119PEND_D22", "2020-01-01T11:45:20");
    journal().btn_119PDATESClick();
    v().setChecked(QStringLiteral("chbx_119FONT"), true);
    v().setIndex(QStringLiteral("cbx_119PTYPE"), 6); // the Cyrillic О
    journal().btn_119PDATESClick();
    v().setChecked(QStringLiteral("chbx_119FONT"), false);
    v().setChecked(QStringLiteral("chbx_119P_ZNUM"), true);
    v().setText(QStringLiteral("ed_119P_ZNUM"), QStringLiteral("7"));
    journal().btn_119PNUMSClick();
    v().setText(QStringLiteral("ed_119P_D1"), QStringLiteral("3"));
    v().setText(QStringLiteral("ed_119P_D2"), QStringLiteral("9"));
    journal().btn_119PNUMSClick();
    v().setChecked(QStringLiteral("chbx_119P_ZNUM"), false);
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
    set("dtp_119PSTART_D11", "2024-03-01T00:00:00");
    set("dtp_119PSTART_D12", "2024-03-01T00:30:00");
    set("dtp_119PEND_D21", "2024-03-01T00:00:00");
    set("dtp_119PEND_D22", "2024-03-01T00:10:00");
    journal().btn_119PDATESClick();
    EXPECT_EQ(alerts(), QStringList{"Крайната стойност датата не може да е по-малка от началната!"});
    EXPECT_EQ(v().takeFocus(), "dtp_119PEND_D21");

    struct Case {
        bool z;
        const char* zNumber;
        const char* from;
        const char* to;
        const char* focus;
    };
    const Case cases[] = {
        {false, "1", "", "", "ed_119P_D1"},  {false, "1", "x", "", "ed_119P_D1"}, {false, "1", "5", "3", "ed_119P_D2"},
        {true, "-1", "", "", "ed_119P_ZNUM"}, {true, "1", "5", "3", "ed_119P_D2"},
    };
    for (const Case& c : cases) {
        v().setChecked(QStringLiteral("chbx_119P_ZNUM"), c.z);
        v().setText(QStringLiteral("ed_119P_ZNUM"), QLatin1String(c.zNumber));
        v().setText(QStringLiteral("ed_119P_D1"), QLatin1String(c.from));
        v().setText(QStringLiteral("ed_119P_D2"), QLatin1String(c.to));
        journal().btn_119PNUMSClick();
        EXPECT_EQ(v().takeFocus(), QLatin1String(c.focus)) << c.from << "-" << c.to;
    }
    // Reading: a to number below the from number has its own alert.
    v().setIndex(QStringLiteral("pc_GET_KLEN"), 1);
    v().setText(QStringLiteral("ed_119R_D1"), QStringLiteral("20"));
    v().setText(QStringLiteral("ed_119R_D2"), QStringLiteral("10"));
    messages.shown.clear();
    journal().read_Journal();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts()[0].startsWith("Полето \"До документ номер:\" не може да бъде с по-малка стойност"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(JournalTest, ReadingByNumbersTakesEveryPortionUntilTheEnd)
{
    side.makeJournal(30, 3);
    v().setIndex(QStringLiteral("pc_GET_KLEN"), 1);
    v().setIndex(QStringLiteral("cbx_119R_TYPE"), 1);
    v().setText(QStringLiteral("ed_119R_D1"), QStringLiteral("10"));
    v().setText(QStringLiteral("ed_119R_D2"), QStringLiteral("20"));
    std::vector<bool> stopEnabled;
    journal().onLines = [&](const QStringList&) { stopEnabled.push_back(v().get(QStringLiteral("btn_STOP_THIS_1")).enabled); };
    ASSERT_TRUE(journal().read_Journal());
    const QStringList s = sent();
    ASSERT_EQ(s.size(), 11 * 3 + 1); // the first portion, "N" for the rest and the "F" that ends
    EXPECT_EQ(s.first(), "119:R,#F,10,20");
    EXPECT_EQ(s.count(QStringLiteral("119:N")), 11 * 3);
    EXPECT_EQ(journal().lines.size(), 11 * 4); // an empty line before each document
    EXPECT_EQ(journal().lines[0], "");
    EXPECT_EQ(journal().lines[1], "Документ 10,ред 1,0.01 Б");
    EXPECT_TRUE(std::all_of(stopEnabled.begin(), stopEnabled.end(), [](bool b) { return b; }));
    EXPECT_FALSE(v().get(QStringLiteral("btn_STOP_THIS_1")).enabled);
    EXPECT_TRUE(v().get(QStringLiteral("btn_119R_DATES")).enabled);
    // The window gets its turn (at most every 25 ms, not once per portion).
    EXPECT_GE(pumps, 1);
    EXPECT_LT(pumps, 11 * 3);
}

TEST_F(JournalTest, AReadingStoppedHalfWayKeepsItsLinesAndIsSaved)
{
    side.makeJournal(1000, 3); // 3000 lines
    v().setIndex(QStringLiteral("pc_GET_KLEN"), 0);
    set("dtp_119R_START_D11", "2024-03-01T00:00:00");
    set("dtp_119R_START_D12", "2024-03-01T09:00:00");
    set("dtp_119R_END_D11", "2024-03-01T00:00:00");
    set("dtp_119R_END_D12", "2024-03-01T10:00:00");
    stopAfter = 1200;
    ASSERT_TRUE(journal().read_Journal());
    EXPECT_EQ(sent().first(), "119:R,A,010324090000,010324100000");
    const int read = int(journal().lines.size());
    EXPECT_GE(read, 1200);
    EXPECT_EQ(read, stoppedAt); // nothing asked for after the stop
    EXPECT_LT(read, 3000);
    EXPECT_FALSE(work.stopRequested());
    EXPECT_TRUE(v().get(QStringLiteral("btn_SAVE_KLEN")).enabled);
    EXPECT_TRUE(messages.shown.filter("alert").isEmpty());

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
    v().setIndex(QStringLiteral("pc_GET_KLEN"), 1);
    v().setText(QStringLiteral("ed_119R_D1"), QStringLiteral("1"));
    EXPECT_FALSE(journal().read_Journal());
    simulator.clearFaults();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts()[0].startsWith("Изпълнението на командата не премина успешно."));
    EXPECT_EQ(journal().lines.size(), 5 + 3); // five rows in three documents
    EXPECT_TRUE(v().get(QStringLiteral("btn_119R_DATES")).enabled);
}

TEST_F(JournalTest, NoDocumentsFound)
{
    side.setJournal({});
    v().setIndex(QStringLiteral("pc_GET_KLEN"), 1);
    v().setText(QStringLiteral("ed_119R_D1"), QStringLiteral("1"));
    journal().read_Journal();
    EXPECT_EQ(sent(), QStringList{"119:R,#A,1"});
    EXPECT_EQ(infos(), QStringList{"Няма намерени документи в посочения интервал."});
}
