// Creating the main data module: its components, settings, network check, formats
// and the PC information.
#include "core/TFiscalDevice.h"
#include "core/model/TModelDescription.h"
#include "shell/TAppSettings.h"
#include "shell/TModelTable.h"
#include "support/TFormatSettings.h"
#include "support/TProgramFormats.h"
#include "tests/shell/ShellRig.h"

#include <QFileInfo>
#include <stdexcept>

using namespace shelltest;

namespace {

// The empty subclass only gives these tests a suite name of their own; the fixture is ShellTest as
// it stands.
class DataModule : public ShellTest { };

} // namespace

TEST_F(DataModule, CreationLoadsTheSettingsAndBindsKA19)
{
    auto dm = makeProgramDm();
    EXPECT_TRUE(dm->fromSettings);
    EXPECT_EQ(dm->err_Code(), 0);
    EXPECT_TRUE(QFileInfo::exists(dm->appSettings().iniFileName()));
    EXPECT_EQ(dm->settings().GlobalIndex, 55);
    EXPECT_TRUE(dm->settings().Connected.toLAN);
    EXPECT_EQ(dm->fCore().ModelName(), QStringLiteral("KA-19 KL"));
    ASSERT_NE(dm->model("KC_49"), nullptr);
    // Two descriptions hold the same core after creation: KC_49, which the table in the last test
    // lists under code 55, and KA19_KL_. The name read from the core is KA-19 KL, so that binding
    // is the one in force. KC_45 took part in neither and still holds null.
    EXPECT_EQ(dm->model("KC_49")->fCore(), &dm->fCore());
    EXPECT_EQ(dm->model("KA19_KL_")->fCore(), &dm->fCore());
    EXPECT_EQ(dm->model("KC_45")->fCore(), nullptr);
    EXPECT_EQ(dm->systemInfo.size(), 55);
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(DataModule, EveryBinderOfTheCurrentModelsBindsItsModel)
{
    auto dm = makeProgramDm();
    const QList<int> kinds = {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62,
                              63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74};
    for (int code : kinds) {
        SCOPED_TRACE(code);
        // bindAndInit() picks the description by settings().Model, so the model has to be set
        // before each call. The codes 51 to 74 are the ones with true in the last column of the
        // table further down.
        dm->settings().Model = TDEVICE_MODEL(code);
        EXPECT_EQ(dm->bindAndInit(), 0);
        const int row = dm->suported_Devices().GetDeviceIndex_ByModel(TDEVICE_MODEL(code));
        // The expected name comes from the supported device's own row, not from a literal, so the
        // core's name and the device list cannot drift apart unnoticed.
        EXPECT_EQ(dm->fCore().ModelName(), dm->suported_Devices().row(row)->Device.i90.deviceName);
    }
}

TEST_F(DataModule, NoNetworkIsToldOnceAndTheStartGoesOn)
{
    auto dm = make(testFamilies(), false);
    EXPECT_EQ(alerts, QStringList{QStringLiteral("Проверка за връзка към интернет.")});
    EXPECT_FALSE(dm->settings().Connected.toLAN);
    EXPECT_EQ(dm->err_Code(), 0);
    EXPECT_TRUE(QFileInfo::exists(dm->appSettings().iniFileName()));

    // The first module's alert has to go, because the check below compares the whole list with a
    // single text.
    alerts.clear();
    TdmOptions options;
    options.families = testFamilies();
    // Here the check throws where the case above merely finds no network. The exception must not
    // leave the constructor: its text becomes the one alert and toLAN stays false.
    options.lanCheck = [](QString&) -> bool { throw std::runtime_error("no network stack"); };
    Tdm failing(std::move(options));
    EXPECT_EQ(alerts, QStringList{QStringLiteral("no network stack")});
    EXPECT_FALSE(failing.settings().Connected.toLAN);
}

TEST_F(DataModule, SettingChangeRestoresTheFormats)
{
    // Declared before the module and so destroyed after it, because the test overwrites formats
    // that are global to the whole program.
    TFormatSettingsGuard keep;
    auto dm = makeDm();
    // A copy of the global formats with three fields altered. LongTimeFormat is left alone, so its
    // check at the end shows that the handler does not spoil a field that was right.
    TFormatSettings changed = TFormatSettings::global();
    changed.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    changed.DecimalSeparator = u',';
    changed.DateSeparator = u'-';
    TProgramFormats::put_InForce(changed);
    dm->AppEvents_SettingChange();
    EXPECT_EQ(TFormatSettings::global().ShortDateFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(TFormatSettings::global().DecimalSeparator, u'.');
    EXPECT_EQ(TFormatSettings::global().DateSeparator, u'.');
    EXPECT_EQ(TFormatSettings::global().LongTimeFormat, QStringLiteral("hh:mm:ss"));
}

TEST_F(DataModule, PCInformationLines)
{
    auto dm = makeDm();
    dm->set_WorkArea(QRect(0, 0, 1920, 1040));
    // Skipping empty parts keeps a closing line break from counting as one more line. The 55 lines
    // match the 55 entries of systemInfo after creation.
    const QStringList all = dm->get_PCInfo(true, true).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(all.size(), 55);
    EXPECT_TRUE(all.first().startsWith(QStringLiteral("Identification.IPAddress: ")));
    EXPECT_TRUE(all.last().startsWith(QStringLiteral("Memory.Total.VirtualMemory: ")));
    for (const QString& line : all) {
        const QString key = line.section(u':', 0, 0);
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(line.indexOf(QStringLiteral(": ")), key.size());
        // left(40) returns a shorter string whole, so the next check alone would not notice
        // missing padding. A line with an empty value still has its 40 characters.
        EXPECT_TRUE(line.size() >= 40);
        EXPECT_EQ(line.left(40).trimmed(), key + u':'); // the value starts at column 41
    }
    // The edges are start plus size: 0 + 1040 and 0 + 1920. QRect::bottom() and right() would give
    // 1039 and 1919, since Qt counts the last pixel inside the rectangle. The key with its colon
    // and space takes 24 characters here, so 16 spaces follow before the value.
    EXPECT_TRUE(all.contains(QStringLiteral("System.WorkArea.Bottom: ").leftJustified(40) + "1040"));
    EXPECT_TRUE(all.contains(QStringLiteral("System.WorkArea.Right: ").leftJustified(40) + "1920"));
    EXPECT_TRUE(all.contains(QStringLiteral("OS.OSVersion: ").leftJustified(40) + "Unknown"));
    // number keys without a Linux counterpart still read as numbers
    for (const char* key : {"OS.ServicePackVersion", "Memory.Total.VirtualMemory", "Memory.Free.VirtualMemory"})
        EXPECT_TRUE(all.contains((QLatin1String(key) + QStringLiteral(": ")).leftJustified(40) + "0")) << key;
    // value(0) yields an empty string when no line matches; the conversion then sets numeric to
    // false and the test fails without reading past the list.
    const QString total = all.filter(QStringLiteral("Memory.Total.PhysicalMemory")).value(0).mid(40);
    bool numeric = false;
    EXPECT_GT(total.toLongLong(&numeric), 0);
    EXPECT_TRUE(numeric);

    const QStringList plain = dm->get_PCInfo(false, false).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Both switches off drop 55 - 46 = 9 lines, among them the Identification line that came first
    // and the Memory line that came last.
    ASSERT_EQ(plain.size(), 46);
    EXPECT_TRUE(plain.first().startsWith(QStringLiteral("Folders.AppData: ")));
    EXPECT_TRUE(plain.last().startsWith(QStringLiteral("System.WorkArea.Top: ")));
}

// Every code the binding knows, with its object and the three columns (by row,
// init and client mode, bindAndInit).
TEST_F(DataModule, TheModelTableOfTheProgram)
{
    // Codes may share an object: 8 and 37 both name KC43_KL, but 37 gives null for init. Codes 1
    // and 3 are the opposite case, found for init but not by row.
    struct Row {
        int code;
        const char* object;
        bool byRow, init, bind;
    };
    // clang-format off
    const Row rows[] = {
        {1, "KC43_DV", false, true, false},   {3, "KC51_05", false, true, false},   {8, "KC43_KL", true, true, false},
        {9, "KC41_KL", true, true, false},    {12, "KD61_KL", true, true, false},   {22, "KC49_KL", true, true, false},
        {23, "KA12_KL", true, true, false},   {24, "KA13_KL", true, true, false},   {25, "KA14_KL", true, true, false},
        {26, "KC51_05", true, true, false},   {32, "KA11_KL", true, true, false},   {33, "KA16_KL", true, true, false},
        {34, "KA19_KL_", true, true, false},  {36, "KA19_SKL_", true, true, false}, {37, "KC43_KL", true, false, false},
        {38, "KA11_B_KL", true, true, false}, {39, "KB32_KL", true, true, false},   {40, "KD_63_KL", true, true, false},
        {41, "KC_46_KL", true, true, false},  {42, "KA21_KL", true, true, false},   {43, "KD_63D_KL", true, true, false},
        {45, "KD_64_KL", true, true, false},  {46, "KB31_TKL", true, true, false},  {47, "KA13_TKL", true, true, false},
        {48, "KA14_TKL", true, true, false},  {49, "KA21_TKL", true, false, false}, {50, "KA12_TKL", true, true, false},
        {51, "KA_13", true, true, true},      {52, "KA_21", true, true, true},      {53, "KB_31", true, true, true},
        {54, "KA_11", true, true, true},      {55, "KC_49", true, true, true},      {56, "KC_44", true, true, true},
        {57, "KC_47", true, true, true},      {58, "KE_71F", true, true, true},     {59, "KE_72F", true, true, true},
        {60, "KD_61", true, true, true},      {61, "KD_63X", true, true, true},     {62, "KC_45X", true, true, true},
        {63, "KA_14", true, true, true},      {64, "KA_12", true, true, true},      {65, "KA_13X", true, true, true},
        {66, "KB_32X", true, true, true},     {67, "KD_62X", true, true, true},     {68, "KB_31X", true, true, true},
        {69, "KA_11B", true, true, true},     {70, "KC_45", true, true, true},      {71, "KA_11C", true, true, true},
        {72, "KC_45XE", true, true, true},    {73, "KC_45XR", true, true, true},    {74, "KA_21X", true, true, true},
    };
    // clang-format on
    auto dm = makeProgramDm();
    const TModelTable& t = dm->models();
    QList<int> known;
    for (const Row& r : rows) {
        known << r.code;
        SCOPED_TRACE(r.code);
        TModelDescription* object = dm->model(QString::fromLatin1(r.object));
        // A missing object must be reported and skipped here: with a null object the comparisons
        // below would pass whenever the lookup returned null too.
        if (!object) {
            ADD_FAILURE() << "no object " << r.object;
            continue;
        }
        EXPECT_EQ(t.byRow(r.code), r.byRow ? object : nullptr);
        EXPECT_EQ(t.forInit(r.code), r.init ? object : nullptr);
        EXPECT_EQ(t.forBindAndInit(r.code), r.bind ? object : nullptr);
    }
    // The codes without a row above, such as 0 or 2, must lead to no description for any use. A
    // binding added without its row in this table fails here.
    for (int code = 0; code < TDEVICE_MODEL_Count; ++code) {
        if (!known.contains(code)) {
            SCOPED_TRACE(code);
            EXPECT_EQ(t.forUse(code, use_All), nullptr);
        }
    }
    // These descriptions exist as objects of the module although no code in the table leads to
    // them.
    for (const char* never : {"KC41_DV", "KC48_DV", "KC_43", "KF_81"})
        EXPECT_NE(dm->model(QString::fromLatin1(never)), nullptr) << never;

    // Code 42 is KA21_KL, with true for init and false for bindAndInit. Binding through the global
    // index therefore succeeds, while bindAndInit() for the KL model returns an error code and not
    // 0.
    dm->settings().GlobalIndex = 42;
    EXPECT_TRUE(dm->SetFCore_ByGlobalIndex());
    EXPECT_EQ(dm->model("KA21_KL")->fCore(), &dm->fCore());
    dm->settings().Model = dm_KL_KA21;
    EXPECT_EQ(dm->bindAndInit(), -33025);
}
