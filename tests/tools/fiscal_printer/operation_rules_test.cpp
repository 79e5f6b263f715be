// What every operation of the tool keeps to: the core's delimiter list as it was, every
// line of a write checked before any is sent, dates the printer keeps with a two-digit
// year, and a link that fails ending the operation at once with one alert.
#include "tests/tools/fiscal_printer/QuillonRig.h"

#include "tools/fiscal_printer/TQuillonDailyReports.h"
#include "tools/fiscal_printer/TQuillonDateTime.h"
#include "tools/fiscal_printer/TQuillonDepartments.h"
#include "tools/fiscal_printer/TQuillonFiscalization.h"
#include "tools/fiscal_printer/TQuillonHeaderFooter.h"
#include "tools/fiscal_printer/TQuillonJournal.h"
#include "tools/fiscal_printer/TQuillonOperators.h"
#include "tools/fiscal_printer/TQuillonPayments.h"
#include "tools/fiscal_printer/TQuillonReports.h"
#include "tools/fiscal_printer/TQuillonSwitches.h"

#include "core/links/TTCPIPConnector.h"

#include <functional>

using namespace fptest;

namespace {

class OperationRulesTest : public QuillonTest {
protected:
    void SetUp() override
    {
        QuillonTest::SetUp();
        setStatus({true, true, true});
        printer->setTaxRates("0,2,LEVA,11110000,0.00,20.00,20.00,9.00,0,0,0,0");
        for (int n = 0; n < 8; ++n)
            printer->setLine(n, "LINE" + QByteArray::number(n));
    }
    void readClishe()
    {
        context->beginOperation();
        auto& hf = logic<TQuillonHeaderFooter>();
        hf.read_Header();
        hf.read_Footer();
        logic<TQuillonDateTime>().read_DateTime();
    }
};

} // namespace

TEST_F(OperationRulesTest, TheCoresDelimitersStayAsTheyWereAfterEveryReading)
{
    const QStringList marked = {QStringLiteral(","), QStringLiteral("|")};
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"daily X report", [this] { logic<TQuillonDailyReports>().btn_Click(0); }},
        {"operator",
         [this] {
             context->operatorData.code = QStringLiteral("1");
             logic<TQuillonOperators>().read_Operator();
         }},
        {"switches", [this] { logic<TQuillonSwitches>().read_Switches(); }},
        {"clock", [this] { logic<TQuillonDateTime>().read_DateTime(); }},
        {"header", [this] { logic<TQuillonHeaderFooter>().read_Header(); }},
        {"journal", [this] { logic<TQuillonJournal>().btn_119IClick(); }},
    };
    for (const auto& [name, operation] : operations) {
        dm->fCore().delimitersList = marked;
        operation();
        EXPECT_EQ(dm->fCore().delimitersList, marked) << name;
        EXPECT_FALSE(sent().isEmpty()) << name;
        clear();
    }
}

TEST_F(OperationRulesTest, ARefusedLineAnywhereInTheWriteSendsNoLine)
{
    struct Case {
        const char* what;
        QString header, footer;
        const char* names; // the field and row the refusal names
    };
    const Case cases[] = {
        {"the header's last line", QStringLiteral("H0\nH1\nH2\nH3\nH4\nКРАЙ 中"), QStringLiteral("F6\nF7"),
         "\"Header\" (ред 6)"},
        {"the footer's last line", QStringLiteral("H0"), QStringLiteral("F6\nБЛАГОДАРИМ ☺"), "\"Footer\" (ред 2)"},
        {"a control character", QStringLiteral("H0\tX"), QString(), "\"Header\" (ред 1)"},
    };
    for (const Case& c : cases) {
        clear();
        clishe().header = c.header;
        clishe().footer = c.footer;
        EXPECT_FALSE(logic<TQuillonHeaderFooter>().write_HeaderFooter()) << c.what;
        EXPECT_TRUE(sent().isEmpty()) << c.what;
        ASSERT_EQ(alerts().size(), 1) << c.what;
        EXPECT_TRUE(alerts()[0].contains(QString::fromUtf8(c.names))) << alerts()[0].toStdString();
        EXPECT_TRUE(infos().isEmpty()) << c.what; // no success
        EXPECT_TRUE(questions().isEmpty()) << c.what; // refused before the question
    }
    EXPECT_EQ(printer->lines()[0], "LINE0");
}

