// Commands of a description driven by name over a real link to the simulator.
#include "tests/core/CoreRig.h"

#include "core/links/TConnector.h"
#include "core/links/TSniffer.h"
#include "core/model/TDescriptionLoader.h"

#include <gtest/gtest.h>

namespace {

using sim::FiscalSimulator;

// Each test loads a command description into the core, gives the simulator the answer for that
// command code, and runs the command by name or directly through its item. The input parameters'
// presets make up the request; the answer is cut into the item's oParams, which values() reads
// back. The item, the core's code and the recorded requests together show the outcome.
class Execute : public ::testing::Test {
protected:
    FiscalSimulator simulator;
    CoreRig rig;
    TFiscalDevice& core = rig.core;

    void start(TPacketFormat format)
    {
        // Both ends get the same format before the link opens. The ASSERT lines need a void
        // function, and a failure there leaves start() but not the test.
        core.dd().LowLevel().set_ProtocolType(format);
        simulator.setFormat(simFormat(format));
        ASSERT_TRUE(simulator.startTcp());
        ASSERT_TRUE(rig.connect(simulator, Link::tcp));
    }

    TCommandsItem& load(const TCommandRow& row)
    {
        // EXPECT and not ASSERT, since this function returns a value. The command just loaded is
        // the last in the core's list; the reference points into that list and the caller owns
        // nothing.
        EXPECT_TRUE(TDescriptionLoader(core).load_Command(row));
        return *core.dd().cmds().last();
    }

    QStringList values(const TCommandsItem& c) const
    {
        // Output parameters only, in the order of the description: a command with one input and
        // two outputs gives two values.
        QStringList v;
        for (const TIOItem& item : c.oParams)
            v << item.Value;
        return v;
    }
};

TParamRow nextOut(QStringView name)
{
    // Accepts any text up to 255 characters and asks for no checks, so a test using it sees the
    // parsing alone.
    return out(name, ptString, 0, 255, {}).with(next());
}
TParamRow firstOut(QStringView name)
{
    return out(name, ptString, 0, 255, {}).with(first());
}

} // namespace

TEST_F(Execute, StandardAnswerFillsOutputsByField)
{
    start(protocol_Type1);
    TCommandsItem& c = load({.code = 64,
                             .group = u"info",
                             .name = u"Get_Last",
                             .params = {firstOut(u"A"), nextOut(u"B"), nextOut(u"C"), nextOut(u"D")}});
    simulator.setAnswer(64, "1,2,3");
    // Found by the bare name here; other tests use group and name joined, as in "t_Rates".
    ASSERT_TRUE(core.findAndExecute(QStringLiteral("Get_Last")));
    EXPECT_EQ(rig.code(), 0);
    // Three fields for four outputs: the one left over is empty, and that is no error.
    EXPECT_EQ(values(c), (QStringList{"1", "2", "3", ""}));
    EXPECT_EQ(c.oString, QStringLiteral("1,2,3"));
}

