// The TAB-framed model descriptions: bindings, the command tables against their
// signatures, the device variables, status bits and request data on the wire.
#include "tests/common/SignatureFile.h"
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionDump.h"
#include "core/opos/TROPOS.h"
#include "descriptions/tab_framed/TabFramedModels.h"

#include <functional>
#include <memory>

namespace {

// One row of the model table with what a core must hold once the model is bound to it. The
// function make creates a new description object for each use, so tests do not share a bound
// model.
struct Model {
    const char* className;
    const char* modelName;
    TFiscalDeviceType type;
    int commands;
    const char* signature; // of the device commands
    std::function<std::unique_ptr<TOlderModelDescription>()> make;
};

// Gives each model class a function of the same type, returning the base class pointer, so that
// the table can store it.
template <class T>
std::unique_ptr<TOlderModelDescription> make()
{
    return std::make_unique<T>();
}

// The sum 75 + 104 keeps two groups apart: the signature covers the first 75 commands, while the
// binding test expects all 179. The cash register has 88 commands, all covered by its signature.
// KD-63D and KD-64 share one signature file, so a change to the commands of one must be made in
// the other too.
const Model kModels[] = {
    {"TBGR_KC46", "KC-46 KL", FiscalPrinter, 75 + 104, "tab_framed_kc46_commands.sig", make<TBGR_KC46>},
    {"TBGR_KD63_D", "KD-63D KL", FiscalPrinter, 75 + 104, "tab_framed_kd_commands.sig", make<TBGR_KD63_D>},
    {"TBGR_KD64", "KD-64 KL", FiscalPrinter, 75 + 104, "tab_framed_kd_commands.sig", make<TBGR_KD64>},
    {"TBGR_KB32", "KB-32 KL", ElectronicCashRegister, 88, "tab_framed_kb32_commands.sig", make<TBGR_KB32>},
};

class TabFramedModel : public ::testing::TestWithParam<Model> { };

// GoogleTest finds this by its name and signature and prints the class name in failures instead of
// the raw bytes of the row.
void PrintTo(const Model& model, std::ostream* os)
{
    *os << model.className;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique, which suits the class name but not "KC-46 KL".
std::string modelTestName(const ::testing::TestParamInfo<Model>& info)
{
    return info.param.className;
}

// Writes the rules of one parameter as four fields with single spaces between them, for example
// "int 0..9 1..1 PTUL": type, value limits, length limits and check letters.
// DeviceVariablesAreFoundByTheirNames cuts the text at these spaces.
QString valueText(const TIOItem& item)
{
    const TParamAttribute& p = item.Properties;
    // The position in this list is the numeric value of ValueType, so the order must follow that
    // enumeration.
    const char* types[] = {"int", "str", "cur", "qty", "exch"};
    QString checks;
    for (int option = 0; option < 7; ++option) {
        // The number of the option picks its letter, so option 0 gives "P" and option 6 gives "E".
        // A parameter without any check is shown as "-".
        if (p.CheckOptions.contains(TCheckParamOption(option)))
            checks += QLatin1Char("PTULXNE"[option]);
    }
    return QStringLiteral("%1 %2..%3 %4..%5 %6")
        .arg(QLatin1String(types[p.ValueType]), p.LowLimitValue, p.UpperLimitValue)
        .arg(p.MinLengthValue)
        .arg(p.MaxLengthValue)
        .arg(checks.isEmpty() ? QStringLiteral("-") : checks);
}

} // namespace

TEST_P(TabFramedModel, BindingFillsAFreshCore)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    const Model& m = GetParam();
    const auto model = m.make();
    // Setting the core is what loads the description into it. The load report is checked first,
    // because the counts below mean nothing after a failed load.
    model->set_fCore(&core);
    ASSERT_TRUE(model->loadReport().ok) << model->loadReport().text().toStdString();
    EXPECT_EQ(core.ModelName(), QString::fromUtf8(m.modelName));
    EXPECT_EQ(core.dd().DeviceType(), m.type);
    EXPECT_EQ(core.dd().LowLevel().ProtocolType(), protocol_Type2);
    EXPECT_EQ(core.dd().LowLevel().statusBytes().ByteCountInUse(), 8);
    EXPECT_EQ(core.dd().cmds().Count(), m.commands);
    EXPECT_EQ(core.dd().pcrs().Count(), 132);
    EXPECT_EQ(core.OPOS().Props().bValues.GetItem(54)->Name, QStringLiteral("CapEmptySensor"));
    const TLowLevel& low = core.dd().LowLevel();
    for (int byte = 0; byte < 8; ++byte) {
        // Goes through all 64 status bits. Texts 0 and 2 must be equal for each bit, and no bit of
        // bytes 3, 5, 6 and 7 may count as an error at the end user level.
        for (int bit = 0; bit < 8; ++bit) {
            EXPECT_EQ(low.get_sBytesDescription(byte, bit, 0), low.get_sBytesDescription(byte, bit, 2));
            if (byte == 3 || byte >= 5) {
                EXPECT_FALSE(low.get_sBytesCheckingFor(byte, bit, ccEndUser));
            }
        }
    }
}

