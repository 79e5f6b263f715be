// The by-name interface and the device helpers, against the simulator with the
// program's own descriptions.
#include "core/TFiscalDevice.h"
#include "support/TErrContainer.h"
#include "tests/shell/ShellRig.h"

using namespace shelltest;

namespace {

class ByName : public DeviceTest { };

} // namespace

TEST_F(ByName, ParametersOfMissingHiddenOrEmptyCommands)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    // A leftover value, there to show that a failed read empties the caller's string instead of
    // leaving old text in it.
    QString value = QStringLiteral("stale");
    struct Case {
        const char* command;
        const char* param;
        bool output;
        int result;
    };
    // The codes tell apart how far the lookup got: -33038 for no usable command, -33040 or -33042
    // for a command with no inputs or no outputs at all, and -33041 for a command that has inputs
    // but not this one. A hidden command answers just like a missing one.
    const Case cases[] = {
        {"No_Such_Command", "X", false, -33038},     {"RAM_Reset", "X", false, -33038}, // hidden
        {"Show_DateTime", "X", false, -33040}, // no inputs
        {"Show_DateTime", "X", true, -33042}, // no outputs
        {"Show_Text", "NoSuchParam", false, -33041}, {"Show_Text", "TextData", false, 0},
        {"Get_StatusBytes", "StatusBytes", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const QString command = QString::fromLatin1(c.command);
        const QString param = QString::fromLatin1(c.param);
        const int r = c.output ? dm->get_OutputParam_ByName(command, param, value)
                               : dm->set_InputParam_ByName(command, param, QStringLiteral("abc"));
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(dm->err_Code(), c.result);
        // Only the read takes the string by reference; the write cases pass a fixed text and leave
        // it alone.
        if (c.output && r != 0) {
            EXPECT_TRUE(value.isEmpty());
        }
    }
}

TEST_F(ByName, ExecuteSendsTheCommandAndAMissingOneKeepsItsOwnCode)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    // The value is stored with the command and goes out only on execution, which takes nothing but
    // the name.
    ASSERT_EQ(dm->set_InputParam_ByName("Show_Text", "TextData", "Hello"), 0);
    EXPECT_EQ(dm->execute_Command_ByName("Show_Text"), 0);
    EXPECT_EQ(lastData(100), QByteArray("Hello"));

    // The container agrees with the result, not with the lookup's -10526.
    for (const char* name : {"No_Such_Command", "RAM_Reset"}) {
        SCOPED_TRACE(name);
        // The Show_Text request above was counted, so the count must start again for the zero
        // below to prove that nothing was sent.
        simulator.clearRequests();
        EXPECT_EQ(dm->execute_Command_ByName(QString::fromLatin1(name)), -33038);
        EXPECT_EQ(dm->err_Code(), -33038);
        EXPECT_EQ(simulator.requestCount(), 0u);
    }
}

TEST_F(ByName, LogicalErrorOfTheFirstField)
{
    connectTo("KB-32X", sim::PacketFormat::Type2, dm_KB32X);
    struct Case {
        const char* answer;
        int cmd;
        bool error;
        int code;
    };
    // The first field is read as an integer: leading blanks are accepted, so " -7" gives -7, but a
    // trailing blank or letters give -1. Command 90 is exempt, since the same "abc" is no error
    // there.
    const Case cases[] = {
        {"-111\t", 74, true, -111},
        {"0\t", 74, false, 0},
        {"abc\t", 74, true, -1},
        {"abc\t", 90, false, 0},
        {"0 \t", 74, true, -1}, // a trailing blank: no integer, as for every field
        {" -7\t", 74, true, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        simulator.setAnswer(uint16_t(c.cmd), c.answer);
        QString out;
        // This has to run before has_LogicalError, which judges the fields left in the core by the
        // last answer and sends nothing itself.
        dm->fCore().customCommand(uint16_t(c.cmd), c.cmd == 90 ? QStringLiteral("1\t") : QString(), out);
        EXPECT_EQ(dm->has_LogicalError(c.cmd), c.error);
        EXPECT_EQ(dm->err_Code(), c.code);
    }
    // No fields at all is an error of its own, -10524, distinct from the -1 for a field that is
    // not a number.
    dm->fCore().answerFieldsList.clear();
    EXPECT_TRUE(dm->has_LogicalError(74));
    EXPECT_EQ(dm->err_Code(), -10524);

    simulator.setAnswer(74, "-111\t");
    QString out;
    // Starts at a value that neither outcome produces, so the check on it proves that the call
    // wrote the code.
    int current = 1;
    EXPECT_FALSE(dm->tryTo_ExecuteCustomCommand(74, QString(), out, current));
    EXPECT_EQ(current, -111);
}

TEST_F(ByName, CommaFramedAnswersHaveNoLogicalError)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    // The same leading -111 counts as an error in the tab-framed format. Here it is plain data, so
    // the call succeeds and the code becomes 0.
    simulator.setAnswer(74, "-111,5");
    QString out;
    int current = 1;
    EXPECT_TRUE(dm->tryTo_ExecuteCustomCommand(74, QString(), out, current));
    EXPECT_EQ(current, 0);
    EXPECT_FALSE(dm->has_LogicalError(74));
    EXPECT_EQ(dm->err_Code(), 0);
}