TEST_F(Execute, ParsingCasesOfTheAnswer)
{
    start(protocol_Type1);
    struct Case {
        const char* title;
        TParsingCaseType parsing;
        // An initializer_list does not own its rows. They live as long as `cases` because that
        // array is brace-initialised in place; a Case copied to somewhere longer-lived would point
        // at rows that are gone.
        std::initializer_list<TParamRow> outputs;
        QByteArray answer;
        QStringList expected;
        bool result;
        int code;
    };
    // Takes the first character, "P" of "P,12,34". The comma behind it then leads to the next
    // output, so position and delimiter can be mixed in one command.
    const TParamRow posOut =
        out(u"St", ptString, 1, 1, {}).with({TParamAdder::DDParam, AfterParameter, Position, {}, 1, 1});
    // The pedal outputs split the first field: "PA,12,3.40" gives "P", then "A", then the fields.
    // The two-field parsing cuts at the first comma and leaves "ab,cd" whole, the three-field one
    // cuts again at the second. An answer that breaks the layout gives -33028 but keeps the
    // leading "P": in "PX" no comma follows it, and in "P,ab" the second comma is missing, so "ab"
    // is not handed out either. A lone "P" is valid for three fields.
    const Case cases[] = {
        {"pedal outputs",
         pct_StandartDelimiters,
         {{.list = pedalOutput_FirstSymbol, .name = u"ErrorCode", .sep = first()},
          {.list = pedalOutput_RestData, .name = u"Rest", .sep = first()},
          nextOut(u"X"),
          nextOut(u"Y")},
         "PA,12,3.40",
         {"P", "A", "12", "3.40"},
         true,
         0},
        {"first output by position",
         pct_StandartDelimiters,
         {posOut, nextOut(u"A"), nextOut(u"B")},
         "P,12,34",
         {"P", "12", "34"},
         true,
         0},
        {"without parsing", pct_WithoutParsing, {firstOut(u"All"), nextOut(u"None")}, "A,B", {"A,B", ""}, true, 0},
        {"two fields", pct_BGKLEN_02, {firstOut(u"S"), nextOut(u"Rest")}, "P,ab,cd", {"P", "ab,cd"}, true, 0},
        {"two fields, not the protocol's",
         pct_BGKLEN_02,
         {firstOut(u"S"), nextOut(u"Rest")},
         "PX",
         {"P", ""},
         false,
         -33028},
        {"three fields",
         pct_BGKLEN_03,
         {firstOut(u"S"), nextOut(u"A"), nextOut(u"B")},
         "P,ab,cd",
         {"P", "ab", "cd"},
         true,
         0},
        {"three fields, one character",
         pct_BGKLEN_03,
         {firstOut(u"S"), nextOut(u"A"), nextOut(u"B")},
         "P",
         {"P", "", ""},
         true,
         0},
        {"three fields, second comma missing",
         pct_BGKLEN_03,
         {firstOut(u"S"), nextOut(u"A"), nextOut(u"B")},
         "P,ab",
         {"P", "", ""},
         false,
         -33028},
        {"three fields, not the protocol's",
         pct_BGKLEN_03,
         {firstOut(u"S"), nextOut(u"A"), nextOut(u"B")},
         "PX",
         {"P", "", ""},
         false,
         -33028},
    };
    int code = 60;
    for (const Case& k : cases) {
        // All cases share one name, so the item is run through its reference and not searched for
        // by name. A code of its own ties each case to its answer.
        TCommandsItem& c =
            load({.code = code, .group = u"t", .name = u"Case", .parsing = k.parsing, .params = k.outputs});
        simulator.setAnswer(std::uint16_t(code), k.answer);
        EXPECT_EQ(c.Execute(), k.result) << k.title;
        EXPECT_EQ(rig.code(), k.code) << k.title;
        EXPECT_EQ(values(c), k.expected) << k.title;
        ++code;
    }
}

TEST_F(Execute, ParsingByPositionAndText)
{
    start(protocol_Type1);
    const TCommandsItem& c = load(
        {.code = 50,
         .group = u"t",
         .name = u"Rates",
         .params = {out(u"D", ptString, 0, 9, {}).with({TParamAdder::DDParam, BeforeParameter, Position, {}, 1, 2}),
                    out(u"E", ptString, 0, 9, {}).with({TParamAdder::DDParam, AfterParameter, SomeText, u"::", 1, 2}),
                    out(u"F", ptString, 0, 9, {}).with({TParamAdder::DDParam, AfterParameter, Character, u";"}),
                    out(u"G", ptString, 0, 9, {}).with(before(u";"))}});
    // "D" takes the two characters "01" by position and "E" goes on right behind them up to "::",
    // giving "ab". "F" ends at the semicolon and "G" begins after it: the same character closes
    // one output and opens the other.
    simulator.setAnswer(50, "01ab::cd;ef");
    ASSERT_TRUE(core.findAndExecute(QStringLiteral("t_Rates")));
    EXPECT_EQ(values(c), (QStringList{"01", "ab", "cd", "ef"}));
}

// Whatever the device answers, parsing ends with outputs cut from the answer.
TEST_F(Execute, ArbitraryAnswersNeverBreakParsing)
{
    start(protocol_Type1);
    core.set_firstCommand(false);
    const TSeparatorRow pos1{TParamAdder::DDParam, AfterParameter, Position, {}, 3, 2};
    const TSeparatorRow text{TParamAdder::DDParam, BeforeParameter, SomeText, u"::", 1, 2};
    const TCommandRow layouts[] = {
        {.code = 110,
         .group = u"f",
         .name = u"Pos",
         .params = {firstOut(u"A").with(pos1), nextOut(u"B"), nextOut(u"C")}},
        {.code = 111,
         .group = u"f",
         .name = u"Text",
         .params = {firstOut(u"A").with(text), firstOut(u"B").with(text).with(pos1)}},
        {.code = 112,
         .group = u"f",
         .name = u"Pedal",
         .params = {{.list = pedalOutput_FirstSymbol, .name = u"S"}, nextOut(u"B")}},
        {.code = 113,
         .group = u"f",
         .name = u"Klen",
         .parsing = pct_BGKLEN_03,
         .params = {firstOut(u"A"), nextOut(u"B"), nextOut(u"C")}},
    };
    // Made of delimiters, a status letter and a few plain characters, so short random answers
    // often hit the separators of the layouts.
    const char alphabet[] = ",;:P\tA1 ";
    // A fixed seed gives the same answers on every run, so a failure can be repeated. The unsigned
    // product wraps by definition, and the upper bits are used because the low bits of such a
    // generator repeat quickly.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (const TCommandRow& layout : layouts) {
        TCommandsItem& c = load(layout);
        for (int round = 0; round < 25; ++round) {
            QByteArray answer;
            // Up to 23 characters, and the empty answer is among the possible ones. The size less
            // one leaves out the closing zero of the array.
            for (unsigned n = next() % 24; n > 0; --n)
                answer += alphabet[next() % (sizeof alphabet - 1)];
            simulator.setAnswer(std::uint16_t(layout.code), answer);
            // The result is ignored, as a random answer may rightly be refused. What must hold
            // either way is that no output is longer than the answer and that the delimiters are
            // back to the default.
            c.Execute();
            for (const TIOItem& item : c.oParams)
                EXPECT_LE(item.Value.size(), answer.size()) << answer.constData();
            EXPECT_EQ(core.delimitersList, QStringList{QStringLiteral(",")});
        }
    }
}