TEST_P(TabFramedModel, DeviceCommandsMatchTheirSignature)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    const auto model = GetParam().make();
    model->set_fCore(&core);
    // The total decides how many lines belong to the signature: 179 is above 100 and gives the
    // first 75, while 88 gives all 88. A model with other counts needs this choice extended.
    const QStringList dump = dump_Commands(core.dd().cmds()).mid(0, GetParam().commands > 100 ? 75 : 88);
    const QString path = testDataPath(QStringLiteral("descriptions/data/") + QLatin1String(GetParam().signature));
    EXPECT_EQ(compare_WithSignature(dump, path), QString());
}

TEST_P(TabFramedModel, BindingAfterAnyOtherGivesTheFreshDescription)
{
    KnownFoldersInTemp root;
    TFiscalDevice fresh;
    const auto model = GetParam().make();
    model->set_fCore(&fresh);
    const QStringList expected = dump_Description(fresh);
    // The list includes the tested model itself, so binding the same description twice in a row is
    // covered as well.
    for (const Model& other : kModels) {
        TFiscalDevice core;
        const auto before = other.make();
        before->set_fCore(&core);
        // Leaves a changed setting behind that a fresh description does not have, so the next
        // binding has to reset the checks and not just overwrite the commands.
        core.dd().LowLevel().set_sBytesCheckingForAll(6, 7, true);
        // The same model object was bound to the fresh core before. It must fill a second core
        // equally well, whatever that core held.
        model->set_fCore(&core);
        EXPECT_EQ(dump_Description(core), expected) << "after " << other.className;
    }
}

// The class name ends each test name, for example
// Models/TabFramedModel.BindingFillsAFreshCore/TBGR_KC46, which can be used as a test filter.
INSTANTIATE_TEST_SUITE_P(Models, TabFramedModel, ::testing::ValuesIn(kModels), modelTestName);

TEST(TabFramed, DeviceVariablesAreFoundByTheirNames)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TBGR_KD64 model;
    model.set_fCore(&core);
    // The writes are added before the first read, so the generator gives them all the
    // key 255/0/1; each is reached by its name "write_" + variable.
    QStringList lines;
    int writes = 0, reads = 0;
    // The file gives only the variable names here. The rest of each line is built again from the
    // core and compared with the file at the end.
    for (const QString& name : read_SignatureFile(testDataPath("descriptions/data/tab_framed_device_variables.sig"))) {
        const QString variable = name.section(QStringLiteral(" | "), 0, 0);
        TCommandsItem* write = core.find(QStringLiteral("write_") + variable);
        TCommandsItem* read = core.find(QStringLiteral("read_") + variable);
        // A variable may lack a write command, which its line shows as "none", but it must have a
        // read command.
        ASSERT_NE(read, nullptr) << variable.toStdString();
        QString line = variable + QStringLiteral(" | ");
        if (write) {
            ++writes;
            EXPECT_EQ(write->Value(), 255);
            EXPECT_EQ(write->Variant(), 0);
            EXPECT_EQ(write->Version(), 1);
            line += valueText(*write->iParams.find(QStringLiteral("Value")));
        } else {
            line += QStringLiteral("none");
        }
        ++reads;
        // The read variants count up from 1 in the order of the file, so the file has to list the
        // variables in the order in which their read commands were added.
        EXPECT_EQ(read->Variant(), reads);
        const QString readValue = valueText(*read->oParams.find(QStringLiteral("VarValue")));
        // Keeps only the first two fields of the read value: "int 0..9 1..1 PTUL" becomes "int
        // 0..9".
        lines << line + QStringLiteral(" | ") + readValue.section(QLatin1Char(' '), 0, 1);
    }
    // With 51 writes and 53 reads, two variables can be read but not written.
    EXPECT_EQ(writes, 51);
    EXPECT_EQ(reads, 53);
    EXPECT_EQ(compare_WithSignature(lines, testDataPath("descriptions/data/tab_framed_device_variables.sig")),
              QString());
}

