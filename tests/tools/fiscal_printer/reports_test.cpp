// The reports besides the day's end and the service cash movement: each button's
// request byte for byte, its checks and confirmations, and the answers shown.
#include "tests/tools/fiscal_printer/QuillonRig.h"
#include "tools/fiscal_printer/TQuillonReports.h"

using namespace fptest;

namespace {

class ReportsTest : public QuillonTest {
protected:
    void SetUp() override
    {
        QuillonTest::SetUp();
        memoryReports().blockStart = QStringLiteral("1");
        memoryReports().blockEnd = QStringLiteral("10");
        memoryReports().blockKind = 0;
        memoryReports().dateKind = 0;
        itemReports().type = 0;
        itemReports().rangeStart = QStringLiteral("1");
        itemReports().rangeEnd = QStringLiteral("999999999");
        itemReports().group = QStringLiteral("1");
    }
    TQuillonReports& reports() { return logic<TQuillonReports>(); }
    static void dates(QDateTime& start, QDateTime& end, const QString& date)
    {
        start = QDateTime::fromString(date.section('|', 0, 0), Qt::ISODate);
        end = QDateTime::fromString(date.section('|', 1, 1), Qt::ISODate);
    }
};

} // namespace

TEST_F(ReportsTest, ServiceContractsAreShownAndPrintedOnRequest)
{
    reports().btn_22H_REPORTClick();
    contracts().toPrint = true;
    reports().btn_22H_REPORTClick();
    EXPECT_EQ(sent(), (QStringList{"34:", "34:P"}));
    EXPECT_EQ(contracts().contract[0], "3"); // lb_22H_LEFT_1
    EXPECT_EQ(contracts().contract[2], "123456789"); // lb_22H_EIK_1
    EXPECT_EQ(contracts().contract[3], "01.03.2025"); // lb_22H_END_DATE_1
    EXPECT_TRUE(contracts().idle);

    sim::SimFaults nak;
    nak.nak = true;
    simulator.setFaults(nak, -1);
    reports().btn_22H_REPORTClick();
    simulator.clearFaults();
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_TRUE(alerts()[0].startsWith("Изпълнението на командата не премина успешно.\r\nПоследен код на грешка: "));
    EXPECT_FALSE(alerts()[0].endsWith("\r\n"));
    EXPECT_EQ(contracts().contract[0], ".......");
}

TEST_F(ReportsTest, DateAndBlockReportsSendTheirRanges)
{
    dates(contracts().start, contracts().end, QStringLiteral("2024-03-31T10:00:00|2024-03-01T10:00:00"));
    reports().btn_32H_REPORTClick(); // no order check, no question
    dates(memoryReports().dateStart, memoryReports().dateEnd,
          QStringLiteral("2024-03-01T10:00:00|2024-03-31T09:00:00"));
    reports().btn_5EH_REPORTClick();
    memoryReports().dateKind = 1;
    reports().btn_5EH_REPORTClick();
    reports().btn_49HClick();
    memoryReports().blockKind = 1;
    reports().btn_49HClick();
    EXPECT_EQ(sent(), (QStringList{"50:310324,010324", "94:010324,310324", "79:010324,310324", "73:1,10", "95:1,10"}));
    EXPECT_EQ(questions().size(), 4);
}