TEST_F(Execute, DelimitersAreTheDefaultOnesAfterEveryExecute)
{
    for (TPacketFormat format : {protocol_Type1, protocol_Type2}) {
        // The second pass starts the simulator anew in the other format, so the one from the first
        // pass has to be stopped.
        simulator.stop();
        SCOPED_TRACE(format);
        start(format);
        // Removes the command of the first pass, so that the name below has one match.
        core.clear_DDCommands();
        load({.code = 70,
              .group = u"t",
              .name = u"Semi",
              .params = {out(u"A", ptString, 0, 9, {}).with(after(u";")),
                         out(u"B", ptString, 0, 9, {}).with(after(u"|"))}});
        // Wrong on purpose: a single default delimiter afterwards proves that the list was set
        // again and not just left alone.
        core.delimitersList = QStringList{QStringLiteral("x"), QStringLiteral("y")};
        core.findAndExecute(QStringLiteral("t_Semi"));
        EXPECT_EQ(core.delimitersList,
                  QStringList{format == protocol_Type2 ? QStringLiteral("\t") : QStringLiteral(",")});
        core.findAndExecute(QStringLiteral("none"));
        EXPECT_EQ(core.delimitersList.size(), 1);
    }
}

TEST_F(Execute, RefusalOfASecondFormatDeviceLandsInTheFirstOutput)
{
    start(protocol_Type2);
    const TCommandsItem& c =
        load({.code = 48,
              .group = u"receipt",
              .name = u"Fiscal_Open",
              .params = {in(u"OpCode", ptInteger, 1, 2, chk("PT")).preset(u"1"),
                         out(u"ErrorCode", ptInteger, 1, 11, chk("PT")), out(u"Slip", ptInteger, 1, 11, {})}});
    simulator.setAnswer(48, "-111008\t");
    // True although the device refused: the exchange and the parsing worked, and the refusal shows
    // in the code and the first output. A caller that looks at the result alone would miss it.
    EXPECT_TRUE(core.findAndExecute(QStringLiteral("Fiscal_Open")));
    EXPECT_EQ(rig.code(), -111008);
    EXPECT_EQ(values(c), (QStringList{"-111008", ""}));
    ASSERT_FALSE(simulator.requests().empty());
    // In this format a tab follows each parameter, the last one too.
    EXPECT_EQ(simulator.requests().back().data, QByteArray("1\t"));
}

TEST_F(Execute, OutputCheckOfAnEmptyInteger)
{
    start(protocol_Type1);
    struct Case {
        TCheckOptions checks;
        bool result;
        int code;
    };
    // The answer "P" has no second field, so the integer "N" stays empty. That fails as a type
    // (-10510) or as a missing value (-10524), and passes when no check is asked for, even with
    // CheckOutput on.
    const Case cases[] = {{{ParamType}, false, -10510}, {{}, true, 0}, {{Presence}, false, -10524}};
    int code = 80;
    for (const Case& k : cases) {
        TCommandsItem& c = load({.code = code,
                                 .group = u"t",
                                 .name = u"Out",
                                 .params = {firstOut(u"A"), out(u"N", ptInteger, 1, 5, k.checks).with(next())}});
        c.CheckOutput = true;
        simulator.setAnswer(std::uint16_t(code), "P");
        EXPECT_EQ(c.Execute(), k.result) << int(k.checks.toByte());
        EXPECT_EQ(rig.code(), k.code) << int(k.checks.toByte());
        ++code;
    }
}

