// The five comma-framed fiscal-printer descriptions: what a binding leaves in the
// core, each command table against its signature, and request data on the wire.
#include "tests/common/SignatureFile.h"
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionDump.h"
#include "core/opos/TROPOS.h"
#include "descriptions/fiscal_printers/FiscalPrinterModels.h"

#include <functional>
#include <memory>

namespace {

struct Model {
    const char* className;
    const char* modelName;
    TFiscalDeviceType type;
    int commands, parameters, enumerated;
    const char* signature;
    std::function<std::unique_ptr<TOlderModelDescription>()> make;
};

template <class T>
std::unique_ptr<TOlderModelDescription> make()
{
    return std::make_unique<T>();
}

const Model kModels[] = {
    {"TBGR_KC41_KL", "KC-41 KL", ElectronicCashRegister, 159, 803, 217, "fiscal_printer_kc_41_kl_commands.sig",
     make<TBGR_KC41_KL>},
    {"TBGR_KC43_KL", "KC-43 KL", FiscalPrinter, 155, 799, 217, "fiscal_printer_kc_43_kl_commands.sig",
     make<TBGR_KC43_KL>},
    {"TBGR_KD61_KL", "KD-61 KL", FiscalPrinter, 152, 775, 182, "fiscal_printer_kd_61_kl_commands.sig",
     make<TBGR_KD61_KL>},
    {"TBGR_KC49_KL", "KC-49 KL", ElectronicCashRegister, 167, 897, 283, "fiscal_printer_kc_49_kl_commands.sig",
     make<TBGR_KC49_KL>},
    {"TBGR_KC48_DV", "KC-48 DV", FiscalPrinter, 156, 803, 195, "fiscal_printer_kc_48_dv_commands.sig",
     make<TBGR_KC48_DV>},
};

class FiscalPrinterModel : public ::testing::TestWithParam<Model> { };

void PrintTo(const Model& model, std::ostream* os)
{
    *os << model.className;
}

std::string modelTestName(const ::testing::TestParamInfo<Model>& info)
{
    return info.param.className;
}

} // namespace

TEST_P(FiscalPrinterModel, BindingFillsAFreshCore)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    core.set_CommunicationType(ct_TCPIP);
    const Model& m = GetParam();
    const auto model = m.make();
    model->set_fCore(&core);
    ASSERT_TRUE(model->loadReport().ok) << model->loadReport().text().toStdString();
    EXPECT_EQ(core.ModelName(), QString::fromUtf8(m.modelName));
    EXPECT_EQ(core.CommunicationType(), ct_RS232);
    EXPECT_EQ(core.dd().DeviceType(), m.type);
    EXPECT_EQ(core.dd().CodePage(), 1251u);
    EXPECT_EQ(core.dd().CustomCodePageCode(), 26);
    EXPECT_EQ(core.dd().LowLevel().statusBytes().ByteCountInUse(), 6);
    EXPECT_EQ(core.dd().LowLevel().errorCheckType(), ccEndUser);
    int parameters = 0, enumerated = 0;
    for (const TCommandsItem& c : core.dd().cmds()) {
        parameters += c.iParamsCount() + c.oParamsCount();
        for (const TIOParameters* list : {&c.iParams, &c.oParams}) {
            for (const TIOItem& p : *list)
                enumerated += p.Properties.EnumeratedValues.Count();
        }
    }
    EXPECT_EQ(core.dd().cmds().Count(), m.commands);
    EXPECT_EQ(parameters, m.parameters);
    EXPECT_EQ(enumerated, m.enumerated);
    EXPECT_EQ(core.dd().pcrs().Count(), 132);
    EXPECT_EQ(core.OPOS().Props().bValues.GetItem(54)->Name, QStringLiteral("CapEmptySensor"));
}

TEST_P(FiscalPrinterModel, CommandTableMatchesItsSignature)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    const auto model = GetParam().make();
    model->set_fCore(&core);
    const QString path = testDataPath(QStringLiteral("descriptions/data/") + QLatin1String(GetParam().signature));
    EXPECT_EQ(compare_WithSignature(dump_Commands(core.dd().cmds()), path), QString());
}

