// Secret values a device sends back: hidden in the traffic events and the monitor
// rows of their answer, kept as they are in the outputs the caller reads.
#include "tests/core/CoreRig.h"

#include "core/links/TConnector.h"
#include "core/links/TSniffer.h"
#include "core/model/TCommandsItem.h"
#include "core/model/TI90.h"

#include <gtest/gtest.h>

namespace {

// What the last OnReceiveAnswer showed.
struct AnswerEvent {
    QString header;
    QString data;
    QString footer;
    QString text;
};

QString hexOf(const QByteArray& bytes)
{
    QString hex;
    for (char c : bytes)
        hex += QStringLiteral("%1 ").arg(uint8_t(c), 2, 16, QLatin1Char('0')).toUpper();
    return hex;
}

class SecretAnswers : public testing::TestWithParam<TPacketFormat> {
protected:
    void SetUp() override
    {
        simulator.setFormat(simFormat(GetParam()));
        ASSERT_TRUE(simulator.startTcp()) << simulator.errorString().toStdString();
        rig.setFormat(GetParam());
        ASSERT_TRUE(rig.connect(simulator, Link::tcp));
        monitor().set_Active(true);
        monitor().set_calc_FullRows(true);
        rig.core.OnReceiveAnswer = [this](TFiscalDevice*, bool, qint64, const QString&, const QString& header,
                                          const QString& data, const QString& footer, const QString& text,
                                          const QString&, const QString&) {
            event = {header, data, footer, text};
        };
    }
    TSniffer& monitor() { return rig.core.activeLink()->Sniffer(); }

    // Runs the last command added, answered with `answer`; expects the traffic to
    // show `shown` and the command's value output to hold what the device sent.
    void expectAnswer(const QByteArray& answer, const QByteArray& shown, const QString& value)
    {
        TCommandsItem* command = rig.core.dd().cmds().last();
        simulator.setAnswer(uint16_t(command->Value()), answer);
        event = {};
        ASSERT_TRUE(command->Execute()) << rig.code();
        EXPECT_EQ(command->oParams[1].Value, value);
        EXPECT_EQ(rig.core.text_Output(), QString::fromLatin1(answer));

        EXPECT_EQ(event.text, QString::fromLatin1(shown));
        EXPECT_EQ(event.data, hexOf(shown));
        const TSniffer& m = monitor();
        // The whole packet differs from the device's bytes only in the data.
        EXPECT_EQ(m.values.cHEX.fromDeviceValue, event.header + hexOf(shown) + event.footer);
        EXPECT_TRUE(m.full.text_FromDeviceRow.endsWith(QString::fromLatin1(shown)));
        EXPECT_TRUE(m.full.hex_FromDeviceRow.endsWith(event.header + hexOf(shown) + event.footer));
    }

    sim::FiscalSimulator simulator;
    CoreRig rig;
    AnswerEvent event;
};

} // namespace

TEST_P(SecretAnswers, AReadPasswordIsShownMaskedAndReadAsItIs)
{
    // The first command also sends command 74, whose answer hides nothing.
    ASSERT_TRUE(rig.core.add_Read_255_ErrCode(QStringLiteral("OperPasw"), 1, ptString, {}, {}, false));
    expectAnswer("0\t4711\t", "0\t****\t", QStringLiteral("4711"));
    EXPECT_EQ(rig.core.answerFieldsList, (QStringList{"0", "4711"}));
    EXPECT_FALSE(rig.core.firstCommand());

    ASSERT_TRUE(rig.core.add_Read_255_ErrCode_ex01(true, QStringLiteral("info"), QStringLiteral("ServPasw"), 0,
                                                   ptString, {}, {}));
    expectAnswer("0\t70\t", "0\t**\t", QStringLiteral("70"));

    // A variable named only before the command runs.
    ASSERT_TRUE(rig.core.add_Read_255_ErrCode(QStringLiteral("FpComBaudRate"), 0, ptString, {}, {}, false));
    rig.core.dd().cmds().last()->iParams[0].Value = QStringLiteral("SimPin");
    expectAnswer("0\t1234\t", "0\t****\t", QStringLiteral("1234"));
}

TEST_P(SecretAnswers, AValueThatIsNoSecretIsShownAsItIs)
{
    rig.core.set_firstCommand(false);
    // The masks of a secret read last only for its own exchange.
    ASSERT_TRUE(rig.core.add_Read_255_ErrCode(QStringLiteral("BthPinCode"), 0, ptString, {}, {}, false));
    expectAnswer("0\t4711\t", "0\t****\t", QStringLiteral("4711"));
    ASSERT_TRUE(rig.core.add_Read_255_ErrCode(QStringLiteral("FpComBaudRate"), 0, ptString, {}, {}, false));
    expectAnswer("0\t4711\t", "0\t4711\t", QStringLiteral("4711"));
}

TEST_P(SecretAnswers, AOneCharacterSecretHidesOnlyItsField)
{
    rig.core.set_firstCommand(false);
    ASSERT_TRUE(rig.core.add_Read_255_ErrCode(QStringLiteral("OperPasw"), 0, ptString, {}, {}, false));
    // The result code and the header bytes hold the same digit.
    expectAnswer("0\t0\t", "0\t*\t", QStringLiteral("0"));
    expectAnswer("0\t0\t0\t", "0\t*\t0\t", QStringLiteral("0"));
    // A field the answer does not have hides nothing.
    expectAnswer("0\t", "0\t", QString());
}