TEST_F(Execute, OutputCheckOfACommandWithoutOutputsFails)
{
    start(protocol_Type1);
    TCommandsItem& c = load({.code = 86, .group = u"t", .name = u"NoOutputs"});
    // With nothing to check, the check itself fails: -33015, although the device has answered.
    c.CheckOutput = true;
    simulator.setAnswer(86, "P");
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(rig.code(), -33015);
}

TEST_F(Execute, AFailedInputCheckSendsNothing)
{
    start(protocol_Type1);
    load({.code = 61,
          .group = u"t",
          .name = u"Date",
          .params = {in(u"Day", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"31").preset(u"32")}});
    simulator.clearRequests();
    // 32 is above the upper limit of 31. The inputs are checked before any exchange, so not even
    // the introductory command 74 goes out.
    EXPECT_FALSE(core.findAndExecute(QStringLiteral("t_Date")));
    EXPECT_EQ(rig.code(), -10511);
    EXPECT_EQ(simulator.requestCount(), 0u);
}

TEST_F(Execute, SecretsAreMaskedInTheTrafficButSentAsTheyAre)
{
    start(protocol_Type1);
    core.set_firstCommand(false);
    TSniffer& sniffer = core.activeLink()->Sniffer();
    sniffer.set_Active(true);
    QStringList texts;
    QStringList hexData;
    core.OnSendCommand = [&](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString& data,
                             const QString&, const QString& text, const QString&, const QString&) {
        texts << text;
        hexData << data;
    };
    // Nothing here calls mask_InTraffic: running the described command hides its password by
    // itself. The operator number before it stays readable.
    load({.code = 101,
          .group = u"config",
          .name = u"Set_Operator",
          .params = {in(u"Op", ptInteger, 1, 2, chk("PT")).with(first()).preset(u"3"),
                     in(u"OpPwd", ptString, 1, 8, chk("PXN")).with(next()).preset(u"4711")}});
    ASSERT_TRUE(core.findAndExecute(QStringLiteral("Set_Operator")));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_FALSE(texts[0].contains(QStringLiteral("4711")));
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("3,")));
    EXPECT_FALSE(hexData[0].contains(QStringLiteral("34 37 31 31"), Qt::CaseInsensitive));
    EXPECT_FALSE(hexData[0].contains(QStringLiteral("34373131"), Qt::CaseInsensitive));
    ASSERT_FALSE(simulator.requests().empty());
    EXPECT_EQ(simulator.requests().back().data, QByteArray("3,4711"));

    // A raw command typed by hand is shown as typed.
    QString output;
    ASSERT_TRUE(core.customCommand(101, QStringLiteral("3,4711"), output));
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("4711")));
}

TEST_F(Execute, SecretsAreMaskedAlsoAfterTheirSpecialSymbols)
{
    start(protocol_Type1);
    core.set_firstCommand(false);
    core.activeLink()->Sniffer().set_Active(true);
    QString text;
    core.OnSendCommand = [&](TFiscalDevice*, bool, qint64, const QString&, const QString&, const QString&,
                             const QString&, const QString& value, const QString&, const QString&) { text = value; };
    load({.code = 102,
          .group = u"config",
          .name = u"Set_Pin",
          .params = {in(u"SimPin", ptString, 1, 9, {}).with(first()).preset(u"Q[LF]Z")}});
    // The preset's [LF] becomes a real line feed on its way out. The mask has to fit the converted
    // text, because "Q[LF]Z" as typed no longer occurs in the frame.
    ASSERT_TRUE(core.findAndExecute(QStringLiteral("Set_Pin")));
    EXPECT_EQ(simulator.requests().back().data, QByteArray("Q\nZ"));
    EXPECT_FALSE(text.contains(QStringLiteral("Q\nZ")));
    // Shows that the event fired at all; without it the check above would pass on an empty text.
    EXPECT_FALSE(text.isEmpty());
}