TEST_P(FiscalPrinterModel, BindingAfterAnyOtherGivesTheFreshDescription)
{
    KnownFoldersInTemp root;
    TFiscalDevice fresh;
    const auto model = GetParam().make();
    model->set_fCore(&fresh);
    const QStringList expected = dump_Description(fresh);
    for (const Model& other : kModels) {
        TFiscalDevice core;
        const auto before = other.make();
        before->set_fCore(&core);
        core.dd().LowLevel().set_sBytesCheckingForAll(0, 6, true); // left by the application or a description
        model->set_fCore(&core);
        EXPECT_EQ(dump_Description(core), expected) << "after " << other.className;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, FiscalPrinterModel, ::testing::ValuesIn(kModels), modelTestName);

TEST(FiscalPrinters, StatusTables)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    const TLowLevel& low = core.dd().LowLevel();
    TBGR_KC49_KL kc49;
    kc49.set_fCore(&core);
    EXPECT_TRUE(low.get_sBytesCheckingFor(1, 4, ccProduction));
    EXPECT_FALSE(low.get_sBytesCheckingFor(1, 4, ccDevelopmentAndTest));
    EXPECT_EQ(kc49.get_sBitDescription(0, 5, 3), kc49.get_sBitDescription(0, 5, 1));
    EXPECT_EQ(kc49.get_sBitDescription(6, 0, 1), QString());
    TBGR_KC41_KL kc41;
    kc41.set_fCore(&core);
    EXPECT_FALSE(low.get_sBytesCheckingFor(1, 4, ccEndUser));
    EXPECT_FALSE(low.get_sBytesCheckingFor(0, 6, ccEndUser)); // not kept from KC-49 KL
    TBGR_KC48_DV kc48;
    kc48.set_fCore(&core);
    EXPECT_TRUE(low.get_sBytesBitInUse(0, 6));
    EXPECT_TRUE(low.get_sBytesBitInUse(4, 2));
    EXPECT_TRUE(low.get_sBytesBitInUse(5, 5));
    for (int byte = 0; byte < 6; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            for (TErrorChecking level : {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser})
                EXPECT_FALSE(low.get_sBytesCheckingFor(byte, bit, level)) << byte << "." << bit;
        }
    }
    kc48.set_sByteErrors(4);
    EXPECT_FALSE(low.get_sBytesBitInUse(4, 2));
    TBGR_KD61_KL kd61;
    kd61.set_fCore(&core);
    EXPECT_FALSE(low.get_sBytesBitInUse(0, 3));
    EXPECT_EQ(low.get_sBytesDescription(1, 4, 0), QStringLiteral("#\tRAM failure after power ON"));
    EXPECT_EQ(low.get_sBytesDescription(1, 4, 2), low.get_sBytesDescription(1, 4, 0));
    EXPECT_TRUE(low.get_sBytesCheckingFor(0, 2, ccEndUser));
    EXPECT_FALSE(low.get_sBytesCheckingFor(0, 2, ccDevelopmentAndTest));
    TBGR_KC43_KL kc43;
    kc43.set_fCore(&core);
    EXPECT_TRUE(low.get_sBytesBitInUse(0, 3));
    EXPECT_TRUE(low.get_sBytesCheckingFor(0, 2, ccDevelopmentAndTest));
}

TEST(FiscalPrinters, LookupsOfRenamedAndMissingCommands)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TBGR_KD61_KL kd61;
    kd61.set_fCore(&core);
    EXPECT_NE(core.find(QString::fromUtf8("write_РАМReset")), nullptr);
    EXPECT_EQ(core.find(QStringLiteral("write_RAMReset")), nullptr);
    EXPECT_EQ(core.find(QStringLiteral("read_ClearDisplay")), nullptr);
    EXPECT_EQ(core.find(52, 0, 0), nullptr);
    EXPECT_EQ(core.dd().cmds().GetItem(70)->Value(), 80);
    TBGR_KC49_KL kc49;
    kc49.set_fCore(&core);
    // 58/1/1 stands twice: the measured twin, and after 58/3/1 the sale with department.
    EXPECT_EQ(core.find(58, 1, 1)->HumanName2(), QStringLiteral("sale_PLUPercentDiscount_Measure"));
    EXPECT_EQ(core.find(QStringLiteral("sale_PLUPercentDiscountWithDepartment"))->Variant(), 3);
    TBGR_KC43_KL kc43;
    kc43.set_fCore(&core);
    EXPECT_EQ(core.find(QStringLiteral("jumper_FormatKLEN")), nullptr);
    EXPECT_EQ(core.dd().cmds().last()->HumanName2(), QStringLiteral("write_CloseStornoRec"));
}

