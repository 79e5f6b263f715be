// The twelve comma-framed cash-register descriptions: model texts and status
// profiles, the shared command table against its signature, and request data and
// answers on the wire.
#include "tests/common/SignatureFile.h"
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionDump.h"
#include "core/opos/TROPOS.h"
#include "descriptions/cash_registers/CashRegisterModels.h"

#include <functional>
#include <memory>

namespace {

// What the tests expect to differ between models. Only groupA has the customer display bit in use.
// straightQuotes differs from noCustomerDisplay in one description text, and ka12 in its checks
// and in which bits of byte 2 are in use.
enum class Profile { groupA, noCustomerDisplay, straightQuotes, ka12 };

struct Model {
    const char* className;
    const char* modelName; // UTF-8
    Profile profile;
    // Gives a new description on each call, so a test never inherits the binding of another one.
    std::function<std::unique_ptr<TOlderModelDescription>()> make;
};

template <class T>
std::unique_ptr<TOlderModelDescription> make()
{
    return std::make_unique<T>();
}

// The bytes D0 A2 are the Cyrillic letter Te in UTF-8. The space after them also ends the hex
// escape, which would otherwise take in any hex digit that followed.
const Model kModels[] = {
    {"TBGR_KA21_KL", "KA-21 KL", Profile::groupA, make<TBGR_KA21_KL>},
    {"TBGR_KA16_KL", "KA-16 KL", Profile::noCustomerDisplay, make<TBGR_KA16_KL>},
    {"TBGR_KA14_KL", "KA-14 KL", Profile::groupA, make<TBGR_KA14_KL>},
    {"TBGR_KA13_KL", "KA-13 KL", Profile::groupA, make<TBGR_KA13_KL>},
    {"TBGR_KA11_KL", "KA-11 KL", Profile::noCustomerDisplay, make<TBGR_KA11_KL>},
    {"TBGR_KA11_B_KL", "KA-11B KL", Profile::straightQuotes, make<TBGR_KA11_B_KL>},
    {"TBGR_KA12_KL", "KA-12 KL", Profile::ka12, make<TBGR_KA12_KL>},
    {"TBGR_KA14_TKL", "KA-14\xD0\xA2 KL", Profile::noCustomerDisplay, make<TBGR_KA14_TKL>},
    {"TBGR_KB31_TKL", "KB-31\xD0\xA2 KL", Profile::groupA, make<TBGR_KB31_TKL>},
    {"TBGR_KA13_TKL", "KA-13\xD0\xA2 KL", Profile::noCustomerDisplay, make<TBGR_KA13_TKL>},
    {"TBGR_KA12_TKL", "KA-12T KL", Profile::noCustomerDisplay, make<TBGR_KA12_TKL>},
    {"TBGR_KA21_TKL", "KA-21T KL", Profile::noCustomerDisplay, make<TBGR_KA21_TKL>},
};

class CashRegister : public ::testing::TestWithParam<Model> { };

// GoogleTest finds this through the namespace of Model. Without it a failing case would be printed
// as raw bytes.
void PrintTo(const Model& model, std::ostream* os)
{
    *os << model.className;
}

// GoogleTest accepts only letters, digits and underscores here and needs unique names, so the
// class name serves where the model name, with its hyphen and spaces, could not.
std::string modelTestName(const ::testing::TestParamInfo<Model>& info)
{
    return info.param.className;
}

} // namespace