TEST_F(ByName, IdentificationFields)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    ASSERT_EQ(dm->get_90Values(), 0);
    EXPECT_EQ(dm->fValuesOf90.deviceName, QStringLiteral("KC-49"));
    EXPECT_EQ(dm->fValuesOf90.serialNumber, QStringLiteral("KL000001"));
    EXPECT_EQ(dm->fValuesOf90.fiscalMemoryNumber, QStringLiteral("50000001"));
    // One reading fills both structures, so the name and serial number must agree between them.
    EXPECT_EQ(dm->f_ValuesOf90Sharp.NNNNNN, QStringLiteral("KC-49"));
    EXPECT_EQ(dm->f_ValuesOf90Sharp.SN, QStringLiteral("KL000001"));
    EXPECT_EQ(lastData(90), QByteArray("1"));
    // Reading the identification adds the blank to the delimiters of a comma-framed device; the
    // tab-framed test below expects no such addition.
    EXPECT_TRUE(dm->fCore().delimitersList.contains(" "));
    dm->settings().Connected.toDevice = false;
    dm->bindAndInit(); // the next binding takes the blank out again
    EXPECT_EQ(dm->fCore().delimitersList, QStringList{","});
}

TEST_F(ByName, IdentificationFieldsOfTheTabFramedFormat)
{
    connectTo("KB-32X", sim::PacketFormat::Type2, dm_KB32X);
    ASSERT_EQ(dm->get_90Values(), 0);
    EXPECT_EQ(lastData(90), QByteArray("1\t"));
    EXPECT_EQ(dm->fValuesOf90.deviceName, QStringLiteral("KB-32X"));
    EXPECT_EQ(dm->fValuesOf90.fiscalMemoryNumber, QStringLiteral("50000001"));
    EXPECT_FALSE(dm->fCore().delimitersList.contains(" "));
    EXPECT_FALSE(dm->get_SharpValue().isEmpty());
}

TEST_F(ByName, ServiceFirmwareAnswers)
{
    // The return type is spelled out because the lambda returns both a QByteArray and
    // std::nullopt, which could not be deduced to one type. The data is compared whole, so the
    // query with a tab and the one without are separate cases.
    simulator.setHandler([](uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 90 && data == "?")
            return QByteArray("P,SERVICE");
        if (cmd == 90 && data == "?\t")
            return QByteArray("0\tSERVICE\t");
        return std::nullopt;
    });
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    EXPECT_FALSE(dm->check_ForServiceFW()); // a current fiscal printer is not asked
    // The zero shows that the answer came from the model alone, and it also relies on connectTo
    // leaving no request counted.
    EXPECT_EQ(simulator.requestCount(), 0u);

    connectTo("KA-13", sim::PacketFormat::Type1, dm_KA13);
    EXPECT_TRUE(dm->check_ForServiceFW());
    EXPECT_EQ(lastData(90), QByteArray("?"));

    connectTo("KB-32X", sim::PacketFormat::Type2, dm_KB32X);
    EXPECT_TRUE(dm->check_ForServiceFW());
    EXPECT_EQ(lastData(90), QByteArray("?\t"));
}

TEST_F(ByName, OperatorDefaultsComeFromTheSettings)
{
    auto module = makeDm();
    struct Case {
        TDEVICE_MODEL model;
        bool result;
        const char* password;
    };
    // The password goes from 8461 to 1 and back to 8461, so each call must replace what the
    // previous model left.
    const Case cases[] = {{dm_KC45, true, "8461"}, {dm_KA11C, true, "1"}, {dm_KD62X, true, "8461"}};
    for (const Case& c : cases) {
        module->settings().Model = c.model;
        EXPECT_EQ(module->init_OperatorValues(), c.result);
        EXPECT_EQ(module->fOperator_Password, QString::fromLatin1(c.password));
        EXPECT_EQ(module->fOperator_Code, 1);
        EXPECT_EQ(module->fTill_Number, 1);
    }
    // A password in the settings takes precedence over the model's own default, 8461 for this
    // model.
    module->settings().OperatorDefaults.Password = QStringLiteral("2468");
    module->settings().Model = dm_KC45;
    module->init_OperatorValues();
    EXPECT_EQ(module->fOperator_Password, QStringLiteral("2468"));

    // An odd value set beforehand shows that an unknown model fails without touching the operator
    // fields.
    module->fOperator_Code = 7;
    module->settings().Model = dm_UNKNOWN;
    EXPECT_FALSE(module->init_OperatorValues());
    EXPECT_EQ(module->fOperator_Code, 7);
}

TEST(DeviceHelpers, NumbersOfEditsAndWords)
{
    struct Range {
        const char* text;
        bool ok;
        int value;
    };
    // Numbers outside 1 to 9 are clamped and still count as success: 15 becomes 9 and 0 becomes 1.
    // Text that is no number fails and leaves the -7 in place.
    for (const Range& c : {Range{"15", true, 9}, Range{"0", true, 1}, Range{"5", true, 5}, Range{"abc", false, -7},
                           Range{"", false, -7}}) {
        int value = -7;
        EXPECT_EQ(Tdm::check_DefItemsRange(QString::fromLatin1(c.text), 1, 9, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    struct Word {
        const char* text;
        bool ok;
        uint16_t value;
    };
    // Values wrap to 16 bits instead of failing: 65537 - 65536 = 1, and -1 becomes 65535. Unlike
    // the range check above, a failure overwrites the output, turning 99 into 0.
    for (const Word& c : {Word{"65537", true, 1}, Word{"65535", true, 65535}, Word{"-1", true, 65535},
                          Word{"12a", false, 0}, Word{"", false, 0}}) {
        uint16_t w = 99;
        EXPECT_EQ(Tdm::TryStrToWord(QString::fromLatin1(c.text), w), c.ok) << c.text;
        EXPECT_EQ(w, c.value) << c.text;
    }
}
