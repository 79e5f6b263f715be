// Operators: the code bounds, the password and name rules, the requests of the read
// and the write, and passwords kept out of the traffic.
#include "tests/tools/fiscal_printer/QuillonRig.h"
#include "tools/fiscal_printer/TQuillonOperators.h"

using namespace fptest;

namespace {

class OperatorsTest : public QuillonTest {
protected:
    void SetUp() override
    {
        QuillonTest::SetUp();
        // What the traffic panes and the log are given.
        const auto record = [this](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString& hex,
                                   const QString&, const QString& text, const QString&, const QString&) {
            traffic << text << hex;
        };
        dm->fCore().OnSendCommand = record;
        dm->fCore().OnReceiveAnswer = record;
        dm->fCore().TrafficWatched = nullptr; // these handlers look at every exchange
    }
    TQuillonOperators& operators() { return logic<TQuillonOperators>(); }
    TQuillonOperatorData& d() { return context->operatorData; }
    void type(const char* code, const char* name, const char* pass, const char* newPass = "")
    {
        d().code = QString::fromUtf8(code);
        d().name = QString::fromUtf8(name);
        d().password = QString::fromUtf8(pass);
        d().newPassword = QString::fromUtf8(newPass);
    }
    QStringList traffic;
};

} // namespace

TEST_F(OperatorsTest, ReadingShowsTheCountersNameAndPassword)
{
    sim::SimFiscalPrinterReports::Operator op;
    op.name = cp1251(QStringLiteral("Иван"));
    op.password = "4711";
    op.counters = {"3", "10", "1250", "1", "50", "0", "0", "2", "300"};
    side.setOperator(2, op);
    const QStringList separators = dm->fCore().delimitersList;
    d().code = QStringLiteral("2");
    operators().btn_GET_OPRTRClick();
    EXPECT_EQ(sent(), QStringList{"112:2"});
    EXPECT_EQ(d().counters[0], "3");
    EXPECT_EQ(d().counters[2], "1250");
    EXPECT_EQ(d().counters[8], "300");
    EXPECT_EQ(d().name, "Иван");
    EXPECT_EQ(d().password, "4711");
    EXPECT_EQ(sdm->myOperatorInfo.OPERATOR_PASSWORD, "4711");
    EXPECT_EQ(dm->fCore().delimitersList, separators);
    // The answer's password is hidden in what the panes show.
    EXPECT_FALSE(traffic.join('|').contains("4711")) << traffic.join('|').toStdString();
    EXPECT_FALSE(traffic.join('|').contains("34 37 31 31"));
}

TEST_F(OperatorsTest, AShortAnswerLeavesTheLaterFieldsAsCleared)
{
    simulator.setHandler({});
    simulator.setAnswer(112, "3,10,1250,,50,0,0,2,300,Иван");
    d().code = QStringLiteral("1");
    operators().read_Operator();
    EXPECT_EQ(d().password, "");
    EXPECT_EQ(d().counters[3], "...");
}

TEST_F(OperatorsTest, CodesOutsideOneToSixteenAreNeverSent)
{
    for (const char* code : {"17", "0", "-3"}) {
        messages.shown.clear();
        d().code = QLatin1String(code);
        operators().btn_GET_OPRTRClick();
        type(code, "Иван", "1234");
        operators().btn_SET_OPRTRClick();
        EXPECT_EQ(alerts().size(), 2) << code;
        EXPECT_EQ(d().refused, TQuillonOperatorData::Code);
    }
    d().code = QStringLiteral("x");
    messages.shown.clear();
    operators().btn_GET_OPRTRClick();
    EXPECT_TRUE(messages.shown.isEmpty()); // not an integer: refused without a message
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(OperatorsTest, InputRules)
{
    struct Case {
        const char* name;
        const char* pass;
        const char* newPass;
        TQuillonOperatorData::Field focus; // None: accepted
    };
    using F = TQuillonOperatorData;
    const Case cases[] = {
        {"Иван", "", "", F::Password},
        {"Иван", "123", "", F::Password},
        {"Иван", "123456789", "", F::Password},
        {"Иван", "1234", "12", F::NewPassword},
        {"Иван", "1234", "123456789", F::NewPassword},
        {"", "1234", "", F::Name},
        {"123456789012345678901234567890X", "1234", "", F::Name},
        {"Иван", "12,4", "", F::Password}, // a separator would move the name
        {"123456789012345678901234567890", "12345678", "", F::None},
        {"Иван", " 1234 ", "", F::None},
    };
    for (const Case& c : cases) {
        type("1", c.name, c.pass, c.newPass);
        EXPECT_EQ(operators().check_OperatorInput(), c.focus == F::None) << c.name << "/" << c.pass;
        EXPECT_EQ(d().refused, c.focus) << c.name << "/" << c.pass;
    }
}

TEST_F(OperatorsTest, WritingRenamesThenChangesThePasswordWithoutShowingIt)
{
    type("1", " Мария ", " 0000 ", " 4321 ");
    operators().btn_SET_OPRTRClick();
    const std::vector<QByteArray> bytes = sentBytes();
    ASSERT_EQ(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], "102:1,0000," + cp1251(QStringLiteral("Мария")));
    EXPECT_EQ(bytes[1], "101:1,0000,4321");
    EXPECT_EQ(side.operatorAt(1).name, cp1251(QStringLiteral("Мария")));
    EXPECT_EQ(side.operatorAt(1).password, "4321");
    const QString shown = traffic.join('|');
    EXPECT_FALSE(shown.contains("0000")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("4321")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("34 33 32 31"));
    EXPECT_TRUE(alerts().isEmpty());

    // A failed rename: no password change follows.
    simulator.clearRequests();
    sim::SimFaults nak;
    nak.nak = true;
    simulator.setFaults(nak, -1);
    type("1", "Петя", "4321", "5555");
    operators().btn_SET_OPRTRClick();
    simulator.clearFaults();
    const QStringList attempts = sent(); // the core's repeats of the one request
    EXPECT_EQ(QSet<QString>(attempts.begin(), attempts.end()), QSet<QString>{"102:1,4321,Петя"});
    EXPECT_EQ(alerts().size(), 1);
    EXPECT_EQ(side.operatorAt(1).password, "4321");
}

TEST_F(OperatorsTest, NoAtTheConfirmationSendsNothing)
{
    type("1", "Иван", "0000");
    messages.answer = false;
    operators().btn_SET_OPRTRClick();
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(defaults().size(), 1);
    EXPECT_FALSE(defaults()[0]);
}