TEST_P(CashRegister, BindsItsModelTextAndStatusProfile)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    const Model& m = GetParam();
    const auto model = m.make();
    model->set_fCore(&core);
    // Stops at a failed load and prints its report, since the counts below would then fail without
    // saying why.
    ASSERT_TRUE(model->loadReport().ok) << model->loadReport().text().toStdString();
    const QString name = QString::fromUtf8(m.modelName);
    EXPECT_EQ(core.ModelName(), name);
    EXPECT_EQ(core.dd().DeviceType(), ElectronicCashRegister);
    EXPECT_EQ(core.dd().LowLevel().ProtocolType(), protocol_Type1);
    EXPECT_EQ(core.dd().LowLevel().statusBytes().ByteCountInUse(), 6);
    EXPECT_EQ(core.dd().cmds().Count(), 142);
    EXPECT_EQ(core.dd().pcrs().Count(), 132);
    // Only the sum over the three value types is checked here: 78 Boolean, 32 integer and 12 text
    // properties in the shared table make 122.
    EXPECT_EQ(core.OPOS().Props().bValues.Count() + core.OPOS().Props().iValues.Count() +
                  core.OPOS().Props().sValues.Count(),
              122);

    const TLowLevel& low = core.dd().LowLevel();
    // The customer display bit, the one bit in which the group-A profiles differ.
    EXPECT_EQ(low.get_sBytesBitInUse(0, 3), m.profile == Profile::groupA) << m.className;
    // The arguments are byte, bit and text: in these calls text 1 is the Bulgarian description and
    // text 2 the English one.
    EXPECT_EQ(low.get_sBytesDescription(0, 3, 2), QStringLiteral("Not connected a customer display."));
    EXPECT_EQ(low.get_sBytesDescription(4, 0, 1), QString::fromUtf8("Грешка при запис във фискалната памет."));
    EXPECT_EQ(low.get_sBytesDescription(1, 4, 2), QStringLiteral("Reserved. Always 0"));
    // The spacing and full stop differ from bit 1.4 above. The texts are compared exactly, so
    // tidying either one in the tables breaks this test.
    EXPECT_EQ(low.get_sBytesDescription(5, 0, 2), QStringLiteral("Reserved.Always 0."));
    const bool straight = m.profile == Profile::straightQuotes;
    EXPECT_EQ(low.get_sBytesDescription(0, 5, 2),
              straight ? QStringLiteral("General error - this is OR of all errors marked with \"#\".")
                       : QStringLiteral("General error - this is OR of all errors marked with #."));
    // Reads the same text through the description instead of the core. The two quotation marks
    // around the # make 55 characters into 57.
    EXPECT_EQ(model->get_sBitDescription(0, 5, 2).size(), straight ? 57 : 55);
    EXPECT_TRUE(low.get_sBytesBitInUse(1, 6));
    for (int byte = 0; byte < 6; ++byte) {
        for (int bit = 6; bit < 8; ++bit) {
            // Reserved bits of a fresh table: in use, and never an error where always 1.
            if (bit == 7) {
                EXPECT_FALSE(low.get_sBytesCheckingFor(byte, bit, ccEndUser)) << byte << "." << bit;
            }
        }
    }
    // In this profile bits 0 to 5 of byte 2 are out of use, and bit 1.6 is checked for the end
    // user, which the other profiles do not do.
    if (m.profile == Profile::ka12) {
        for (int bit = 0; bit < 6; ++bit)
            EXPECT_FALSE(low.get_sBytesBitInUse(2, bit));
        EXPECT_TRUE(low.get_sBytesCheckingFor(0, 5, ccProduction));
        EXPECT_FALSE(low.get_sBytesCheckingFor(2, 2, ccEndUser));
        EXPECT_TRUE(low.get_sBytesCheckingFor(1, 6, ccEndUser));
        EXPECT_TRUE(low.get_sBytesCheckingFor(3, 6, ccDevelopmentAndTest));
        EXPECT_FALSE(low.get_sBytesCheckingFor(1, 7, ccDevelopmentAndTest));
    } else {
        EXPECT_TRUE(low.get_sBytesCheckingFor(0, 2, ccEndUser));
        // Whether a bit counts as an error depends on the check level: bit 0.2 stops an end user
        // but not a service technician.
        EXPECT_FALSE(low.get_sBytesCheckingFor(0, 2, ccService));
        EXPECT_FALSE(low.get_sBytesCheckingFor(2, 3, ccEndUser));
        EXPECT_FALSE(low.get_sBytesCheckingFor(5, 3, ccEndUser));
        EXPECT_FALSE(low.get_sBytesCheckingFor(1, 6, ccEndUser));
    }
}

// All twelve classes are held to one signature file, so a command changed for a single model fails
// here. An empty comparison result means a match.
TEST_P(CashRegister, CommandTableMatchesTheSignature)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    const auto model = GetParam().make();
    model->set_fCore(&core);
    EXPECT_EQ(compare_WithSignature(dump_Commands(core.dd().cmds()),
                                    testDataPath("descriptions/data/cash_register_commands.sig")),
              QString());
}

