// Device variables of command 255 that hold passwords and PIN codes: their values
// are secrets like any password parameter.
#include "tests/core/CoreRig.h"

#include "core/links/TSniffer.h"

#include <gtest/gtest.h>

namespace {

const QString kTab = QStringLiteral("\t");

// A write in the form the series command library builds it: the variable's name as
// the preset of the first input, then its index and its value, a TAB after each.
bool addLibraryWrite(TFiscalDevice& core, int variant, const QString& variable, const QString& value)
{
    if (!core.add_DDCommand(255, variant, 0, QStringLiteral("config"), QStringLiteral("Set_") + variable, true))
        return false;
    TCommandsItem* c = core.dd().cmds().last();
    return core.add_DDParam(c, inputParam, variable, QStringLiteral("VariableName"), ptString, {}, {}, 1,
                            uint16_t(variable.size()), {Presence, MinLength}, AfterParameter, Character, kTab, 1, 1,
                            0) &&
        core.add_DDParam(c, inputParam, QStringLiteral("0"), QStringLiteral("Index"), ptInteger, QStringLiteral("0"),
                         QStringLiteral("2147483647"), 1, 11, {ParamType, UpperLimit, LowLimit}, AfterParameter,
                         Character, kTab, 1, 1, 0) &&
        core.add_DDParam(c, inputParam, value, QStringLiteral("Value"), ptString, {}, {}, 0, 8, {MaxLength},
                         AfterParameter, Character, kTab, 1, 1, 0) &&
        core.add_DDParam(c, outputParam, {}, QStringLiteral("ErrorCode"), ptInteger, QStringLiteral("-2147483648"),
                         QStringLiteral("2147483647"), 1, 11, {Presence, ParamType}, AfterParameter, Character, kTab, 1,
                         1, 0);
}

// Names of the secret parameters of a command, inputs then outputs.
QStringList secretNames(const TCommandsItem& c)
{
    QStringList names;
    for (const TIOParameters* list : {&c.iParams, &c.oParams}) {
        for (const TIOItem& item : *list) {
            if (item.Properties.Secret)
                names << item.Name;
        }
    }
    return names;
}

} // namespace

TEST(SecretVariables, TheValueOfASecretVariableIsMarked)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    struct Case {
        const char* title;
        bool (*build)(TFiscalDevice&);
        QStringList secrets;
    };
    const Case cases[] = {
        {"write of the service password",
         [](TFiscalDevice& c) {
             return c.add_Write_255(QStringLiteral("ServPasw"), 0, {}, ptString, {}, {}, 0, 8, {MaxLength});
         },
         {"Value"}},
        {"write with a status answer",
         [](TFiscalDevice& c) {
             return c.add_Write_255_ErrStatus(QStringLiteral("SimPin"), 0, {}, ptString, {}, {}, 0, 16, {});
         },
         {"Value"}},
        {"named write",
         [](TFiscalDevice& c) {
             return c.add_Write_255_ErrCode_ex01(true, QStringLiteral("config"), QStringLiteral("BthPinCode"), 0, {},
                                                 ptString, {}, {}, 4, 4, {});
         },
         {"Value"}},
        {"read of an operator password",
         [](TFiscalDevice& c) {
             return c.add_Read_255_ErrCode(QStringLiteral("OperPasw"), 3, ptString, {}, {}, false);
         },
         {"Value", "VarValue"}},
        {"named read",
         [](TFiscalDevice& c) {
             return c.add_Read_255_ErrCode_ex01(true, QStringLiteral("info"), QStringLiteral("ServPasw"), 0, ptString,
                                                {}, {});
         },
         {"output_Value"}},
        {"library write",
         [](TFiscalDevice& c) { return addLibraryWrite(c, 73, QStringLiteral("ServPasw"), {}); },
         {"Value"}},
        {"a variable that is no secret",
         [](TFiscalDevice& c) {
             return c.add_Write_255(QStringLiteral("FpComBaudRate"), 0, {}, ptInteger, {}, {}, 1, 1, {});
         },
         {}},
        {"a value input of another command",
         [](TFiscalDevice& c) {
             return c.add_DDCommand(43, 0, 0) &&
                 c.add_DDP_FirstR(c.dd().cmds().last(), inputParam, QStringLiteral("ServPasw"), QStringLiteral("Item"),
                                  ptString, {}, {}, 1, 8, {}, Character, {}, 1, 1, 0) &&
                 c.add_DDP_NextR(c.dd().cmds().last(), inputParam, {}, QStringLiteral("Value"), ptString, {}, {}, 1, 8,
                                 {}, Character, QStringLiteral(","), 1, 1, 0);
         },
         {}},
    };
    for (const Case& k : cases) {
        core.clear_DDCommands();
        ASSERT_TRUE(k.build(core)) << k.title;
        EXPECT_EQ(secretNames(*core.dd().cmds().last()), k.secrets) << k.title;
    }
}

TEST(SecretVariables, AWrittenPasswordIsMaskedInTheTrafficButSentAsItIs)
{
    sim::FiscalSimulator simulator;
    CoreRig rig;
    TFiscalDevice& core = rig.core;
    rig.setFormat(protocol_Type2);
    simulator.setFormat(sim::PacketFormat::Type2);
    ASSERT_TRUE(simulator.startTcp());
    ASSERT_TRUE(rig.connect(simulator, Link::tcp));
    core.set_firstCommand(false);
    TSniffer& monitor = core.activeLink()->Sniffer();
    monitor.set_Active(true);
    simulator.setAnswer(255, "0\t");

    // The library's write of the service password, and a write whose variable the
    // caller names before the command runs.
    ASSERT_TRUE(addLibraryWrite(core, 73, QStringLiteral("ServPasw"), QStringLiteral("4711")));
    ASSERT_TRUE(addLibraryWrite(core, 1, QStringLiteral("AutoPaperCutting"), QStringLiteral("4711")));
    core.dd().cmds().last()->iParams[0].Value = QStringLiteral("SimPin");
    const struct {
        int position;
        QByteArray sent;
    } cases[] = {{0, "ServPasw\t0\t4711\t"}, {1, "SimPin\t0\t4711\t"}};
    for (const auto& k : cases) {
        ASSERT_TRUE(core.dd().cmds().GetItem(k.position)->Execute()) << k.position;
        ASSERT_FALSE(simulator.requests().empty());
        EXPECT_EQ(simulator.requests().back().data, k.sent);
        const QString text = monitor.values.cText.toDeviceValue;
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(k.sent.left(k.sent.indexOf('\t') + 3)))) << k.position;
        EXPECT_FALSE(text.contains(QStringLiteral("4711"))) << k.position;
        for (const QString& hex : {monitor.values.cHEX.toDeviceValue, monitor.hexPacket.data.toDeviceValue}) {
            EXPECT_FALSE(hex.contains(QStringLiteral("34 37 31 31"), Qt::CaseInsensitive)) << k.position;
            EXPECT_FALSE(hex.contains(QStringLiteral("34373131"), Qt::CaseInsensitive)) << k.position;
        }
    }
}