TEST_F(OperationRulesTest, ACharacterThePrinterCannotCarryIsRefusedInEveryWriteAndNothingIsSent)
{
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"operator name",
         [this] {
             context->operatorData.code = QStringLiteral("1");
             context->operatorData.password = QStringLiteral("0000");
             context->operatorData.name = QStringLiteral("Мария ☺");
             logic<TQuillonOperators>().btn_SET_OPRTRClick();
         }},
        {"department line 2",
         [this] {
             department().number = QStringLiteral("3");
             department().group = 1;
             department().line1 = QStringLiteral("Мляко");
             department().line2 = QStringLiteral("прясно 中");
             logic<TQuillonDepartments>().btn_SAVE_DEPTINFOClick();
         }},
        {"the last extra payment",
         [this] {
             for (int i = 0; i < 11; ++i)
                 context->payments.names[std::size_t(i)] = QStringLiteral("Плащане ") + QString::number(i + 1);
             context->payments.names[10] = QStringLiteral("Ваучер ☺");
             logic<TQuillonPayments>().btn_SAVE_ADDPAYMENTClick();
         }},
        {"designation of the tax number",
         [this] {
             fiscalization().value = QStringLiteral("123456789");
             fiscalization().name = QStringLiteral("ЕИК 中");
             logic<TQuillonFiscalization>().bbtn_SET_BULSTATClick();
         }},
    };
    for (const auto& [what, write] : writes) {
        clear();
        write();
        EXPECT_TRUE(sent().isEmpty()) << what << ": " << sent().join(' ').toStdString();
        ASSERT_EQ(alerts().size(), 1) << what << ": " << messages.shown.join('\n').toStdString();
        EXPECT_TRUE(alerts()[0].contains(QStringLiteral("не може да изпише"))) << alerts()[0].toStdString();
        EXPECT_TRUE(infos().isEmpty()) << what;
    }
}

TEST_F(OperationRulesTest, DatesOutsideTheTwoDigitYearsAreRefusedBeforeSending)
{
    const QDate dates[] = {QDate(1999, 12, 31), QDate(2100, 3, 4)};
    for (const QDate& d : dates) {
        const QString what = d.toString(Qt::ISODate);
        const auto refused = [&](const char* where) {
            EXPECT_TRUE(sent().isEmpty()) << where << " " << what.toStdString();
            ASSERT_EQ(alerts().size(), 1) << where;
            EXPECT_TRUE(alerts()[0].contains(QStringLiteral("2000")) && alerts()[0].contains(QStringLiteral("2099")))
                << alerts()[0].toStdString();
            EXPECT_TRUE(infos().isEmpty()) << where;
            clear();
        };
        clear();
        logic<TQuillonDateTime>().set_Pickers(QDateTime(d, QTime(10, 0, 0)));
        EXPECT_FALSE(logic<TQuillonDateTime>().write_DateTime());
        refused("clock");

        contracts().start = QDateTime(d, QTime(10, 0, 0));
        contracts().end = QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0));
        logic<TQuillonReports>().btn_32H_REPORTClick();
        refused("report");

        journalPrint().type = 0;
        const QDateTime at(d, QTime(10, 0, 0));
        journalPrint().range = {at, at, at, at};
        logic<TQuillonJournal>().btn_119PDATESClick();
        refused("journal");
    }
}

TEST_F(OperationRulesTest, AClosedLinkEndsTheReadingAtTheFirstFailureWithOneAlert)
{
    clishe().header = QStringLiteral("KEEP");
    dm->close_Connection();
    sim.stop();
    readClishe();
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(alerts().size(), 1) << messages.shown.join('\n').toStdString();
    EXPECT_TRUE(alerts()[0].contains(QStringLiteral("команда 43"))) << alerts()[0].toStdString();
    EXPECT_EQ(clishe().header, QStringLiteral("KEEP")); // nothing read, nothing lost
}

TEST_F(OperationRulesTest, ASilentDeviceEndsTheReadingAtTheFirstTimeOut)
{
    dm->fCore().TCPIP().set_exitByTimeValue(200);
    sim::SimFaults silent;
    silent.silence = true;
    simulator.setFaults(silent, -1);
    readClishe();
    simulator.clearFaults();
    const QStringList s = sent();
    ASSERT_FALSE(s.isEmpty());
    EXPECT_EQ(s.count(QStringLiteral("43:I0")), s.size()) << s.join(' ').toStdString(); // no later line asked for
    ASSERT_EQ(alerts().size(), 1) << messages.shown.join('\n').toStdString();
    EXPECT_TRUE(alerts()[0].contains(QStringLiteral("команда 43")));

    // A device that refuses one line still gets the alert of that line, and the rest is read.
    clear();
    printer->refuse(43, "I2");
    readClishe();
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_TRUE(sent().contains(QStringLiteral("43:I7")));
    EXPECT_TRUE(sent().contains(QStringLiteral("62:")));
}
