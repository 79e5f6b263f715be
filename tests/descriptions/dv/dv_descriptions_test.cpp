// The DV model descriptions: what a binding leaves in the core, the command tables
// against their signatures, lookups, status bits and request data on the wire.
#include "tests/common/SignatureFile.h"
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionDump.h"
#include "core/opos/TROPOS.h"
#include "descriptions/dv/TBGR_KC41_DV.h"
#include "descriptions/dv/TBGR_KC43_DV.h"
#include "descriptions/dv/TBGR_KC51_05.h"

#include <functional>
#include <memory>

namespace {

struct DvModel {
    const char* className;
    const char* modelName;
    std::function<std::unique_ptr<TOlderModelDescription>()> make;
    int commands;
    const char* signature;
};

const DvModel kModels[] = {
    {"TBGR_KC51_05", "KC-51 05", [] { return std::make_unique<TBGR_KC51_05>(); }, 107,
     "descriptions/data/dv_kc51_kc43_commands.sig"},
    {"TBGR_KC43_DV", "KC-43 DV", [] { return std::make_unique<TBGR_KC43_DV>(); }, 107,
     "descriptions/data/dv_kc51_kc43_commands.sig"},
    {"TBGR_KC41_DV", "KC-41DV", [] { return std::make_unique<TBGR_KC41_DV>(); }, 187,
     "descriptions/data/dv_kc41_commands.sig"},
};

class DvBinding : public ::testing::TestWithParam<DvModel> { };

void PrintTo(const DvModel& model, std::ostream* os)
{
    *os << model.className;
}

std::string modelTestName(const ::testing::TestParamInfo<DvModel>& info)
{
    return info.param.className;
}


} // namespace

TEST_P(DvBinding, FillsAFreshCore)
{
    CoreRig rig;
    rig.core.set_CommunicationType(ct_TCPIP);
    const auto model = GetParam().make();
    model->set_fCore(&rig.core);
    ASSERT_TRUE(model->loadReport().ok) << model->loadReport().text().toStdString();
    const TDeviceDependent& dd = rig.core.dd();
    EXPECT_EQ(rig.core.ModelName(), QString::fromUtf8(GetParam().modelName));
    EXPECT_EQ(rig.core.CommunicationType(), ct_RS232);
    EXPECT_EQ(dd.Country(), TSCountriesNS::Bulgaria);
    EXPECT_EQ(dd.CodePage(), 1251u);
    EXPECT_FALSE(dd.CustomCodePage());
    EXPECT_EQ(dd.CustomCodePageCode(), 26);
    EXPECT_EQ(dd.DeviceType(), ElectronicCashRegister);
    EXPECT_EQ(dd.LowLevel().ProtocolType(), protocol_Type1);
    EXPECT_EQ(dd.LowLevel().errorCheckType(), ccEndUser);
    EXPECT_EQ(dd.LowLevel().statusBytes().ByteCountInUse(), 6);
    EXPECT_EQ(dd.cmds().Count(), GetParam().commands);
    EXPECT_EQ(dd.pcrs().Count(), 132);
    EXPECT_EQ(rig.core.OPOS().Props().bValues.Count(), 78);
    EXPECT_EQ(rig.core.OPOS().Props().iValues.Count(), 32);
    EXPECT_EQ(rig.core.OPOS().Props().sValues.Count(), 12);
    EXPECT_TRUE(rig.core.OPOS().Props().bValues.GetItem(54)->Name == QStringLiteral("CapRecEmptySensor"));
    for (int bit = 0; bit < 6; ++bit)
        EXPECT_FALSE(dd.LowLevel().get_sBytesBitInUse(bit, 7)) << "byte " << bit;
}

TEST_P(DvBinding, CommandTableMatchesItsSignature)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    const auto model = GetParam().make();
    model->set_fCore(&core);
    EXPECT_EQ(compare_WithSignature(dump_Commands(core.dd().cmds()), testDataPath(GetParam().signature)), QString());
}

