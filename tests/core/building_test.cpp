#include "tests/core/CoreRig.h"

#include "core/model/TCustomCommands.h"
#include "core/opos/TROPOS.h"

#include <gtest/gtest.h>

namespace {

class Building : public ::testing::Test {
protected:
    CoreRig rig;
    TFiscalDevice& core = rig.core;

    TCommandsItem* last() { return core.dd().cmds().last(); }
    int count() { return core.dd().cmds().Count(); }

    bool addInput(TCommandsItem* c, const QString& name)
    {
        return core.add_DDParam(c, inputParam, {}, name, ptString, {}, {}, 1, 255, {}, AfterParameter, Character,
                                QStringLiteral("\t"), 1, 1, 0);
    }
};

} // namespace

TEST_F(Building, NamedFormGivesThreeNames)
{
    struct Case {
        int code;
        const char* group;
        const char* name;
        const char* first;
        const char* second;
        const char* third;
    };
    const Case cases[] = {
        {33, "display", "Clear", "033_display_Clear", "display_Clear", "display_Clear"},
        {200, "info", "Get_Status", "200_info_Get_Status", "info_Get_Status", "Get_Status"},
        {200, "info", "Status", "200_info_Status", "info_Status", "info_Status"},
        {5, "other", "Beep", "05_other_Beep", "other_Beep", "other_Beep"},
        {99, "x", "y", "099_x_y", "x_y", "x_y"},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(core.add_DDCommand(k.code, QString::fromLatin1(k.group), QString::fromLatin1(k.name), false));
        TCommandsItem* c = last();
        EXPECT_EQ(c->HumanName(), QString::fromLatin1(k.first));
        EXPECT_EQ(c->HumanName2(), QString::fromLatin1(k.second));
        EXPECT_EQ(c->HumanName3(), QString::fromLatin1(k.third));
        EXPECT_EQ(c->GroupName, QString::fromLatin1(k.group));
        EXPECT_FALSE(c->VisibleForExport);
        EXPECT_EQ(c->Variant(), 0);
    }
}

TEST_F(Building, PlainFormsNameByNumbers)
{
    ASSERT_TRUE(core.add_DDCommand(43, 4, 2, QStringLiteral("write_PrintLogo")));
    EXPECT_EQ(last()->HumanName(), QStringLiteral("command43Variant4Version2"));
    EXPECT_EQ(last()->HumanName2(), QStringLiteral("write_PrintLogo"));
    EXPECT_TRUE(last()->HumanName3().isEmpty());
    EXPECT_TRUE(last()->CheckInput);
    EXPECT_FALSE(last()->CheckOutput);
    EXPECT_EQ(last()->ParsingCase, pct_StandartDelimiters);
    last()->set_Version(3);
    EXPECT_EQ(last()->HumanName(), QStringLiteral("command43Variant4Version3"));
    EXPECT_EQ(core.find(QStringLiteral("command43Variant4Version3")), last());
    EXPECT_TRUE(TCommandsItem().HumanName().isEmpty());
}

TEST_F(Building, LookupsTakeTheFirstMatchAndReportMisses)
{
    core.add_DDCommand(43, 4, 0, QStringLiteral("write_PrintLogo"));
    TCommandsItem* first = last();
    core.add_DDCommand(43, 5, 0, QStringLiteral("write_PrintLogo"));
    TCommandsItem* second = last();
    core.add_DDCommand(90, QStringLiteral("info"), QStringLiteral("Get_Id"), true);
    core.add_DDCommand(91, QStringLiteral("info"), QStringLiteral("Get_Id"), true);
    core.add_DDCommand(43, 4, 0); // same numbers as the first
    EXPECT_EQ(core.find(QStringLiteral("write_PrintLogo")), first);
    EXPECT_EQ(core.findBy_HumanName_2(QStringLiteral("write_PrintLogo")), first);
    EXPECT_EQ(core.find(43, 5, 0), second);
    EXPECT_EQ(core.find(43, 4, 0), first);
    EXPECT_EQ(core.findBy_HumanName_3(QStringLiteral("Get_Id"))->Value(), 90);
    EXPECT_EQ(core.findBy_HumanName_1(QStringLiteral("091_info_Get_Id"))->Value(), 91);
    EXPECT_EQ(core.findBy_HumanName_1(QStringLiteral("Get_Id")), nullptr);
    EXPECT_EQ(core.find(QStringLiteral("get_id")), nullptr);
    EXPECT_EQ(rig.code(), -10526);
    ASSERT_NE(core.find(QStringLiteral("Get_Id")), nullptr);
    EXPECT_EQ(rig.code(), -10526); // a hit leaves the code
    EXPECT_EQ(core.find(44, 0, 0), nullptr);
    EXPECT_EQ(rig.code(), -10527);
}