TEST_F(ReportsTest, RefusedRangesAndNoSendNothing)
{
    struct Case {
        const char* start;
        const char* end;
        const char* alert; // empty: refused silently
    };
    const Case cases[] = {
        {"0", "10", "Стартовата стойност не може да е с такава стойност!"},
        {"5", "3", "Крайната стойност не може да е по-малка от началната!"},
        {"", "3", ""},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        memoryReports().blockStart = QLatin1String(c.start);
        memoryReports().blockEnd = QLatin1String(c.end);
        reports().btn_49HClick();
        EXPECT_EQ(alerts(), *c.alert ? QStringList{QString::fromUtf8(c.alert)} : QStringList{}) << c.start;
    }
    dates(memoryReports().dateStart, memoryReports().dateEnd,
          QStringLiteral("2024-03-02T00:00:00|2024-03-01T23:59:59"));
    reports().btn_5EH_REPORTClick();
    EXPECT_EQ(std::exchange(memoryReports().refused, TQuillonMemoryReportsData::None),
              TQuillonMemoryReportsData::DateEnd);
    // Confirmation answered No.
    memoryReports().blockStart = QStringLiteral("1");
    messages.answers = {false};
    reports().btn_49HClick();
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ReportsTest, ItemAndOperatorReports)
{
    reports().btn_6FH_REPORTClick();
    itemReports().groupOnly = true; // without the range box: nothing added
    reports().btn_6FH_REPORTClick();
    itemReports().rangeOnly = true;
    itemReports().group = QStringLiteral("5");
    reports().btn_6FH_REPORTClick();
    itemReports().type = 1;
    reports().btn_6FH_REPORTClick(); // two questions
    reports().btn_68H_REPORTClick();
    EXPECT_EQ(sent(), (QStringList{"111:S", "111:S", "111:S1,999999999,5", "111:P1,999999999,5", "105:"}));
    EXPECT_TRUE(itemReports().idle); // chbx_6FH_RANGEONLY and the rest on again

    // Group 100 or 0 is refused even with its box unchecked.
    simulator.clearRequests();
    for (const char* group : {"100", "0"}) {
        messages.shown.clear();
        itemReports().groupOnly = false;
        itemReports().group = QLatin1String(group);
        reports().btn_6FH_REPORTClick();
        EXPECT_EQ(alerts(), QStringList{"Разрешените стойности на група са между 1 и 99. Моля въведете правилна "
                                                 "стойност!"});
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ReportsTest, CashInAndOut)
{
    reports().btn_46H_PLUSClick(); // empty: the cash in hand
    context->cash.amount = QStringLiteral("12.5");
    reports().btn_46H_PLUSClick();
    EXPECT_EQ(sent(), (QStringList{"70:", "70:12.50"})); // with the two decimals the command takes
    EXPECT_EQ(infos().last(), "Заявката е изпълнена.\r\nКасова наличност: 12.50\r\n"
                                       "Сумата от всички команди “Служебен внос”: 12.50\r\n"
                                       "Сумата от всички команди “Служебен износ”: 0.00\r\n");
    // The amount is read as the cash-register tools read a typed amount: "." or ",", two
    // decimals that matter at most (zeros after them need no room), sent with both; what
    // is refused sends nothing, says why and gives the edit the focus. A comma typed would
    // split the amount into two fields of the command: it never goes as it stands.
    struct Case {
        const char* typed;
        const char* sent; // none when refused
        const char* said; // the refusal's alert
    };
    const Case cases[] = {
        {"5", "70:5.00", nullptr},
        {"20,5", "70:20.50", nullptr},
        {" 7,25 ", "70:7.25", nullptr},
        {"5.500", "70:5.50", nullptr},
        {"1,000", "70:1.00", nullptr},
        {"-2.500", "70:-2.50", nullptr},
        {"5.555", nullptr, "Полето \"Сума\" приема до 2 знака след десетичния знак."},
        {"1.0050", nullptr, "Полето \"Сума\" приема до 2 знака след десетичния знак."},
        {"1.000,5", nullptr, "Полето \"Сума\": \"1.000,5\" не е число (цифри с \".\" или \",\" за десетичен знак)."},
        {"inf", nullptr, "Полето \"Сума\": \"inf\" не е число (цифри с \".\" или \",\" за десетичен знак)."},
        {"nan", nullptr, "Полето \"Сума\": \"nan\" не е число (цифри с \".\" или \",\" за десетичен знак)."},
        {"5 лв", nullptr, "Полето \"Сума\": \"5 лв\" не е число (цифри с \".\" или \",\" за десетичен знак)."},
        {"1e3", nullptr, "Полето \"Сума\": \"1e3\" не е число (цифри с \".\" или \",\" за десетичен знак)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        simulator.clearRequests();
        messages.shown.clear();
        context->cash.refused = false;
        context->cash.amount = QString::fromUtf8(c.typed);
        reports().btn_46H_PLUSClick();
        if (c.sent) {
            EXPECT_EQ(sent(), QStringList{QLatin1String(c.sent)});
            EXPECT_FALSE(context->cash.refused);
        } else {
            EXPECT_TRUE(sent().isEmpty());
            EXPECT_EQ(alerts(), QStringList{QString::fromUtf8(c.said)});
            EXPECT_TRUE(context->cash.refused); // the edit takes the focus
        }
    }
    context->cash.refused = false;
    simulator.clearRequests();
    context->cash.amount = QStringLiteral("-100");
    messages.shown.clear();
    reports().btn_46H_PLUSClick(); // more than the cash in hand: refused by the printer
    EXPECT_EQ(alerts(), QStringList{"Заявката е отказана."});
    EXPECT_TRUE(infos().isEmpty());
    EXPECT_EQ(TQuillonReports::format_CashAnswer(QStringLiteral("150")), "1.50");
    EXPECT_EQ(TQuillonReports::format_CashAnswer(QStringLiteral("x1")), "x1");
}