TEST_P(DvBinding, BindingAfterAnyOtherGivesTheFreshDescription)
{
    KnownFoldersInTemp root;
    TFiscalDevice fresh;
    const auto model = GetParam().make();
    model->set_fCore(&fresh);
    const QStringList expected = dump_Description(fresh);
    for (const DvModel& other : kModels) {
        TFiscalDevice core;
        const auto before = other.make();
        before->set_fCore(&core);
        // Flags and marks an earlier description or the application left on bits 6 and 7.
        for (int byte = 0; byte < 6; ++byte) {
            core.dd().LowLevel().set_sBytesCheckingForAll(byte, 6, true);
            core.dd().LowLevel().set_sBytesBitInUse(byte, 7, true);
        }
        model->set_fCore(&core);
        EXPECT_EQ(dump_Description(core), expected) << "after " << other.className;
        model->set_fCore(&core);
        EXPECT_EQ(dump_Description(core), expected) << "bound twice after " << other.className;
    }
}

INSTANTIATE_TEST_SUITE_P(DvModels, DvBinding, ::testing::ValuesIn(kModels), modelTestName);

TEST(DvDescriptions, StatusBitsOfEachModel)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TBGR_KC51_05 kc51;
    kc51.set_fCore(&core);
    const TLowLevel& low = core.dd().LowLevel();
    EXPECT_EQ(low.get_sBytesDescription(0, 5, 1),
              QString::fromUtf8("Обща грешка - това е OR на всички грешки, маркирани с ‘#’."));
    EXPECT_EQ(low.get_sBytesDescription(0, 5, 2),
              QStringLiteral("General error - this is OR of all errors marked with #."));
    EXPECT_EQ(low.get_sBytesDescription(0, 5, 0), QStringLiteral("Status bit[0,5]"));
    EXPECT_TRUE(low.get_sBytesBitInUse(3, 6));
    for (TErrorChecking level : {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser}) {
        EXPECT_TRUE(low.get_sBytesCheckingFor(0, 1, level));
        EXPECT_FALSE(low.get_sBytesCheckingFor(0, 4, level));
    }
    EXPECT_TRUE(low.get_sBytesCheckingFor(4, 4, ccEndUser));
    EXPECT_FALSE(low.get_sBytesCheckingFor(4, 4, ccService));
    EXPECT_EQ(low.get_sBytesDescription(2, 1, 1), QString::fromUtf8("Не се използува."));
    EXPECT_EQ(low.get_sBytesDescription(2, 1, 2), QStringLiteral("Not enough paper."));

    TBGR_KC43_DV kc43;
    kc43.set_fCore(&core);
    EXPECT_FALSE(low.get_sBytesBitInUse(3, 6));
    EXPECT_EQ(low.get_sBytesDescription(3, 6, 2), QStringLiteral("Not used."));
    EXPECT_FALSE(low.get_sBytesBitInUse(1, 5));
    EXPECT_EQ(low.get_sBytesDescription(1, 5, 1), QString::fromUtf8("Отворен е капакът на принтера."));
    EXPECT_EQ(low.get_sBytesDescription(0, 0, 2), QStringLiteral("#Incoming data has syntax error."));

    TBGR_KC41_DV kc41;
    kc41.set_fCore(&core);
    EXPECT_EQ(low.get_sBytesDescription(3, 7, 1), QString::fromUtf8("Резервиран – винаги е 1."));
    EXPECT_TRUE(low.get_sBytesBitInUse(0, 6));
    EXPECT_FALSE(low.get_sBytesBitInUse(4, 2));
    // KC-41DV counts the errors of KC-51 05.
    EXPECT_TRUE(low.get_sBytesCheckingFor(0, 1, ccProduction));
    EXPECT_TRUE(low.get_sBytesCheckingFor(2, 0, ccEndUser));
    EXPECT_FALSE(low.get_sBytesCheckingFor(0, 6, ccEndUser));
}

TEST(DvDescriptions, BitTextsByLanguageAndRange)
{
    TBGR_KC51_05 model;
    const QString bulgarian = QString::fromUtf8("#Получените данни имат синктактична грешка.");
    EXPECT_EQ(model.get_sBitDescription(0, 0, 1), bulgarian);
    EXPECT_EQ(model.get_sBitDescription(0, 0, 3), bulgarian);
    EXPECT_EQ(model.get_sBitDescription(0, 0, 2), QStringLiteral("# Incoming data has syntax error."));
    EXPECT_EQ(model.get_sBitDescription(6, 0, 1), QString());
    EXPECT_EQ(model.get_sBitDescription(0, 8, 2), QString());
}