TEST_F(Building, FindAndExecuteReportsWhatIsMissing)
{
    EXPECT_FALSE(core.findAndExecute(QStringLiteral("nothing")));
    EXPECT_EQ(rig.code(), -10526);
    EXPECT_FALSE(core.findAndExecute(1, 2, 3));
    EXPECT_EQ(rig.code(), -10527);
}

TEST_F(Building, ParameterAddersFillTheChosenList)
{
    core.add_DDCommand(50, 0, 0);
    TCommandsItem* c = last();
    ASSERT_TRUE(core.add_DDP_FirstR(c, inputParam, QStringLiteral("1"), QStringLiteral("Op"), ptInteger,
                                    QStringLiteral("1"), QStringLiteral("16"), 1, 2, {Presence, ParamType}, Character,
                                    {}, 1, 1, 0));
    ASSERT_TRUE(core.add_DDP_NextR(c, pedalOutput_FirstSymbol, {}, QStringLiteral("Status"), ptString, {}, {}, 1, 1, {},
                                   Character, QStringLiteral(","), 1, 1, 0));
    ASSERT_TRUE(core.add_DDParam_R(c, pedalOutput_RestData, {}, QStringLiteral("Rest"), ptString, {}, {}, 0, 9, {},
                                   AfterParameter, Position, {}, 2, 3, 7));
    EXPECT_FALSE(core.add_DDParam(c, TParamCase(9), {}, QStringLiteral("x"), ptString, {}, {}, 0, 9, {}, AfterParameter,
                                  Character, {}, 1, 1, 0));
    EXPECT_FALSE(core.add_DDParam(nullptr, inputParam, {}, QStringLiteral("x"), ptString, {}, {}, 0, 9, {},
                                  AfterParameter, Character, {}, 1, 1, 0));
    ASSERT_EQ(c->iParamsCount(), 1);
    ASSERT_EQ(c->oParamsCount(), 2);
    const TIOItem& op = c->iParams[0];
    EXPECT_EQ(op.Value, QStringLiteral("1"));
    EXPECT_EQ(op.Properties.LowLimitValue, QStringLiteral("1"));
    EXPECT_EQ(op.Properties.UpperLimitValue, QStringLiteral("16"));
    EXPECT_EQ(op.Properties.MaxLengthValue, 2);
    EXPECT_EQ(op.Delimiter.RelativePosition, BeforeParameter);
    EXPECT_EQ(c->oParams[0].Properties.PedalData, pedalDataAsFirstSymbol);
    const TIOItem& rest = c->oParams[1];
    EXPECT_EQ(rest.Properties.PedalData, pedalDataAsRestData);
    EXPECT_EQ(rest.Delimiter.DelimiterType, Position);
    EXPECT_EQ(rest.Delimiter.Position, 2);
    EXPECT_EQ(rest.Delimiter.Length, 3);
    EXPECT_EQ(rest.Length, 7);
}

