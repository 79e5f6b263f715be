// The header and footer, clock, tax-rate and receipt-format pages of the X-series tool
// against the simulated device, byte for byte.
#include "tests/tools/cash_register/kb32/KB32PagesRig.h"
#include "tools/cash_register/kb32/TKB32Cliche.h"

#include <QTemporaryDir>

namespace kb32test {
namespace {

// Checks the page for header and footer lines, clock, tax rates and receipt format by comparing
// the requests that leave with the expected bytes. Tests seed device variables through side and
// prepare answers to other commands through x, call a page method with a values struct, then look
// at the struct, the request log and the recorded messages. Variables travel by command 255, one
// request for each; the clock is written with 61 and read with 62, and the tax rates are read as
// variables but written together with 83. The page reports the switching of its controls through a
// callback that the rig records.
class ClichePages : public KB32PagesTest {
protected:
    void SetUp() override { openModel(); }
    void openModel(const QByteArray& name = "KB-32X", TDEVICE_MODEL model = dm_KB32X)
    {
        open(name, model);
        // open() has to run first, since it creates the device that the page is built on.
        page = std::make_unique<TKB32Cliche>(*device, controls());
        page->set_Model(model);
    }
    // As a member of the derived class it is destroyed before the device, which belongs to the
    // base class.
    std::unique_ptr<TKB32Cliche> page;
};

TEST_F(ClichePages, ReadsTwentyLinesThenTheClockAndSkipsARefusedLine)
{
    side->setArray("Header", {cp1251(QStringLiteral("МАГАЗИН")), "", "", "", "", "", "", "", "", ""});
    side->setArray("Footer", {cp1251(QStringLiteral("БЛАГОДАРИМ")), "", ""}); // indices 3..9 refused
    TKB32ClicheValues v;
    // Index 5 lies in the refused part of the footer, so this text shows whether a refused line
    // overwrites what was there.
    v.footer[5] = QStringLiteral("stays");
    page->readCliche(v);
    const QList<QByteArray> requests = sent();
    // Ten header lines, ten footer lines and the clock: a refused line is still asked for and does
    // not end the reading.
    ASSERT_EQ(requests.size(), 21);
    EXPECT_EQ(requests.at(0), r("Header", 0));
    EXPECT_EQ(requests.at(19), r("Footer", 9));
    EXPECT_EQ(sent(62), QList<QByteArray>{QByteArray()});
    EXPECT_EQ(v.header.at(0), QStringLiteral("МАГАЗИН"));
    EXPECT_EQ(v.footer.at(0), QStringLiteral("БЛАГОДАРИМ"));
    EXPECT_EQ(v.footer.at(5), QStringLiteral("stays"));
    EXPECT_EQ(v.date, QDate(2024, 3, 1));
    EXPECT_EQ(v.time, QTime(10, 0, 0));
    // The controls go off once at the start and come back on once at the end.
    EXPECT_EQ(switched, (QList<bool>{false, true}));
}

TEST_F(ClichePages, WritesEmptyLinesAsABlankFooterFirst)
{
    TKB32ClicheValues v;
    v.header[0] = QStringLiteral("ФИРМА");
    v.footer[9] = QStringLiteral("край");
    ASSERT_TRUE(page->bbtnSetClicheClick(v));
    const QList<QByteArray> writes = sent(255);
    ASSERT_EQ(writes.size(), 20);
    // An empty line leaves as a single space. A request with an empty value has the form of a
    // read, so sending the line empty would leave the old text in the device.
    EXPECT_EQ(writes.at(0), w("Footer", 0, QStringLiteral(" ")));
    EXPECT_EQ(writes.at(9), w("Footer", 9, QStringLiteral("край")));
    EXPECT_EQ(writes.at(10), w("Header", 0, QStringLiteral("ФИРМА")));
    EXPECT_EQ(sent(110), QList<QByteArray>{"0\t"});
    EXPECT_EQ(value("Header", 1), " ");
    EXPECT_EQ(messages.infos, QStringList{TKB32Page::msg_DataSavedToEcr()});
}

TEST_F(ClichePages, AccumulatedSumsKeepTheHeaderUnwritten)
{
    // One figure other than zero among the seven is enough to hold back the header.
    x->setAnswer(110, {"0", "0", "1500", "0", "0", "0", "0"});
    TKB32ClicheValues v;
    EXPECT_FALSE(page->bbtnSetClicheClick(v));
    // The ten footer lines have already gone when the header is held back, so a false return here
    // does not mean that the device is unchanged.
    EXPECT_EQ(sent(255).size(), 10);
    for (const QByteArray& request : sent(255))
        EXPECT_TRUE(request.startsWith("Footer"));
    EXPECT_EQ(messages.infos, QStringList{TKB32Cliche::accumulatedSumsText()});
    // No sums anywhere: the header goes.
    x->setAnswer(110, QList<QByteArray>(7, "0"));
    // Compared as an optional, so that a result without a value cannot pass for "no sums".
    EXPECT_EQ(page->has_AccumulatedSums(), std::optional<bool>(false));
}

TEST_F(ClichePages, ExportAndImportOfTheTwentyLines)
{
    QTemporaryDir dir;
    TKB32ClicheValues v;
    v.header[0] = QStringLiteral("ХЕДЪР");
    v.footer[1] = QStringLiteral("ФУТЪР");
    QString error;
    const QString file = dir.filePath(QStringLiteral("cliche.txt"));
    ASSERT_TRUE(TKB32Cliche::exportLines(file, v, error));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file is in code page 1251, and an empty line is written as a bare line end so that the
    // later lines keep their places.
    EXPECT_TRUE(bytes.startsWith(cp1251(QStringLiteral("ХЕДЪР")) + "\r\n\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 20);

    struct Case {
        int lines;
        int filledHeader, filledFooter;
    };
    for (const Case c : {Case{25, 10, 10}, Case{3, 3, 0}}) {
        SCOPED_TRACE(c.lines);
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 1; i <= c.lines; ++i)
            out.write("line " + QByteArray::number(i) + "\r\n");
        out.close();
        TKB32ClicheValues in;
        in.footer[9] = QStringLiteral("old");
        ASSERT_TRUE(TKB32Cliche::importLines(file, in, error));
        EXPECT_EQ(in.header.filter(QStringLiteral("line")).size(), c.filledHeader);
        EXPECT_EQ(in.footer.filter(QStringLiteral("line")).size(), c.filledFooter);
        EXPECT_EQ(in.header.at(0), QStringLiteral("line 1"));
        EXPECT_EQ(in.footer.at(9), c.lines == 25 ? QStringLiteral("line 20") : QString());
    }
    TKB32ClicheValues missing;
    missing.header[0] = QStringLiteral("old");
    EXPECT_FALSE(TKB32Cliche::importLines(dir.filePath(QStringLiteral("none.txt")), missing, error));
    // The old lines are cleared even though the file could not be read.
    EXPECT_EQ(missing.header.at(0), QString());
}

TEST_F(ClichePages, ClockWrittenWithAndWithoutSummerTimeAndReadBack)
{
    TKB32ClicheValues v;
    v.date = QDate(2024, 3, 5);
    v.time = QTime(8, 7, 9);
    for (const bool dst : {true, false}) {
        simulator.clearRequests();
        // The summer-time question is replaced, so the result does not depend on the time zone and
        // season of the machine that runs the test.
        page->isDst = [dst] { return dst; };
        ASSERT_TRUE(page->bbtnSetDateECRClick(v));
        EXPECT_EQ(sent(61), QList<QByteArray>{dst ? "05-03-24 08:07:09 DST\t" : "05-03-24 08:07:09\t"});
    }
    TKB32ClicheValues back;
    ASSERT_TRUE(page->bbtnGetDateECRClick(back));
    EXPECT_EQ(back.date, QDate(2024, 3, 5));
    EXPECT_EQ(back.time, QTime(8, 7, 9));
}

TEST_F(ClichePages, ClockAnswerThatIsNoDateEndsWithAnAlertNamingTheClock)
{
    x->setError(62, 0);
    // The simulator answers what it was given: a date part that is no number.
    TKB32ClicheValues v;
    v.date = QDate(2024, 3, 5);
    v.time = QTime(8, 7, 9);
    page->isDst = [] { return false; };
    (void)device->exchange(61, QStringLiteral("aa-03-24 08:07:09\t"));
    EXPECT_FALSE(page->bbtnGetDateECRClick(v));
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.at(0).contains(QStringLiteral("команда 62"))) << messages.alerts.at(0).toStdString();
    EXPECT_TRUE(messages.alerts.at(0).contains(QStringLiteral("aa-03-24 08:07:09")));
    // The values set before the read are still there: an answer that cannot be converted changes
    // nothing.
    EXPECT_EQ(v.date, QDate(2024, 3, 5));
    // The controls are switched back on after a failed read too; otherwise the page would stay
    // locked.
    EXPECT_EQ(switched.last(), true);
}

TEST_F(ClichePages, TaxRatesReadForbiddenGroupsAndWrittenWithCommand83)
{
    // Rates are kept in hundredths of a percent, so 2000 reads as 20.00 and 900 as 9.00. The
    // groups holding 10000, 15000 and 12000 read as forbidden, while 0 is an allowed rate of 0.00.
    side->setArray("valVat", {"2000", "10000", "15000", "900", "0", "12000", "10000", "10000"});
    TKB32VatValues v;
    ASSERT_TRUE(page->readVATs(v));
    EXPECT_TRUE(v.allowed[0]);
    EXPECT_EQ(v.rates[0], QStringLiteral("20.00"));
    EXPECT_TRUE(v.rateEnabled[0]);
    for (const int forbidden : {1, 2, 5}) {
        EXPECT_FALSE(v.allowed[forbidden]);
        EXPECT_EQ(v.rates[forbidden], QStringLiteral("0.00"));
        EXPECT_FALSE(v.rateEnabled[forbidden]);
    }
    EXPECT_EQ(v.rates[3], QStringLiteral("9.00"));
    EXPECT_EQ(sent(255).at(7), r("valVat", 7));

    simulator.clearRequests();
    v.rates[1] = QStringLiteral("5.00"); // forbidden: sent as 100.00 whatever it shows
    ASSERT_TRUE(page->bbtnSetVATClick(v));
    // Groups 2 and 5 were read as 15000 and 12000 but go back as 100.00: a write gives forbidden
    // groups this one value and does not restore the number they had.
    EXPECT_EQ(sent(83), QList<QByteArray>{"20.00\t100.00\t100.00\t9.00\t0.00\t100.00\t100.00\t100.00\t2\t"});
    EXPECT_EQ(value("valVat", 0), "2000");
    EXPECT_EQ(value("valVat", 1), "10000");
}

// A group the device refuses ends the reading, which fails: the values stay whole as
// they were, the groups read before it too, and nothing can be written over them.
TEST_F(ClichePages, TaxRatesStopAtTheFirstRefusedGroupAndKeepTheValues)
{
    side->setArray("valVat", {"2000", "900"});
    TKB32VatValues v;
    v.rates[0] = QStringLiteral("kept");
    EXPECT_FALSE(page->readVATs(v));
    // Two groups are seeded, so the third request is the refused one and no fourth follows.
    EXPECT_EQ(sent(255).size(), 3);
    EXPECT_EQ(v.rates[0], QStringLiteral("kept"));
    EXPECT_FALSE(v.allowed[0]);
    EXPECT_FALSE(messages.lastStatus().isEmpty());
    simulator.clearRequests();
    EXPECT_FALSE(page->bbtnSetVATClick(v));
    EXPECT_TRUE(sent(83).isEmpty());
    EXPECT_EQ(messages.alerts, QStringList{tooltext::taxRatesNotRead});
}

// Per model: which receipt-format variables travel and how PrintColumns chooses.
struct FormatCase {
    const char* name;
    TDEVICE_MODEL model;
    int widths; // entries of the model's list
    bool columns, paperCut;
};

// Overrides SetUp so that the device is opened once, as the model of the current case, and not
// first as the default one.
class ReceiptFormat : public ClichePages, public ::testing::WithParamInterface<FormatCase> {
protected:
    void SetUp() override { openModel(GetParam().name, GetParam().model); }
};

TEST_P(ReceiptFormat, ReadsAndWritesTheModelsVariables)
{
    const FormatCase c = GetParam();
    TKB32FormatValues v;
    // The page needs the length of the model's list before it reads, because an answer beyond the
    // list must choose nothing.
    v.printColumnsCount = c.widths;
    ASSERT_TRUE(page->readBONFormat(v));
    QList<QByteArray> names;
    for (const QByteArray& request : sent(255))
        names << request.left(request.indexOf('\t'));
    EXPECT_EQ(names.contains("PrintColumns"), c.columns);
    EXPECT_EQ(names.contains("PaperCuttingType"), c.paperCut);
    EXPECT_EQ(names.contains("AutoPaperCutting"), c.paperCut);
    // Fourteen variables are common to the models: KC-45X adds PrintColumns and the two
    // paper-cutting ones to make 17, KB-32X adds PrintColumns to make 15, and KD-62X stays at 14.
    EXPECT_EQ(names.size(), 14 + int(c.columns) + 2 * int(c.paperCut));
    EXPECT_EQ(v.cbxPrintContrast, 10);
    EXPECT_EQ(v.cbxServiceBons, QStringLiteral("2"));
    EXPECT_TRUE(v.chbxPrintCurrency);
    EXPECT_TRUE(v.chbxPrintExchange);
    EXPECT_EQ(v.cbx_HeaderMinLines, QStringLiteral("3"));
    EXPECT_EQ(v.cbxFontType, 1);
    EXPECT_EQ(v.cbx_PrintColumns_X, c.columns ? 0 : -1);

    simulator.clearRequests();
    v.chbxPrintExchange = false;
    // Entry 2 of the three-entry list is written as 64, and entry 0 of the one-entry list as 42.
    v.cbx_PrintColumns_X = c.widths == 3 ? 2 : 0;
    v.cbx_HeaderMinLines.clear(); // nothing chosen: the read form, the device keeps its value
    ASSERT_TRUE(page->bbtnSetBonFormatClick(v));
    const QList<QByteArray> writes = sent(255);
    EXPECT_EQ(writes.at(0), w("IntUseReceipts", -1, QStringLiteral("2")));
    // One variable carries both boxes: currency ticked with the exchange rate unticked goes out as
    // 1.
    EXPECT_EQ(writes.at(5), w("ForeignPrint", -1, QStringLiteral("1")));
    EXPECT_EQ(writes.at(9), w("HeaderMinLines", -1, QString()));
    EXPECT_EQ(value("HeaderMinLines"), "3");
    EXPECT_EQ(writes.size(), 14 + int(c.columns) + 2 * int(c.paperCut));
    if (c.columns)
        EXPECT_EQ(writes.last(), w("PrintColumns", -1, c.widths == 3 ? QStringLiteral("64") : QStringLiteral("42")));
    else
        EXPECT_TRUE(writes.last().startsWith("LogoPrintAfterFooter"));
    EXPECT_EQ(messages.infos, QStringList{TKB32Page::msg_DataSavedToEcr()});
}

// The name generator drops the third character, turning "KC-45X" into "KC45X", because GoogleTest
// does not accept a hyphen in the name of a parameterized test.
INSTANTIATE_TEST_SUITE_P(Models, ReceiptFormat,
                         ::testing::Values(FormatCase{"KC-45X", dm_KC45X, 3, true, true},
                                           FormatCase{"KB-32X", dm_KB32X, 1, true, false},
                                           FormatCase{"KD-62X", dm_KD62X, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name).erase(2, 1); });

TEST_F(ClichePages, PrintColumnsAnswersChooseTheirEntry)
{
    struct Case {
        const char* answer;
        int count;
        int chosen;
    };
    // 32 and 42 share the first entry. 64 is entry 2 of the long list but has no place in the
    // one-entry list, so it gives -1 there, as 80 does even in the long one.
    for (const Case c : {Case{"32", 3, 0}, Case{"42", 3, 0}, Case{"48", 3, 1}, Case{"64", 3, 2}, Case{"64", 1, -1},
                         Case{"80", 3, -1}}) {
        SCOPED_TRACE(c.answer);
        side->setVariable("PrintColumns", c.answer);
        TKB32FormatValues v;
        v.printColumnsCount = c.count;
        // Starts at 0, so the read has to set -1 itself for a width that is not in the list.
        v.cbx_PrintColumns_X = 0;
        ASSERT_TRUE(page->readBONFormat(v));
        EXPECT_EQ(v.cbx_PrintColumns_X, c.chosen);
    }
}

// A value that is no number where the list needs one ends the reading with an alert
// naming the variable; the list keeps no choice it did not read.
TEST_F(ClichePages, AListValueThatIsNoNumberEndsTheReadingWithAnAlertNamingIt)
{
    for (const char* name : {"PrnQuality", "PrintColumns"}) {
        SCOPED_TRACE(name);
        side->setVariable(name, "high");
        simulator.clearRequests();
        messages.clear();
        TKB32FormatValues v;
        v.printColumnsCount = 3;
        v.cbx_PrintColumns_X = 0;
        EXPECT_FALSE(page->readBONFormat(v));
        ASSERT_EQ(messages.alerts.size(), 1);
        EXPECT_TRUE(messages.alerts.at(0).contains(QLatin1String(name))) << messages.alerts.at(0).toStdString();
        EXPECT_TRUE(messages.plain.isEmpty());
        // The last request names the bad variable, so the reading stopped there.
        EXPECT_EQ(sent(255).last(), r(name));
        // A number is put back because the next round reads this variable on its way to
        // PrintColumns and would otherwise stop too early.
        side->setVariable(name, "10");
    }
}

// Every line is checked before the first one goes: a line that may not go out, in the
// header or the footer, first or last, leaves the device untouched.
TEST_F(ClichePages, ALineThatMayNotGoOutRefusesTheWholeWriteUnsent)
{
    struct Case {
        bool header;
        int line; // from 1
        QString text;
        const char* says;
    };
    const Case cases[] = {
        {true, 2, QStringLiteral("a\tb"), "знака"},
        {true, 10, QStringLiteral("усмивка ☺"), "не може да изпише"},
        {false, 10, QStringLiteral("中"), "не може да изпише"},
        {false, 1, QString(65, QLatin1Char('x')), "най-много 64"},
        {true, 10, QStringLiteral("ред\x01"), "управляващ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        messages.clear();
        simulator.clearRequests();
        TKB32ClicheValues v;
        // An acceptable first header line stands beside the bad one, so the refusal has to cover
        // good lines as well.
        v.header[0] = QStringLiteral("ФИРМА");
        (c.header ? v.header : v.footer)[c.line - 1] = c.text;
        EXPECT_FALSE(page->bbtnSetClicheClick(v));
        // The whole log is looked at, not just command 255: the question about accumulated sums,
        // command 110, must not have gone either.
        EXPECT_TRUE(sent().isEmpty());
        ASSERT_EQ(messages.alerts.size(), 1);
        const QString& alert = messages.alerts.first();
        EXPECT_TRUE(alert.contains(c.header ? QStringLiteral("Хедър") : QStringLiteral("Футър"))) << alert.toStdString();
        EXPECT_TRUE(alert.contains(QStringLiteral("ред %1").arg(c.line))) << alert.toStdString();
        EXPECT_TRUE(alert.contains(QString::fromUtf8(c.says))) << alert.toStdString();
        EXPECT_TRUE(messages.infos.isEmpty());
    }
    // 64 characters is the most a line holds and goes out.
    TKB32ClicheValues full;
    full.header[9] = QString(64, QLatin1Char('x'));
    EXPECT_TRUE(page->bbtnSetClicheClick(full));
}

TEST_F(ClichePages, AClockOutsideTheTwoDigitYearsIsRefusedUnsent)
{
    page->isDst = [] { return false; };
    // The two days just outside the range. The clock command carries two digits of the year, so
    // 1999 would leave as 99 and 2100 as 00, the same digits as 2099 and 2000.
    for (const QDate& d : {QDate(1999, 12, 31), QDate(2100, 1, 1)}) {
        messages.clear();
        TKB32ClicheValues v;
        v.date = d;
        v.time = QTime(8, 0);
        EXPECT_FALSE(page->bbtnSetDateECRClick(v));
        ASSERT_EQ(messages.alerts.size(), 1);
        EXPECT_EQ(messages.alerts.first(), QStringLiteral("Датата трябва да е между 01.01.2000 и 31.12.2099."));
    }
    // The log is not cleared inside the loop, so this covers both dates.
    EXPECT_TRUE(sent().isEmpty());
}

// A device that stays silent ends the twenty reads at the first one: one alert naming
// the link and where it stopped, not twenty-one time-outs.
TEST_F(ClichePages, ASilentDeviceEndsTheReadingAtTheFirstTimeOut)
{
    simulator.setFaults(sim::SimFaults{.silence = true, .rawAnswer = {}});
    TKB32ClicheValues v;
    page->readCliche(v);
    simulator.clearFaults();
    EXPECT_LE(sent().size(), 2); // the first read (and the core's one repeat of it)
    // The lost link is told once, as an alert, although readCliche had many more lines to ask for.
    ASSERT_EQ(messages.alerts.size(), 1);
    EXPECT_TRUE(messages.alerts.first().contains(QStringLiteral("Header"))) << messages.alerts.first().toStdString();
    EXPECT_TRUE(messages.plain.isEmpty());
}

} // namespace
} // namespace kb32test