TEST_F(Execute, IdentificationOfTheFirstFormat)
{
    start(protocol_Type1);
    core.set_ocoecModeOn(false);
    TI90& i90 = core.dd().i90();
    ASSERT_TRUE(i90.getFromDevice());
    // A default-constructed identification holds the values the simulator answers with, so the
    // expected texts are not written out twice.
    const sim::SimIdentification id;
    EXPECT_EQ(i90.DeviceName(), QStringLiteral("KC-49"));
    EXPECT_EQ(i90.FirmwareRevision(), QString::fromLatin1(id.firmwareRevision));
    EXPECT_EQ(i90.FirmwareDate(), QString::fromLatin1(id.firmwareDate));
    EXPECT_EQ(i90.FirmwareTime(), QString::fromLatin1(id.firmwareTime));
    EXPECT_EQ(i90.CheckSum(), QString::fromLatin1(id.checkSum));
    EXPECT_EQ(i90.SoftwareSwitches(), QString::fromLatin1(id.softwareSwitches));
    EXPECT_EQ(i90.SerialNumber(), QString::fromLatin1(id.serialNumber));
    EXPECT_EQ(i90.FiscalMemoryNumber(), QString::fromLatin1(id.fiscalMemoryNumber));
    EXPECT_EQ(i90.shDTP(), QString::fromLatin1(id.DTP));
    EXPECT_EQ(i90.shNNNNNN(), QStringLiteral("KC-49"));
    EXPECT_EQ(i90.shBLV(), QString::fromLatin1(id.BLV));
    EXPECT_EQ(core.delimitersList, QStringList{QStringLiteral(",")});
    const auto requests = simulator.requests();
    ASSERT_GE(requests.size(), 2u);
    // Counted from the end, since command 74 goes ahead of the reads. The extended read "#" comes
    // first, the plain one without data last.
    EXPECT_EQ(requests[requests.size() - 2].data, QByteArray("#"));
    EXPECT_EQ(requests.back().data, QByteArray());
}

TEST_F(Execute, IdentificationOfTheSecondFormat)
{
    start(protocol_Type2);
    core.set_ocoecModeOn(true);
    TI90& i90 = core.dd().i90();
    ASSERT_TRUE(i90.getFromDevice());
    const sim::SimIdentification id;
    EXPECT_EQ(i90.shNNNNNN(), QStringLiteral("KB-32X"));
    EXPECT_EQ(i90.shCCC(), QString::fromLatin1(id.CCC));
    EXPECT_EQ(i90.shBLV(), QString::fromLatin1(id.BLV));
    EXPECT_EQ(i90.DeviceName(), QStringLiteral("KB-32X"));
    EXPECT_EQ(i90.SerialNumber(), QString::fromLatin1(id.serialNumber));
    EXPECT_EQ(i90.FiscalMemoryNumber(), QString::fromLatin1(id.fiscalMemoryNumber));
    // The reads leave the open-and-close mode as they found it.
    EXPECT_TRUE(core.ocoecModeOn());
    EXPECT_EQ(core.delimitersList, QStringList{QStringLiteral("\t")});
    const auto requests = simulator.requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2].data, QByteArray("#\t"));
    EXPECT_EQ(requests.back().data, QByteArray("\t"));
}

TEST_F(Execute, FirstFormatIdentifiesItselfByThePlainReadAlone)
{
    start(protocol_Type1);
    simulator.setHandler([](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 90)
            return data.startsWith('#') ? QByteArray() : QByteArray("JUSTNAME");
        return std::nullopt;
    });
    TI90& i90 = core.dd().i90();
    // The empty extended answer does not fail the identification in this format. The plain text
    // has no commas, so all of it becomes the device name and the other fields stay empty.
    ASSERT_TRUE(i90.getFromDevice());
    EXPECT_EQ(i90.DeviceName(), QStringLiteral("JUSTNAME"));
    EXPECT_TRUE(i90.FirmwareRevision().isEmpty());
    EXPECT_TRUE(i90.FiscalMemoryNumber().isEmpty());
    EXPECT_TRUE(i90.shDTP().isEmpty());
    EXPECT_TRUE(i90.shNNNNNN().isEmpty());
}

TEST_F(Execute, SecondFormatRefusingTheExtendedReadFailsWithoutThePlainRead)
{
    start(protocol_Type2);
    core.set_firstCommand(false);
    simulator.setAnswer(90, "0\t1\t26\tKB-32X\t01\t"); // ten fields short
    simulator.clearRequests();
    core.set_ocoecModeOn(true);
    core.delimitersList = QStringList{QStringLiteral(";")};
    EXPECT_FALSE(core.dd().i90().getFromDevice());
    EXPECT_TRUE(core.ocoecModeOn());
    EXPECT_EQ(core.delimitersList, QStringList{QStringLiteral("\t")});
    // Fields that did arrive are kept even though the read failed, so a filled name is no sign of
    // success.
    EXPECT_EQ(core.dd().i90().shNNNNNN(), QStringLiteral("KB-32X"));
    EXPECT_TRUE(core.dd().i90().shBLV().isEmpty());
    // Unlike the first format, a failed extended read ends the identification here: no plain read
    // follows.
    EXPECT_EQ(simulator.requestCount(), 1u);
}