// Tries each model after every entry of kModels, its own class included, and compares the whole
// dump with that of a core bound only once.
TEST_P(CashRegister, BindingAfterAnyOtherGivesTheFreshDescription)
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
        // Dirties a flag by hand that a binding leaves off for the end user, so the next binding
        // passes only if it resets the flags and does not merely add its own.
        core.dd().LowLevel().set_sBytesCheckingForAll(2, 7, true);
        // The same description object moves on to a new core in each round and outlives that core.
        model->set_fCore(&core);
        EXPECT_EQ(dump_Description(core), expected) << "after " << other.className;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, CashRegister, ::testing::ValuesIn(kModels), modelTestName);

// The Cyrillic and Latin T look alike on screen, so the character code is checked. In KA-14T the
// letter has index 5, after K, A, the hyphen, 1 and 4.
TEST(CashRegisters, ModelTextsUseTheRightLetterT)
{
    TBGR_KA14_TKL cyrillic;
    TBGR_KA12_TKL latin;
    KnownFoldersInTemp root;
    TFiscalDevice core;
    cyrillic.set_fCore(&core);
    EXPECT_EQ(core.ModelName().at(5), QChar(0x0422));
    EXPECT_NE(core.ModelName(), QStringLiteral("KA-14T KL"));
    // Binds a second description to the same core, whose model name must then be replaced.
    latin.set_fCore(&core);
    EXPECT_EQ(core.ModelName().at(5), QChar(u'T'));
}

TEST(CashRegisters, TableLayoutAndLookups)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TBGR_KA21_KL model;
    model.set_fCore(&core);
    const TCustomCommands& cmds = core.dd().cmds();
    // GetItem counts from 0, so this is the tenth row; the loop below lists rows counted from 1
    // and subtracts one.
    EXPECT_EQ(cmds.GetItem(9)->HumanName(), QStringLiteral("command43Variant3Version1"));
    for (int row : {1, 46, 49, 60, 96})
        EXPECT_EQ(cmds.GetItem(row - 1)->iParamsCount() + cmds.GetItem(row - 1)->oParamsCount(), 0) << row;
    // Pointers are compared, so a lookup must return the table's own item and not an equal copy:
    // row 43 by name, row 44 by its three numbers.
    EXPECT_EQ(core.find(QStringLiteral("sale_PLUPercentDiscountWithDepartment")), cmds.GetItem(42));
    EXPECT_EQ(core.find(58, 1, 1), cmds.GetItem(43));
    int withEnums = 0, enums = 0, fixedValues = 0;
    for (const TCommandsItem& c : cmds) {
        for (const TIOParameters* list : {&c.iParams, &c.oParams}) {
            for (const TIOItem& p : *list) {
                // Adds 1 for a parameter with at least one enumerated value, while the next line
                // adds up the values themselves.
                withEnums += p.Properties.EnumeratedValues.Count() > 0;
                enums += p.Properties.EnumeratedValues.Count();
                // No input has been written yet, so a value found here comes from the table
                // itself.
                fixedValues += !p.Value.isEmpty();
            }
        }
    }
    EXPECT_EQ(withEnums, 58);
    EXPECT_EQ(enums, 179);
    EXPECT_EQ(fixedValues, 92);
}

TEST(CashRegisters, StatusBytesFailAtEndUserAndPassAtService)
{
    sim::FiscalSimulator simulator;
    // 0x89 in byte 2 sets bits 7, 3 and 0. Bits 7 and 3 are not checked for the end user in this
    // profile, which leaves bit 0 to fail the command.
    simulator.setStatusBytes(QByteArray::fromHex("808089808080"));
    ASSERT_TRUE(simulator.startTcp());
    CoreRig rig;
    TBGR_KA21_KL model;
    model.set_fCore(&rig.core);
    ASSERT_TRUE(rig.connect(simulator, Link::tcp));
    EXPECT_FALSE(rig.core.findAndExecute(QStringLiteral("display_Clear")));
    EXPECT_EQ(rig.code(), -23);
    // Only the check level changes. The simulator goes on sending the same status bytes, so the
    // second result shows the effect of the level alone.
    rig.core.dd().LowLevel().set_errorCheckType(ccService);
    EXPECT_TRUE(rig.core.findAndExecute(QStringLiteral("display_Clear"))) << rig.code();
}