TEST_P(SecretAnswers, AnIdentificationWhileOpeningTheLinkKeepsTheMasks)
{
    rig.core.set_firstCommand(false);
    rig.core.activeLink()->closeConnection();
    rig.core.set_ocoecModeOn(true);
    rig.core.dd().i90().set_getAfterConnect(true);
    ASSERT_TRUE(rig.core.add_Read_255_ErrCode(QStringLiteral("ServPasw"), 0, ptString, {}, {}, false));
    expectAnswer("0\t4711\t", "0\t****\t", QStringLiteral("4711"));
    EXPECT_EQ(simulator.requests().front().cmd, 90);
    EXPECT_FALSE(rig.core.activeLink()->Active());
}

INSTANTIATE_TEST_SUITE_P(BothFormats, SecretAnswers, testing::Values(protocol_Type1, protocol_Type2),
                         [](const testing::TestParamInfo<TPacketFormat>& info) {
                             return info.param == protocol_Type2 ? "Type2" : "Type1";
                         });

namespace {

struct Output {
    const char* name;
    TDelimiterPositionStyle side;
    TDelimiterType type;
    const char* delimiter;
    int position;
    int length;
    TParamCase list = outputParam;
};

} // namespace

// Every way an answer is parsed, over format 1: the secret is hidden where the parsing
// takes it from, or the whole span it is cut from when that place depends on the text.
TEST(SecretAnswerParsings, EachParsingHidesWhereItTakesTheSecretFrom)
{
    sim::FiscalSimulator simulator;
    CoreRig rig;
    ASSERT_TRUE(simulator.startTcp());
    ASSERT_TRUE(rig.connect(simulator, Link::tcp));
    rig.core.set_firstCommand(false);
    TSniffer& monitor = rig.core.activeLink()->Sniffer();
    monitor.set_Active(true);
    const Output status{"Status", AfterParameter, Character, ",", 1, 1};
    const Output password{"Password", AfterParameter, Character, ",", 1, 1};
    struct Case {
        const char* title;
        TParsingCaseType parsing;
        std::vector<Output> outputs;
        QByteArray answer;
        QByteArray shown;
        QString password;
    };
    const Case cases[] = {
        {"by fields",
         pct_StandartDelimiters,
         {status, password, {"Rest", AfterParameter, Character, ",", 1, 1}},
         "P,1234,1",
         "P,****,1",
         "1234"},
        {"status and the rest", pct_BGKLEN_02, {status, password}, "P,12,34", "P,*****", "12,34"},
        {"three fields",
         pct_BGKLEN_03,
         {status, password, {"Rest", AfterParameter, Character, ",", 1, 1}},
         "P,12,34",
         "P,*****",
         "12"},
        {"a status character before the secret",
         pct_StandartDelimiters,
         {{"Status", AfterParameter, Character, "", 1, 1, pedalOutput_FirstSymbol},
          {"Password", AfterParameter, Character, ",", 1, 1, pedalOutput_RestData},
          {"Rest", AfterParameter, Character, ",", 1, 1}},
         "P1234,9",
         "P****,9",
         "1234"},
        {"unparsed", pct_WithoutParsing, {password, status}, "P,12", "****", "P,12"},
        {"by positions",
         pct_StandartDelimiters,
         {{"Status", BeforeParameter, Position, "", 1, 1},
          {"Password", BeforeParameter, Position, "", 3, 4},
          {"Rest", BeforeParameter, Position, "", 8, 1}},
         "P,1234,9",
         "P,****,9",
         "1234"},
        {"a text delimiter beside positions",
         pct_StandartDelimiters,
         {{"Status", AfterParameter, Position, "", 1, 1}, {"Password", AfterParameter, SomeText, ";;", 1, 2}},
         "P12;;",
         "*****",
         "12"},
    };
    int variant = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        ASSERT_TRUE(rig.core.add_DDCommand(60, ++variant, 0));
        TCommandsItem* c = rig.core.dd().cmds().last();
        c->ParsingCase = k.parsing;
        int passwordAt = -1;
        for (const Output& o : k.outputs) {
            if (QLatin1String(o.name) == QLatin1String("Password"))
                passwordAt = c->oParamsCount();
            ASSERT_TRUE(rig.core.add_DDParam(c, o.list, {}, QString::fromLatin1(o.name), ptString, {}, {}, 0, 255, {},
                                             o.side, o.type, QString::fromLatin1(o.delimiter), o.position, o.length,
                                             0));
        }
        simulator.setAnswer(60, k.answer);
        ASSERT_TRUE(c->Execute()) << rig.code();
        EXPECT_EQ(c->oParams[passwordAt].Value, k.password);
        EXPECT_EQ(monitor.values.cText.fromDeviceValue, QString::fromLatin1(k.shown));
        EXPECT_EQ(monitor.hexPacket.data.fromDevceValue, hexOf(k.shown));
    }
}