TEST(FiscalPrinters, RequestDataOnTheWire)
{
    enum Which { kc41, kd61, kc48 };
    struct Vector {
        Which model;
        const char* command;
        std::vector<std::pair<const char*, const char*>> inputs;
        QByteArray data;
    };
    const Vector vectors[] = {
        {kc41, "sale_SubtotalByPercents", {{"Print", "1"}, {"Display", "0"}, {"Percent", "-10.00"}}, "10,-10.00"},
        {kc41,
         "sale_PLUSumDiscountWithDepartment",
         {{"Display", "D"}, {"PluCode", "125"}, {"Dept", "2"}, {"Quanity", "1.500"}, {"Sum", "-0.50"}},
         "D125\t2\t*1.500;-0.50"},
        {kc41,
         "write_DepartmentNameSecondLine",
         {{"Department", "5"}, {"TaxGr", "A"}, {"Line1", "One"}, {"Line2", "Two"}},
         "5,A,One\nTwo"},
        {kc41, "write_DateTime", {{"DateTime", "01-02-24 10:20:30"}}, "01-02-24 10:20:30"},
        {kc41, "read_FirstFoundItem", {}, "F1"},
        {kd61,
         "sale_PLUSumDiscountWithDepartment",
         {{"PluCode", "125"}, {"Dept", "2"}, {"Quanity", "1.500"}, {"Sum", "-0.50"}},
         "125\t2\t*1.500;-0.50"},
        {kd61, "read_MagneticCard", {{"Track1", "1"}, {"Track2", "0"}, {"Track3", "1"}, {"TimeOut", "20"}}, "101,20"},
        {kc48, "print_EJWithoutCashInOutReceipts", {}, "PS"},
        {kc48,
         "sale_TotalLinesPaidModeAmount",
         {{"L1", "AB"}, {"L2", "CD"}, {"PaidMode", "P"}, {"Amount", "10.00"}},
         "AB\nCD\tP+10.00"},
    };
    sim::FiscalSimulator simulator;
    ASSERT_TRUE(simulator.startTcp());
    CoreRig rig;
    TBGR_KC41_KL modelKc41;
    TBGR_KD61_KL modelKd61;
    TBGR_KC48_DV modelKc48;
    TOlderModelDescription* models[] = {&modelKc41, &modelKd61, &modelKc48};
    int bound = -1;
    for (const Vector& v : vectors) {
        if (v.model != bound) {
            rig.core.TCPIP().closeConnection();
            models[v.model]->set_fCore(&rig.core);
            ASSERT_TRUE(rig.connect(simulator, Link::tcp));
            bound = v.model;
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

TEST(FiscalPrinters, PresetItemFailsItsMinimumLength)
{
    CoreRig rig;
    TBGR_KC41_KL model;
    model.set_fCore(&rig.core);
    TCommandsItem* command = rig.core.find(43, 10, 0);
    ASSERT_NE(command, nullptr);
    command->iParams.find(QStringLiteral("Value"))->Value = QStringLiteral("A");
    EXPECT_FALSE(command->Prepare());
    EXPECT_EQ(rig.code(), -10503);
}

TEST(FiscalPrinters, AnItemNameWithACommaStaysWhole)
{
    sim::FiscalSimulator simulator;
    simulator.setAnswer(107, "P,1,A,1,2.00,3.00,1.000,5,Milk, fresh");
    ASSERT_TRUE(simulator.startTcp());
    CoreRig rig;
    TBGR_KC41_KL model;
    model.set_fCore(&rig.core);
    ASSERT_TRUE(rig.connect(simulator, Link::tcp));
    TCommandsItem* command = rig.core.find(QStringLiteral("read_FirstFoundItem"));
    ASSERT_TRUE(command->Execute()) << rig.code();
    EXPECT_EQ(command->oParams.last()->Value, QStringLiteral("Milk, fresh"));
}