TEST(TabFramed, StatusBitsOfPrintersAndCashRegister)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    // This reference is used across both bindings below, so the later checks see what the second
    // model left in the same core.
    const TLowLevel& low = core.dd().LowLevel();
    TBGR_KC46 printer;
    printer.set_fCore(&core);
    // The same bit can be an error at one level and be ignored at another: bit 6 of byte 0 counts
    // for the end user but not in production, while bit 4 counts in production.
    EXPECT_TRUE(low.get_sBytesCheckingFor(0, 6, ccEndUser));
    EXPECT_FALSE(low.get_sBytesCheckingFor(0, 6, ccProduction));
    EXPECT_TRUE(low.get_sBytesCheckingFor(0, 4, ccProduction));
    EXPECT_TRUE(low.get_sBytesCheckingFor(2, 2, ccEndUser));
    EXPECT_FALSE(low.get_sBytesCheckingFor(2, 2, ccDevelopmentAndTest));
    EXPECT_EQ(low.get_sBytesDescription(1, 7, 1), QStringLiteral("Reserved.Always 1."));
    EXPECT_EQ(low.get_sBytesDescription(4, 5, 1),
              QString::fromUtf8("OR of all errors marked with ‘*’ from Bytes 4 и 5."));
    TBGR_KB32 cashRegister;
    cashRegister.set_fCore(&core);
    // On the cash register bit 6 of byte 0 is ignored at all four levels and bit 5 is checked at
    // all four, so the printer's settings must not survive the second binding.
    for (TErrorChecking level : {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser}) {
        EXPECT_FALSE(low.get_sBytesCheckingFor(0, 6, level));
        EXPECT_TRUE(low.get_sBytesCheckingFor(0, 5, level));
    }
    EXPECT_EQ(low.get_sBytesDescription(0, 6, 0), QStringLiteral("Always 0."));
    EXPECT_EQ(low.get_sBytesDescription(3, 7, 2), QStringLiteral("Reserved for internal usage."));
    EXPECT_FALSE(low.get_sBytesBitInUse(2, 1));
}

TEST(TabFramed, CoverOpenFailsAtEndUserAndPassesAtProduction)
{
    sim::FiscalSimulator simulator;
    simulator.setFormat(sim::PacketFormat::Type2);
    // The first byte, C0, has bits 7 and 6 set, and the others, 80, have only bit 7. Bit 6 of byte
    // 0 is thus the one status bit that differs from the idle pattern.
    simulator.setStatusBytes(QByteArray::fromHex("C080808080808080"));
    ASSERT_TRUE(simulator.startTcp());
    CoreRig rig;
    TBGR_KD64 model;
    model.set_fCore(&rig.core);
    rig.core.delimitersList = QStringList{QStringLiteral("\t")};
    ASSERT_TRUE(rig.connect(simulator, Link::tcp));
    // No level has been set yet, so this also shows that a newly bound core checks at the end user
    // level.
    EXPECT_FALSE(rig.core.findAndExecute(QStringLiteral("display_Clear")));
    // The simulator goes on sending the same status bytes. Only the level changes, so the second
    // result depends on that alone.
    rig.core.dd().LowLevel().set_errorCheckType(ccProduction);
    EXPECT_TRUE(rig.core.findAndExecute(QStringLiteral("display_Clear"))) << rig.code();
}

