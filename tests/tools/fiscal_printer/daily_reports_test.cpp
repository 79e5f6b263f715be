// Day's end: the eight report buttons' requests, the preconditions, the totals of the
// answer and of the command-64 fallback, and the decimals a Z report needs.
#include "QuillonRig.h"
#include "tools/fiscal_printer/TQuillon_DailyReports.h"

using namespace fptest;

namespace {

class DailyReportTest : public QuillonTest {
protected:
    void SetUp() override
    {
        QuillonTest::SetUp();
        setStatus(statusBytes(true, true, true));
        // The tax-rate page's reading, as far as the reports need it: the decimals.
        reports = std::make_unique<TQuillon_DailyReports>(*io, decimals, [this] {
            ++taxReads;
            if (failTaxRead)
                return false;
            decimals.cDecimals = deviceDecimals;
            decimals.calc_Stinki();
            return true;
        });
        simulator.clearRequests();
    }
    TQuillon_Decimals decimals;
    QString deviceDecimals = QStringLiteral("2");
    bool failTaxRead = false;
    int taxReads = 0;
    std::unique_ptr<TQuillon_DailyReports> reports;
};

} // namespace

TEST_F(DailyReportTest, EveryButtonSendsItsCommandAndKind)
{
    struct Case {
        int button;
        bool keep;
        const char* request;
    };
    const Case cases[] = {
        {0, false, "69:2"},  {0, true, "69:2"},   {1, false, "69:0"},  {1, true, "69:0N"},
        {2, false, "108:2"}, {3, true, "108:0N"}, {4, false, "117:2"}, {5, false, "117:0"},
        {6, false, "118:2"}, {7, true, "118:0N"},
    };
    for (const Case& c : cases) {
        simulator.clearRequests();
        reports->keepOperatorData = c.keep;
        const auto& b = TQuillon_DailyReports::kButtons[std::size_t(c.button)];
        reports->print_DailyReport(b.command, b.kind);
        EXPECT_EQ(lastSent(), QString::fromLatin1(c.request)) << b.name;
    }
    EXPECT_TRUE(messages.alerts().isEmpty()) << messages.shown.join('\n').toStdString();
}

TEST_F(DailyReportTest, TotalsAreShownInTheDecimalsOfThePrinter)
{
    side.setDayTotals({15050, 0, 12040, 3010, 0, 0, 0, 0, 0});
    reports->print_DailyReport(69, TQuillon_DailyReports::kindX);
    EXPECT_EQ(sent(), (QStringList{"69:2"})); // the tax-rate reading is the page's (not sent here)
    EXPECT_EQ(taxReads, 1);
    EXPECT_EQ(reports->view.lb_Closure_1, "0001");
    EXPECT_EQ(reports->view.lb_FM_Total_1, "150.50");
    EXPECT_EQ(reports->view.lb_Tot_1[0], "0.00");
    EXPECT_EQ(reports->view.lb_Tot_1[1], "120.40");
    EXPECT_EQ(reports->view.lb_Tot_1[2], "30.10");
    EXPECT_EQ(reports->view.lb_Tot_1[7], "0.00");

    deviceDecimals = QStringLiteral("0");
    reports->print_DailyReport(69, TQuillon_DailyReports::kindX);
    EXPECT_EQ(reports->view.lb_FM_Total_1, "15050");
    EXPECT_EQ(reports->view.lb_Tot_1[1], "12040");
}

TEST_F(DailyReportTest, PreconditionsStopTheReportBeforeAnythingIsSent)
{
    setStatus(statusBytes(false, true, true));
    reports->print_DailyReport(69, TQuillon_DailyReports::kindZ);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(messages.alerts(), QStringList{"Принтера няма да изпълни тази команда, защото не е зададен ЕИК."});
    EXPECT_EQ(reports->view.lb_Closure_1, "0");
    EXPECT_EQ(reports->view.lb_FM_Total_1, "0.00");

    messages.shown.clear();
    setStatus(statusBytes(true, false, true));
    reports->print_DailyReport(69, TQuillon_DailyReports::kindZ);
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(messages.alerts().size(), 1);
    EXPECT_TRUE(messages.alerts()[0].endsWith("данъчните ставки(поне веднъж). "));
}

// Not fiscalised: the decimals were never read, so a Z report used to print, clear
// the day and then lose its totals in a conversion error.
TEST_F(DailyReportTest, AZReportOfAPrinterNotFiscalisedStillShowsItsTotals)
{
    setStatus(statusBytes(true, true, false));
    side.setDayTotals({2500, 0, 2500, 0, 0, 0, 0, 0, 0});
    reports->print_DailyReport(69, TQuillon_DailyReports::kindZ);
    EXPECT_EQ(taxReads, 1); // read before the report clears the day
    EXPECT_EQ(side.closures(), 1);
    EXPECT_EQ(reports->view.lb_FM_Total_1, "25.00");
    EXPECT_EQ(reports->view.lb_Tot_1[1], "25.00");
    EXPECT_TRUE(messages.alerts().isEmpty()) << messages.shown.join('\n').toStdString();

    // The decimals cannot be read at all: two decimals, the printer's usual.
    decimals.cDecimals.clear();
    failTaxRead = true;
    side.setDayTotals({1234, 0, 1234, 0, 0, 0, 0, 0, 0});
    reports->print_DailyReport(69, TQuillon_DailyReports::kindZ);
    EXPECT_EQ(decimals.cDecimals, "2");
    EXPECT_EQ(reports->view.lb_FM_Total_1, "12.34");
    EXPECT_TRUE(messages.alerts().isEmpty()) << messages.shown.join('\n').toStdString();
}

TEST_F(DailyReportTest, AnEmptyAnswerTakesTheTotalsFromCommand64AndHidesTheSum)
{
    side.setEmptyReportAnswer(true);
    side.setDayTotals({100, 0, 100, 0, 0, 0, 0, 0, 0});
    reports->print_DailyReport(69, TQuillon_DailyReports::kindX);
    EXPECT_EQ(sent(), (QStringList{"69:2", "64:"}));
    EXPECT_EQ(reports->view.lb_Closure_1, "0001");
    EXPECT_FALSE(reports->view.fmTotalVisible);
    EXPECT_EQ(reports->view.lb_Tot_1[1], "1.00");

    side.setEmptyReportAnswer(false);
    reports->print_DailyReport(69, TQuillon_DailyReports::kindX);
    EXPECT_TRUE(reports->view.fmTotalVisible);
}

TEST_F(DailyReportTest, AnEmptyFieldStaysZeroAndTheSeparatorsComeBack)
{
    simulator.setHandler([](std::uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
        if (cmd == 69)
            return QByteArray("0123,15050;,12040,3010");
        return std::nullopt;
    });
    const QStringList before = dm->fCore().delimitersList;
    reports->print_DailyReport(69, TQuillon_DailyReports::kindX);
    EXPECT_EQ(reports->view.lb_Closure_1, "0123");
    EXPECT_EQ(reports->view.lb_Tot_1[0], "0.00"); // the empty field
    EXPECT_EQ(reports->view.lb_Tot_1[1], "120.40");
    EXPECT_EQ(dm->fCore().delimitersList, before);
}

TEST_F(DailyReportTest, AFailedReportShowsTheErrorMessageAndKeepsTheZeros)
{
    sim::SimFaults nak;
    nak.nak = true;
    simulator.setFaults(nak, -1);
    reports->print_DailyReport(69, TQuillon_DailyReports::kindZ);
    simulator.clearFaults();
    EXPECT_EQ(messages.alerts().size(), 1);
    EXPECT_EQ(reports->view.lb_Closure_1, "0");
}