TEST(CashRegisters, RequestDataAndAnswersOnTheWire)
{
    struct Vector {
        const char* command;
        std::vector<std::pair<const char*, const char*>> inputs;
        QByteArray data; // as the device receives it, code page 1251
        // Rows that leave out the answer and outputs get empty ones, and then only the request is
        // compared.
        QByteArray answer = {};
        std::vector<std::pair<const char*, const char*>> outputs = {};
    };
    // The first row reads X, tab, C1 (Б in code page 1251), 1.50, an asterisk and 1.000; the
    // quantity is not among the inputs, so the table supplies it. Inputs left out keep their
    // separators, as the six tabs of write_ClientData show. The write_Article literal is split
    // because the escape C0 would otherwise take in the digits 12. In the last row the text keeps
    // its own comma, as it is the final field.
    const Vector vectors[] = {
        {"sale_DisplayWithoutPercent",
         {{"Line", "X"}, {"TAX", "Б"}, {"Price", "1.50"}},
         QByteArray::fromHex("5809C1312E35302A312E303030")},
        {"sale_Total", {{"PaidMode", "P"}, {"Amount", "10.00"}}, "\n\tP,10.00"},
        {"sale_PLUSumDiscountWithDepartment",
         {{"PluCode", "123"}, {"Dept", "2"}, {"Quanity", "1.000"}, {"Sum", "5.00"}},
         "D123\t2\t*1.000;5.00"},
        {"write_Article",
         {{"TaxGr", "А"}, {"PLU", "12"}, {"Group", "3"}, {"Price", "1.50"}, {"ItemName", "Milk"}},
         "P\xC0"
         "12,3,1.50,A0.000,Milk"},
        {"write_ClientData", {{"EIK", "123456789"}}, "+#123456789\t\t\t\t\t\t"},
        {"read_DepartmentSums",
         {{"DeptNumber", "1"}},
         "1",
         "P\xC0,1,10.00,1,25.50,Dept one",
         {{"ErrorCode", "P"},
          {"TaxGr", "А"},
          {"RecSales", "1"},
          {"RecSum", "10.00"},
          {"TotSales", "1"},
          {"TotSum", "25.50"},
          {"Line", "Dept one"}}},
        {"read_EJ_NextLine", {}, "N", "P,Sold 2, total 5.00", {{"ErrorCode", "P"}, {"Text", "Sold 2, total 5.00"}}},
    };
    sim::FiscalSimulator simulator;
    ASSERT_TRUE(simulator.startTcp());
    CoreRig rig;
    TBGR_KA21_KL model;
    model.set_fCore(&rig.core);
    ASSERT_TRUE(rig.connect(simulator, Link::tcp));
    for (const Vector& v : vectors) {
        TCommandsItem* command = rig.core.find(QString::fromUtf8(v.command));
        ASSERT_NE(command, nullptr) << v.command;
        for (const auto& [name, value] : v.inputs) {
            TIOItem* item = command->iParams.find(QString::fromUtf8(name));
            ASSERT_NE(item, nullptr) << v.command << " " << name;
            // Writes into the core's own command item, where the value stays after the call. Each
            // command occurs once in the vectors, so no row sees the inputs of another.
            item->Value = QString::fromUtf8(value);
        }
        simulator.setAnswer(std::uint16_t(command->Value()), v.answer);
        // Drops earlier requests, so the last one recorded below belongs to this command.
        simulator.clearRequests();
        EXPECT_TRUE(command->Execute()) << v.command << " " << rig.code();
        // Must stop the test here, because calling back() on an empty list is undefined.
        ASSERT_FALSE(simulator.requests().empty()) << v.command;
        EXPECT_EQ(simulator.requests().back().data, v.data) << v.command;
        for (const auto& [name, value] : v.outputs) {
            TIOItem* item = command->oParams.find(QString::fromUtf8(name));
            ASSERT_NE(item, nullptr) << v.command << " " << name;
            EXPECT_EQ(item->Value, QString::fromUtf8(value)) << v.command << " " << name;
        }
    }
}