TEST_F(Building, EnumValuesJoinOnlyTheLastParameterOfItsName)
{
    core.add_DDCommand(51, 0, 0);
    TCommandsItem* c = last();
    addInput(c, QStringLiteral("A"));
    addInput(c, QStringLiteral("B"));
    EXPECT_FALSE(core.add_EnumValue(c, inputParam, QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_TRUE(core.add_EnumValue(c, inputParam, QStringLiteral("B"), QStringLiteral("1")));
    EXPECT_FALSE(core.add_EnumValue(c, outputParam, QStringLiteral("B"), QStringLiteral("1")));
    EXPECT_FALSE(core.add_EnumValue(c, pedalOutput_FirstSymbol, QStringLiteral("B"), QStringLiteral("1")));
    EXPECT_FALSE(core.add_EnumValue(nullptr, inputParam, QStringLiteral("B"), QStringLiteral("1")));
    EXPECT_TRUE(c->iParams[0].Properties.EnumeratedValues.isEmpty());
    EXPECT_EQ(c->iParams[1].Properties.EnumeratedValues.Count(), 1);
}

TEST_F(Building, VariableCommandsCountTheirVariants)
{
    struct Step {
        const char* what;
        int variant;
        int version;
        const char* name1;
        const char* name2;
    };
    const auto write = [&](const char* name) {
        return core.add_Write_255(QString::fromLatin1(name), 0, {}, ptString, {}, {}, 0, 32, {});
    };
    const auto read = [&](const char* name) {
        return core.add_Read_255_ErrCode(QString::fromLatin1(name), 2, ptInteger, QStringLiteral("0"),
                                         QStringLiteral("9"), true);
    };
    ASSERT_TRUE(write("Header"));
    ASSERT_TRUE(write("Footer"));
    ASSERT_TRUE(read("Header"));
    ASSERT_TRUE(write("Logo"));
    ASSERT_TRUE(
        core.add_Read_255_ErrCode_ex01(false, QStringLiteral("config"), QStringLiteral("Logo"), -1, ptString, {}, {}));
    ASSERT_TRUE(core.add_Write_255_ErrStatus(QStringLiteral("Fan"), 0, {}, ptString, {}, {}, 0, 1, {}));
    ASSERT_TRUE(core.add_Write_255_ErrCode_ex01(true, QStringLiteral("config"), QStringLiteral("Fan"), 0,
                                                QStringLiteral("1"), ptInteger, QStringLiteral("0"),
                                                QStringLiteral("1"), 1, 1, {ParamType}));
    const Step steps[] = {
        {"write before any read", 0, 1, "command255Variant0Version1", "write_Header"},
        {"second write before any read", 0, 1, "command255Variant0Version1", "write_Footer"},
        {"first read", 1, 0, "command255Variant1Version0", "read_Header"},
        {"write after the first read", 1, 1, "command255Variant1Version1", "write_Logo"},
        {"named read", 2, 0, "255_config_Get_Logo", "config_Get_Logo"},
        {"status write counts writes", 4, 1, "command255Variant4Version1", "write_Fan"},
        {"named write", 2, 1, "255_config_Set_Fan", "config_Set_Fan"},
    };
    ASSERT_EQ(count(), 7);
    for (int i = 0; i < 7; ++i) {
        const TCommandsItem& c = *core.dd().cmds().GetItem(i);
        EXPECT_EQ(c.Value(), 255) << steps[i].what;
        EXPECT_EQ(c.Variant(), steps[i].variant) << steps[i].what;
        EXPECT_EQ(c.Version(), steps[i].version) << steps[i].what;
        EXPECT_EQ(c.HumanName(), QString::fromLatin1(steps[i].name1)) << steps[i].what;
        EXPECT_EQ(c.HumanName2(), QString::fromLatin1(steps[i].name2)) << steps[i].what;
    }
    EXPECT_EQ(core.dd().cmds().GetItem(4)->HumanName3(), QStringLiteral("Get_Logo"));
    core.clear_DDCommands();
    EXPECT_EQ(count(), 0);
    ASSERT_TRUE(read("Again"));
    EXPECT_EQ(last()->Variant(), 1);
}

TEST_F(Building, VariableReadAndWriteParameters)
{
    ASSERT_TRUE(core.add_Read_255_ErrCode(QStringLiteral("Header"), 3, ptInteger, QStringLiteral("0"),
                                          QStringLiteral("9"), true));
    const TCommandsItem& r = *last();
    ASSERT_EQ(r.iParamsCount(), 3);
    ASSERT_EQ(r.oParamsCount(), 2);
    EXPECT_EQ(r.iParams[0].Name, QStringLiteral("Name"));
    EXPECT_EQ(r.iParams[0].Value, QStringLiteral("Header"));
    EXPECT_EQ(r.iParams[0].Properties.CheckOptions, (TCheckOptions{Presence, MinLength}));
    EXPECT_EQ(r.iParams[1].Value, QStringLiteral("3"));
    EXPECT_EQ(r.iParams[1].Properties.UpperLimitValue, QStringLiteral("2147483647"));
    EXPECT_EQ(r.iParams[2].Properties.MaxLengthValue, 11);
    EXPECT_EQ(r.oParams[0].Name, QStringLiteral("ErrorCode"));
    EXPECT_EQ(r.oParams[0].Properties.UpperLimitValue, QStringLiteral("0"));
    EXPECT_EQ(r.oParams[1].Name, QStringLiteral("VarValue"));
    EXPECT_EQ(r.oParams[1].Properties.CheckOptions, (TCheckOptions{Presence, ParamType, UpperLimit, LowLimit}));
    EXPECT_EQ(r.oParams[1].Properties.MaxLengthValue, 65535);
    for (const TIOParameters* list : {&r.iParams, &r.oParams}) {
        for (const TIOItem& p : *list) {
            EXPECT_EQ(p.Delimiter.Value, QStringLiteral("\t"));
            EXPECT_EQ(p.Delimiter.RelativePosition, AfterParameter);
        }
    }
    ASSERT_TRUE(rig.core.dd().cmds().last()->Prepare());
    EXPECT_EQ(last()->iString, QStringLiteral("Header\t3\t\t"));

    ASSERT_TRUE(core.add_Read_255_ErrStatus(QStringLiteral("Text"), -1, ptString, QStringLiteral("a"),
                                            QStringLiteral("b"), false));
    EXPECT_EQ(last()->oParams[0].Name, QStringLiteral("ErrorStatus"));
    EXPECT_TRUE(last()->oParams[1].Properties.CheckOptions.empty());
    EXPECT_TRUE(last()->oParams[1].Properties.UpperLimitValue.isEmpty());
    EXPECT_TRUE(last()->iParams[1].Value.isEmpty());

    ASSERT_TRUE(core.add_Write_255(QStringLiteral("Header"), 1, QStringLiteral("Shop"), ptString, {}, {}, 1, 48,
                                   {Presence, MaxLength}));
    const TCommandsItem& w = *last();
    ASSERT_EQ(w.iParamsCount(), 3);
    EXPECT_TRUE(w.iParams[1].Value.isEmpty());
    EXPECT_EQ(w.iParams[2].Value, QStringLiteral("Shop"));
    EXPECT_EQ(w.iParams[2].Properties.MaxLengthValue, 48);
    EXPECT_EQ(w.oParamsCount(), 1);
}

TEST_F(Building, NegativeWriteIndexAddsNothing)
{
    ASSERT_TRUE(core.add_Read_255_ErrCode(QStringLiteral("A"), 0, ptString, {}, {}, false));
    EXPECT_FALSE(core.add_Write_255(QStringLiteral("A"), -1, {}, ptString, {}, {}, 0, 9, {}));
    EXPECT_FALSE(core.add_Write_255_ErrStatus(QStringLiteral("A"), -1, {}, ptString, {}, {}, 0, 9, {}));
    EXPECT_FALSE(core.add_Write_255_ErrCode_ex01(true, QStringLiteral("g"), QStringLiteral("A"), -1, {}, ptString, {},
                                                 {}, 0, 9, {}));
    EXPECT_EQ(count(), 1);
    ASSERT_TRUE(core.add_Write_255(QStringLiteral("A"), 0, {}, ptString, {}, {}, 0, 9, {}));
    EXPECT_EQ(last()->Variant(), 1); // the counters did not move either
    ASSERT_TRUE(core.add_Write_255_ErrStatus(QStringLiteral("A"), 0, {}, ptString, {}, {}, 0, 9, {}));
    EXPECT_EQ(last()->Variant(), 2);
}

TEST_F(Building, ErrorCodeOutputAndDelimiters)
{
    core.add_DDCommand(74, 0, 0);
    EXPECT_FALSE(core.add_ErrorCode(nullptr));
    ASSERT_TRUE(core.add_ErrorCode(last()));
    const TIOItem& e = last()->oParams[0];
    EXPECT_EQ(e.Name, QStringLiteral("ErrorCode"));
    EXPECT_EQ(e.Properties.ValueType, ptInteger);
    EXPECT_EQ(e.Properties.CheckOptions.toByte(), 15);
    EXPECT_EQ(e.Properties.LowLimitValue, QStringLiteral("-2147483648"));
    EXPECT_EQ(e.Properties.MaxLengthValue, 11);
    EXPECT_TRUE(core.add_AdditionalDelimiter(last(), QStringLiteral(";")));
    EXPECT_FALSE(core.add_AdditionalDelimiter(nullptr, QStringLiteral(";")));
    EXPECT_EQ(last()->AdditionalDelimiters.GetItem(0)->Value, QStringLiteral(";"));

    core.delimitersList = QStringList{QStringLiteral(",")};
    EXPECT_TRUE(core.add_DefaultDelimiters());
    EXPECT_EQ(core.delimitersList, QStringList{QStringLiteral(",")});
    core.dd().LowLevel().set_ProtocolType(protocol_Type2);
    EXPECT_TRUE(core.add_DefaultDelimiters());
    EXPECT_EQ(core.delimitersList, (QStringList{QStringLiteral(","), QStringLiteral("\t")}));
}

TEST_F(Building, SecretParametersAreMarkedByName)
{
    core.add_DDCommand(101, 0, 0);
    for (const char* name : {"OpPwd", "Password", "NewPassword", "OperPasw", "SimPin", "BthPinCode", "Text", "opPwd"})
        addInput(last(), QString::fromLatin1(name));
    const bool expected[] = {true, true, true, true, true, true, false, false};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(last()->iParams[i].Properties.Secret, expected[i]) << last()->iParams[i].Name.toStdString();
}

TEST_F(Building, PropertyRecordsKeepDuplicates)
{
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(core.add_PCR(QStringLiteral("000010001"), QStringLiteral("last_ErrorCode"), st_oParam, mua_Always,
                                 rwt_ReadOnly, pvt_Integer, QStringLiteral("0"), 4, 0, QStringLiteral("1.0.1")));
    }
    ASSERT_EQ(core.dd().pcrs().Count(), 2);
    const TPCRItem& r = *core.dd().pcrs().GetItem(1);
    EXPECT_EQ(r.CodeInt, 10001);
    EXPECT_EQ(r.ItIs, st_oParam);
    EXPECT_EQ(r.SourceIndex_1, 4);
    EXPECT_EQ(r.Version, QStringLiteral("1.0.1"));
    core.clear_PCRs();
    EXPECT_EQ(core.dd().pcrs().Count(), 0);
}

TEST_F(Building, UnifiedPosPropertiesAreSortedByTheirValue)
{
    struct Case {
        const char* value;
        char list; // i, b or s
    };
    const Case cases[] = {{"0", 'i'},   {"-12", 'i'}, {"True", 'b'}, {"false", 'b'},
                          {"1.5", 'b'}, {"", 's'},    {"ABC", 's'},  {"12,5", 's'}};
    const TProps& props = core.OPOS().Props();
    for (const Case& k : cases) {
        const int before[] = {props.iValues.Count(), props.bValues.Count(), props.sValues.Count()};
        ASSERT_TRUE(core.opos_AddProperties(1, QStringLiteral("Cap"), QString::fromLatin1(k.value),
                                            QStringLiteral("1.3"), mua_Open, rwt_ReadWrite));
        const int after[] = {props.iValues.Count(), props.bValues.Count(), props.sValues.Count()};
        const int grown = k.list == 'i' ? 0 : k.list == 'b' ? 1 : 2;
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(after[l] - before[l], l == grown ? 1 : 0) << k.value;
    }
    EXPECT_EQ(props.iValues.GetItem(0)->Value, 0);
    EXPECT_EQ(props.iValues.GetItem(1)->Value, -12);
    EXPECT_EQ(props.iValues.GetItem(0)->Version, QStringLiteral("1.3"));
    EXPECT_TRUE(props.bValues.GetItem(0)->Value);
    EXPECT_FALSE(props.bValues.GetItem(1)->Value);
    EXPECT_TRUE(props.bValues.GetItem(2)->Value);
    EXPECT_EQ(props.sValues.GetItem(1)->Value, QStringLiteral("ABC"));
    EXPECT_EQ(props.sValues.GetItem(1)->Mutability, rwt_ReadWrite);
    core.oposProperties_Clear();
    EXPECT_EQ(props.iValues.Count() + props.bValues.Count() + props.sValues.Count(), 0);
}
