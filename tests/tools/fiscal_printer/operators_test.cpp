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
    }
    TQuillonOperators& operators() { return logic<TQuillonOperators>(); }
    void type(const char* code, const char* name, const char* pass, const char* newPass = "")
    {
        v().setText(QStringLiteral("cbx_OP_CODE"), QString::fromUtf8(code));
        v().setText(QStringLiteral("ed_OP_NAME_1"), QString::fromUtf8(name));
        v().setText(QStringLiteral("ed_OP_PASS_1"), QString::fromUtf8(pass));
        v().setText(QStringLiteral("ed_OP_NEWPASS_1"), QString::fromUtf8(newPass));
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
    v().setText(QStringLiteral("cbx_OP_CODE"), QStringLiteral("2"));
    operators().btn_GET_OPRTRClick();
    EXPECT_EQ(sent(), QStringList{"112:2"});
    EXPECT_EQ(v().text(QStringLiteral("lb_OP_BONS_1")), "3");
    EXPECT_EQ(v().text(QStringLiteral("lb_OP_SALES_SUM_1")), "1250");
    EXPECT_EQ(v().text(QStringLiteral("lb_OP_KOREK_SALES_1")), "300");
    EXPECT_EQ(v().text(QStringLiteral("ed_OP_NAME_1")), "Иван");
    EXPECT_EQ(v().text(QStringLiteral("ed_OP_PASS_1")), "4711");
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
    v().setText(QStringLiteral("cbx_OP_CODE"), QStringLiteral("1"));
    operators().read_Operator();
    EXPECT_EQ(v().text(QStringLiteral("ed_OP_PASS_1")), "");
    EXPECT_EQ(v().text(QStringLiteral("lb_OP_OTST_NUMB_1")), "...");
}

TEST_F(OperatorsTest, CodesOutsideOneToSixteenAreNeverSent)
{
    for (const char* code : {"17", "0", "-3"}) {
        messages.shown.clear();
        v().setText(QStringLiteral("cbx_OP_CODE"), QLatin1String(code));
        operators().btn_GET_OPRTRClick();
        type(code, "Иван", "1234");
        operators().btn_SET_OPRTRClick();
        EXPECT_EQ(alerts().size(), 2) << code;
        EXPECT_EQ(v().takeFocus(), "cbx_OP_CODE");
    }
    v().setText(QStringLiteral("cbx_OP_CODE"), QStringLiteral("x"));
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
        const char* focus; // empty: accepted
    };
    const Case cases[] = {
        {"Иван", "", "", "ed_OP_PASS_1"},
        {"Иван", "123", "", "ed_OP_PASS_1"},
        {"Иван", "123456789", "", "ed_OP_PASS_1"},
        {"Иван", "1234", "12", "ed_OP_NEWPASS_1"},
        {"Иван", "1234", "123456789", "ed_OP_NEWPASS_1"},
        {"", "1234", "", "ed_OP_NAME_1"},
        {"123456789012345678901234567890X", "1234", "", "ed_OP_NAME_1"},
        {"Иван", "12,4", "", "ed_OP_PASS_1"}, // a separator would move the name
        {"123456789012345678901234567890", "12345678", "", ""},
        {"Иван", " 1234 ", "", ""},
    };
    for (const Case& c : cases) {
        type("1", c.name, c.pass, c.newPass);
        EXPECT_EQ(operators().check_OperatorInput(), !*c.focus) << c.name << "/" << c.pass;
        EXPECT_EQ(v().takeFocus(), QLatin1String(c.focus)) << c.name << "/" << c.pass;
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