TEST(TabFramed, ReceiptAndItemOnTheWire)
{
    // One command of a printer or of the cash register. Empty data means that the request is not
    // compared, and an empty answer is replaced by "0\t", a bare error code.
    struct Vector {
        bool cashRegister;
        int code, variant, version;
        std::vector<std::pair<const char*, const char*>> inputs;
        QByteArray data;
        QByteArray answer = {};
        std::vector<std::pair<const char*, const char*>> outputs = {};
    };
    // Inputs that are not named go out as empty fields but keep their TAB. In command 49 the two
    // fields between quantity and department are empty, hence "2.000\t\t\t1\t". The Cyrillic
    // letter "Б" travels as the single byte C1, its Windows-1251 code, in the request as well as
    // in the answer.
    const Vector vectors[] = {
        {false,
         48,
         0,
         0,
         {{"OpCode", "1"}, {"OpPwd", "0000"}, {"TillNmb", "1"}},
         "1\t0000\t1\t\t",
         "0\t12\t",
         {{"ErrorCode", "0"}, {"SlipNumber", "12"}}},
        {false,
         49,
         0,
         0,
         {{"PluName", "Milk"}, {"TaxCd", "2"}, {"Price", "1.50"}, {"Quantity", "2.000"}, {"Department", "1"}},
         "Milk\t2\t1.50\t2.000\t\t\t1\t"},
        {false,
         53,
         0,
         0,
         {{"PaidMode", "0"}, {"Amount", "3.00"}},
         "0\t3.00\t",
         "0\tD\t0.00\t",
         {{"ErrorCode", "0"}, {"Status", "D"}, {"Amount", "0.00"}}},
        {false, 255, 0, 1, {}, {}},
        {true,
         107,
         1,
         0,
         {{"PLU", "12"},
          {"TaxGr", "Б"},
          {"Dep", "1"},
          {"Group", "2"},
          {"PriceType", "0"},
          {"Price", "1.50"},
          {"Quantity", "5.000"},
          {"ItemName", "Milk"}},
         "P\t12\t\xC1\t1\t2\t0\t1.50\t\t5.000\t\t\t\t\tMilk\t"},
        {true,
         107,
         4,
         0,
         {{"PLU", "12"}},
         "R\t12\t",
         "0\t12\t\xC1\t1\t2\t0\t1.50\t0.00\t0.000\t5.000\t\t\t\t\tMilk\t",
         {{"PLU", "12"}, {"TaxGr", "Б"}, {"Price", "1.50"}, {"StockQty", "5.000"}, {"ItemName", "Milk"}}},
    };
    sim::FiscalSimulator simulator;
    simulator.setFormat(sim::PacketFormat::Type2);
    ASSERT_TRUE(simulator.startTcp());
    CoreRig rig;
    TBGR_KD63_D printer;
    TBGR_KB32 cashRegister;
    bool bound = false, boundCashRegister = false;
    for (const Vector& v : vectors) {
        // Binds only on the first row and when the kind of device changes. The rows are grouped by
        // device, so the core is bound twice in all, and the old connection is closed before each
        // binding.
        if (!bound || v.cashRegister != boundCashRegister) {
            rig.core.TCPIP().closeConnection();
            (v.cashRegister ? static_cast<TOlderModelDescription&>(cashRegister) : printer).set_fCore(&rig.core);
            rig.setFormat(protocol_Type2);
            ASSERT_TRUE(rig.connect(simulator, Link::tcp));
            bound = true;
            boundCashRegister = v.cashRegister;
        }
        if (v.code == 255)
            continue;
        // The command is looked up again for every row, since a new binding replaces the command
        // list and old pointers may not be kept.
        TCommandsItem* command = rig.core.find(v.code, std::uint16_t(v.variant), std::uint16_t(v.version));
        ASSERT_NE(command, nullptr) << v.code << "/" << v.variant;
        for (const auto& [name, value] : v.inputs) {
            TIOItem* item = command->iParams.find(QString::fromUtf8(name));
            ASSERT_NE(item, nullptr) << v.code << " " << name;
            item->Value = QString::fromUtf8(value);
        }
        simulator.setAnswer(std::uint16_t(v.code), v.answer.isEmpty() ? QByteArray("0\t") : v.answer);
        // Clears what earlier rows left, so that back() below can only be a request of this
        // command.
        simulator.clearRequests();
        EXPECT_TRUE(command->Execute()) << v.code << "/" << v.variant << " " << rig.code();
        ASSERT_FALSE(simulator.requests().empty());
        if (!v.data.isEmpty()) {
            EXPECT_EQ(simulator.requests().back().data, v.data) << v.code << "/" << v.variant;
        }
        // Inputs and outputs are separate lists and may use the same name. Command 53 sends the
        // Amount 3.00 and receives the Amount 0.00, and only the received one is checked here.
        for (const auto& [name, value] : v.outputs) {
            TIOItem* item = command->oParams.find(QString::fromUtf8(name));
            ASSERT_NE(item, nullptr) << v.code << " " << name;
            EXPECT_EQ(item->Value, QString::fromUtf8(value)) << v.code << " " << name;
        }
    }
}
