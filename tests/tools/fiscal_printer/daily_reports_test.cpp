// Day's end: the eight report buttons' requests, the preconditions, the totals of the
// answer and of the command-64 fallback, and the decimals a Z report needs.
#include "tests/tools/fiscal_printer/QuillonRig.h"
#include "tools/fiscal_printer/TQuillonDailyReports.h"

using namespace fptest;

namespace {

class DailyReportTest : public QuillonTest {
protected:
    void SetUp() override
    {
        QuillonTest::SetUp();
        setStatus({true, true, true});
        taxRates("2");
    }
    // What the printer answers to the tax-rate reading (command 83).
    void taxRates(const char* decimals)
    {
        printer->setTaxRates(QByteArray("0,") + decimals + ",LEVA,11110000,0.00,20.00,20.00,9.00,0,0,0,0");
    }
    TQuillonDailyReports& reports() { return logic<TQuillonDailyReports>(); }
    TQuillonDailyReportsData& d() { return context->daily; }
    QString total(int group) { return d().totals[std::size_t(group)]; }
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
        d().noClearing = c.keep;
        reports().btn_Click(c.button);
        // A fiscalised printer: the tax rates (decimals) are read first.
        EXPECT_EQ(sent(), (QStringList{"83:", QString::fromLatin1(c.request)}))
            << TQuillonDailyReports::kButtons[std::size_t(c.button)].name;
    }
    EXPECT_TRUE(alerts().isEmpty()) << messages.shown.join('\n').toStdString();
}

TEST_F(DailyReportTest, TotalsAreShownInTheDecimalsOfThePrinter)
{
    side.setDayTotals({15050, 0, 12040, 3010, 0, 0, 0, 0, 0});
    reports().print_DailyReport(69, TQuillonDailyReports::kindX);
    EXPECT_EQ(d().closure, "0001");
    EXPECT_EQ(d().fmTotal, "150.50");
    EXPECT_EQ(total(0), "0.00");
    EXPECT_EQ(total(1), "120.40");
    EXPECT_EQ(total(2), "30.10");
    EXPECT_EQ(total(7), "0.00");

    taxRates("0");
    reports().print_DailyReport(69, TQuillonDailyReports::kindX);
    EXPECT_EQ(context->state.Stinki, 1);
    EXPECT_EQ(d().fmTotal, "15050");
    EXPECT_EQ(total(1), "12040");
}

TEST_F(DailyReportTest, PreconditionsStopTheReportBeforeAnythingIsSent)
{
    setStatus({false, true, true});
    reports().print_DailyReport(69, TQuillonDailyReports::kindZ);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(alerts(), QStringList{"Принтера няма да изпълни тази команда, защото не е зададен ЕИК."});
    EXPECT_EQ(d().closure, "0");
    EXPECT_EQ(d().fmTotal, "0.00");
    EXPECT_EQ(total(3), "0.00");

    messages.shown.clear();
    setStatus({true, false, true});
    reports().print_DailyReport(69, TQuillonDailyReports::kindZ);
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts()[0].endsWith("данъчните ставки(поне веднъж). "));
    EXPECT_EQ(side.closures(), 0);
}

// Not fiscalised: the number of decimals has not been read yet. The Z report asks for
// it (command 83) before it clears the day, since the totals it gets back cannot be
// converted without it and cannot be asked for again once the day is cleared.
TEST_F(DailyReportTest, AZReportOfAPrinterNotFiscalisedStillShowsItsTotals)
{
    setStatus({true, true, false});
    side.setDayTotals({2500, 0, 2500, 0, 0, 0, 0, 0, 0});
    reports().print_DailyReport(69, TQuillonDailyReports::kindZ);
    EXPECT_EQ(sent(), (QStringList{"83:", "69:0"})); // the decimals before the day is cleared
    EXPECT_EQ(side.closures(), 1);
    EXPECT_EQ(d().fmTotal, "25.00");
    EXPECT_EQ(total(1), "25.00");
    EXPECT_TRUE(alerts().isEmpty()) << messages.shown.join('\n').toStdString();

    // Decimals known: not read again.
    simulator.clearRequests();
    reports().print_DailyReport(69, TQuillonDailyReports::kindX);
    EXPECT_EQ(sent(), (QStringList{"69:2"}));

    // The decimals cannot be read at all: two, the printer's usual.
    context->state.cDecimals.clear();
    printer->failNext(83, 5);
    side.setDayTotals({1234, 0, 1234, 0, 0, 0, 0, 0, 0});
    reports().print_DailyReport(69, TQuillonDailyReports::kindZ);
    EXPECT_EQ(context->state.cDecimals, "2");
    EXPECT_EQ(d().fmTotal, "12.34");
}

TEST_F(DailyReportTest, AnEmptyAnswerTakesTheTotalsFromCommand64AndHidesTheSum)
{
    side.setEmptyReportAnswer(true);
    side.setDayTotals({100, 0, 100, 0, 0, 0, 0, 0, 0});
    reports().print_DailyReport(69, TQuillonDailyReports::kindX);
    EXPECT_EQ(sent(), (QStringList{"83:", "69:2", "64:"}));
    EXPECT_EQ(d().closure, "0001");
    EXPECT_FALSE(d().fmTotalShown);
    EXPECT_EQ(total(1), "1.00");

    side.setEmptyReportAnswer(false);
    reports().print_DailyReport(69, TQuillonDailyReports::kindX);
    EXPECT_TRUE(d().fmTotalShown);
}

TEST_F(DailyReportTest, AnEmptyFieldStaysZeroAndTheSeparatorsComeBack)
{
    simulator.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 69)
            return QByteArray("0123,15050;,12040,3010");
        return printer->answer(cmd, data);
    });
    const QStringList before = dm->fCore().delimitersList;
    reports().print_DailyReport(69, TQuillonDailyReports::kindX);
    EXPECT_EQ(d().closure, "0123");
    EXPECT_EQ(d().fmTotal, "150.50");
    EXPECT_EQ(total(0), "0.00"); // the empty field
    EXPECT_EQ(total(1), "120.40");
    EXPECT_EQ(dm->fCore().delimitersList, before);
}

TEST_F(DailyReportTest, ASumThatIsNoNumberIsNamedInTheAlert)
{
    simulator.setHandler([this](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 69)
            return QByteArray("0123,1x5;,12040,3010");
        return printer->answer(cmd, data);
    });
    reports().print_DailyReport(69, TQuillonDailyReports::kindX);
    EXPECT_EQ(alerts(), QStringList{QStringLiteral("Полето \"Сумата от всички продажби без ДДС\": \"1x5\" не е число.")});
    EXPECT_EQ(total(1), "0.00"); // nothing more is shown
}

TEST_F(DailyReportTest, AFailedReportShowsTheErrorMessageAndKeepsTheZeros)
{
    setStatus({true, true, false}); // not fiscalised, decimals known: the report alone
    context->state.cDecimals = QStringLiteral("2");
    sim::SimFaults nak;
    nak.nak = true;
    simulator.setFaults(nak, -1);
    reports().print_DailyReport(69, TQuillonDailyReports::kindZ);
    simulator.clearFaults();
    EXPECT_EQ(alerts().size(), 1) << messages.shown.join('\n').toStdString();
    EXPECT_EQ(d().closure, "0");
}