TEST(DvDescriptions, ClientModeErrorsOfOneByteRestoreTheTable)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TBGR_KC51_05 model;
    model.set_fCore(&core);
    TLowLevel& low = core.dd().LowLevel();
    for (int bit = 0; bit < 8; ++bit)
        low.set_sBytesCheckingForAll(0, bit, false);
    model.set_sByteErrors(0);
    EXPECT_TRUE(low.get_sBytesCheckingFor(0, 0, ccProduction));
    EXPECT_TRUE(low.get_sBytesCheckingFor(0, 2, ccDevelopmentAndTest));
    EXPECT_FALSE(low.get_sBytesCheckingFor(0, 2, ccService));
    EXPECT_FALSE(low.get_sBytesCheckingFor(0, 3, ccEndUser));
    model.set_sByteErrors(6); // no byte 6 in this format: nothing changes
    EXPECT_FALSE(low.get_sBytesCheckingFor(0, 3, ccEndUser));
}

TEST(DvDescriptions, LookupsFindTheFirstOfRepeatedKeysAndNames)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TBGR_KC51_05 kc51;
    kc51.set_fCore(&core);
    EXPECT_EQ(core.find(37, 5, 0)->HumanName2(), QStringLiteral("read_NAPInfo_6_7"));
    EXPECT_EQ(core.find(QStringLiteral("read_NAPInfo_8"))->oParamsCount(), 4);
    EXPECT_EQ(core.find(QStringLiteral("sale_PLUPercentDiscountWithDepartment"))->Version(), 0);
    EXPECT_EQ(core.find(58, 1, 1)->iParams.find(QStringLiteral("Percent")) != nullptr, true);
    EXPECT_EQ(core.find(102, 0, 0)->HumanName2(), QStringLiteral("write_OperatorName"));
    EXPECT_EQ(core.find(114, 1, 0)->iParamsCount(), 2);
    EXPECT_EQ(core.find(114, 3, 0)->iParamsCount(), 3);
    EXPECT_EQ(core.find(104, 0, 0), nullptr);

    TBGR_KC41_DV kc41;
    kc41.set_fCore(&core);
    EXPECT_EQ(core.find(QStringLiteral("sale_Line2_TaxCd_Price_Quantity_Abs"))->Variant(), 18);
    EXPECT_EQ(core.find(49, 22, 0)->HumanName2(), QStringLiteral("sale_Line2_TaxCd_Price_Quantity_Abs"));
    EXPECT_EQ(core.find(QStringLiteral("sale_Line2_TaxCd_Price_Quantity_Abs_Display"))->Variant(), 18);
    EXPECT_EQ(core.find(52, 19, 0)->iParamsCount(), 6);
    EXPECT_EQ(core.find(58, 8, 1)->HumanName2(), QStringLiteral("sale_PLU_Abs"));
    EXPECT_EQ(core.find(120, 8, 0)->HumanName2(), QStringLiteral("print_EJ_CondensedFont_Continue"));
    EXPECT_EQ(core.dd().cmds().GetItem(186)->HumanName2(), QStringLiteral("write_RAM_Reset"));
}

TEST(DvDescriptions, InputChecksOfTheTables)
{
    CoreRig rig;
    TBGR_KC51_05 kc51;
    kc51.set_fCore(&rig.core);
    struct Case {
        const char* command;
        const char* input;
        const char* value;
        int code; // 0: passes
    };
    const Case cases[] = {
        {"open_ExtendedFiscalReceipt", "OpPwd", "123", -10503},
        {"open_ExtendedFiscalReceipt", "OpPwd", "1234567", -10502},
        {"open_ExtendedFiscalReceipt", "OpPwd", "", -10500},
        {"open_ExtendedFiscalReceipt", "OpPwd", "1234", 0},
        {"sale_TaxGroupWithoutDiscount", "TaxCd", "E", 0},
        {"sale_TaxGroupWithoutDiscount", "TaxCd", "Е", -10504},
        {"read_PrintingOptions", "ItemType", "Z", -10504},
        {"read_NAPInfo_6_7", "Type", "9", 0},
        {"read_NAPInfo_6_7", "Type", "67", -10502},
        {"read_NAPInfo_1", "Closure", "2147483647", 0},
        {"read_NAPInfo_1", "Closure", "2147483648", -10510}, // not a 32-bit integer
        {"write_TestArea", "Test", "T", 0},
        {"write_TestArea", "Test", "TT", -10502},
    };
    for (const Case& c : cases) {
        TCommandsItem* command = rig.core.find(QString::fromUtf8(c.command));
        ASSERT_NE(command, nullptr) << c.command;
        // Inputs that other cases leave set get their preset back first.
        for (TIOItem& item : command->iParams) {
            if (item.Name == QStringLiteral("OpCode") || item.Name == QStringLiteral("TillNmb"))
                item.Value = QStringLiteral("1");
            if (item.Name == QStringLiteral("Closure"))
                item.Value = QStringLiteral("1");
            if (item.Name == QStringLiteral("Price"))
                item.Value = QStringLiteral("1.00");
        }
        command->iParams.find(QString::fromUtf8(c.input))->Value = QString::fromUtf8(c.value);
        rig.err.set_LastErrorCode(0);
        EXPECT_EQ(command->Prepare(), c.code == 0) << c.command << " " << c.input << "=" << c.value;
        EXPECT_EQ(rig.code(), c.code) << c.command << " " << c.input << "=" << c.value;
    }
}

TEST(DvDescriptions, RequestDataOnTheWire)
{
    struct Vector {
        bool kc41;
        const char* command;
        std::vector<std::pair<const char*, const char*>> inputs;
        QByteArray data; // as the device receives it, code page 1251
    };
    const Vector vectors[] = {
        {false,
         "write_DecimalPointCurrencyTaxRates",
         {{"Multiplier", "0"}, {"Decimals", "2"}, {"Currency", "BGN"}, {"Rates_fewer", "1"}},
         "0,2BGN ,1"},
        {false, "read_NextItem", {}, ",N"},
        {false, "delete_AllItems", {}, "DA"},
        {false,
         "write_DepartmentName",
         {{"Department", "5"}, {"TaxGrp", "А"}, {"Line1", "Name"}, {"Line2", "L2"}},
         ",5,\xC0Name\nL2"},
        {true,
         "write_DateTime",
         {{"Date", "01-02-24"}, {"Hour", "13"}, {"Minute", "45"}, {"Second", "07"}},
         "01-02-24 13:45:07"},
        {false, "print_ClientInfo", {{"Bulstat", "1234567890"}}, "1234567890\t\t\t\t\t\t"},
    };
    sim::FiscalSimulator simulator;
    simulator.setFormat(sim::PacketFormat::Type1);
    ASSERT_TRUE(simulator.startTcp());
    CoreRig rig;
    TBGR_KC51_05 kc51;
    TBGR_KC41_DV kc41;
    bool boundKc41 = false;
    kc51.set_fCore(&rig.core);
    for (const Vector& v : vectors) {
        if (v.kc41 != boundKc41) {
            rig.core.TCPIP().closeConnection();
            (v.kc41 ? static_cast<TOlderModelDescription&>(kc41) : kc51).set_fCore(&rig.core);
            boundKc41 = v.kc41;
        }
        if (!rig.core.TCPIP().Active() || rig.core.CommunicationType() != ct_TCPIP) {
            ASSERT_TRUE(rig.connect(simulator, Link::tcp));
        }
        TCommandsItem* command = rig.core.find(QString::fromUtf8(v.command));
        ASSERT_NE(command, nullptr) << v.command;
        for (const auto& [name, value] : v.inputs) {
            TIOItem* item = command->iParams.find(QString::fromUtf8(name));
            ASSERT_NE(item, nullptr) << v.command << " " << name;
            item->Value = QString::fromUtf8(value);
        }
        simulator.clearRequests();
        EXPECT_TRUE(command->Execute()) << v.command << " " << rig.code();
        ASSERT_FALSE(simulator.requests().empty()) << v.command;
        EXPECT_EQ(simulator.requests().back().data, v.data) << v.command;
    }
}
