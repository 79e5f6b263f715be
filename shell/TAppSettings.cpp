#include "shell/TAppSettings.h"

#include "support/KnownFolders.h"
#include "support/ResultCodes.h"
#include "support/TIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <span>

namespace {

const QString kTilset = QStringLiteral("Tilset");
const QString kHeader = QStringLiteral("HeaderSettings");
const QString kDebug = QStringLiteral("DebugMode");
const QString kFolderDenied = QStringLiteral("The program can't create the setting folder - access is denied.");

using S = TTilset_GlobalSettings;

QString withSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Booleans and integers of section "Tilset" that are stored as they stand, in the
// order they are written.
struct BoolKey {
    const char* key;
    bool& (*field)(S&);
    bool def;
};
struct IntKey {
    const char* key;
    int32_t& (*field)(S&);
    int32_t def;
};

#define BOOL_KEY(name, expr, def)                                                                                      \
    {                                                                                                                  \
        name, [](S& s) -> bool& { return s.expr; }, def                                                                \
    }
#define INT_KEY(name, expr, def)                                                                                       \
    {                                                                                                                  \
        name, [](S& s) -> int32_t& { return s.expr; }, def                                                             \
    }

const BoolKey kQuestionKeys[] = {
    BOOL_KEY("SIM_S_AutoRefresh_MobileOperatorStatus", MobileOpsSettings.SIM_S_AutoRefresh_MobileOperatorStatus, true),
    BOOL_KEY("SIM_S_NRA_WithoutDevice", Questions.SIM_S_NRA_WithoutDevice, true),
    BOOL_KEY("SIM_S_MOP_Status", Questions.SIM_S_MOP_Status, false),
    BOOL_KEY("SIM_B_AutoRefresh_MobileOperatorStatus", MobileOpsSettings.SIM_B_AutoRefresh_MobileOperatorStatus, true),
    BOOL_KEY("SIM_B_Question_EditFeeValues", Questions.SIM_B_Question_EditFeeValues, false),
    BOOL_KEY("SIM_B_OrderData_CancelChoosen_01", Questions.SIM_B_OrderData.CancelChoosen_01, false),
    BOOL_KEY("SIM_B_OrderData_AddChoosen_01", Questions.SIM_B_OrderData.AddChoosen_01, false),
    BOOL_KEY("SIM_B_OrderData_AddAll_01", Questions.SIM_B_OrderData.AddAll_01, false),
    BOOL_KEY("SIM_B_EditRequestData", Questions.SIM_B_OrderData.EditRequestData, false),
    BOOL_KEY("SIM_B_OrderData_CancelChoosen_02", Questions.SIM_B_OrderData.CancelChoosen_02, false),
    BOOL_KEY("SIM_B_OrderData_CancelAll", Questions.SIM_B_OrderData.CancelAll, false),
    BOOL_KEY("SIM_B_OrderData_ExportToInvoice", Questions.SIM_B_OrderData.ExportToInvoice, true),
    BOOL_KEY("SIM_B_OrderData_ToInvoice", Questions.SIM_B_OrderData.ToInvoice, false),
    BOOL_KEY("SIM_B_InvoiceData_MarkAsPaid", Questions.SIM_B_InvoiceData.MarkAsPaid, false),
    BOOL_KEY("SIM_B_InvoiceData_AlwaysExportData", Questions.SIM_B_InvoiceData.AlwaysExportData, true),
    BOOL_KEY("SIM_B_InvoiceData_ConfirmExport", Questions.SIM_B_InvoiceData.ConfirmExport, false),
    BOOL_KEY("SIM_B_InvoiceData_CancelChoosen", Questions.SIM_B_InvoiceData.CancelChoosen, false),
    BOOL_KEY("SIM_B_InvoiceData_CancelAll", Questions.SIM_B_InvoiceData.CancelAll, false),
};

// The navigation values are enumerations stored by ordinal, each with its own range.
struct EnumKey {
    const char* key;
    uint8_t& (*field)(S&);
    int max;
};
#define ENUM_KEY(name, expr, max)                                                                                      \
    {                                                                                                                  \
        name, [](S& s) -> uint8_t& { return reinterpret_cast<uint8_t&>(s.expr); }, max                                 \
    }
const EnumKey kNavigationKeys[] = {
    ENUM_KEY("NavigationType", NavigationSet.NavigationType, 2),
    ENUM_KEY("NavigationButtonsType", NavigationSet.NavigationButtonsType, 1),
    ENUM_KEY("SIM_B_OrderData_SpeedBtnsType", NavigationSet.SIM_B_OrderData.SpeedBtnsType, 1),
    ENUM_KEY("SIM_B_Filter_ActiveRequests", NavigationSet.SIM_B_OrderData.Filter_ActiveRequests, 1),
    ENUM_KEY("SIM_B_Filter_ActiveRequestsInList", NavigationSet.SIM_B_OrderData.Filter_ActiveRequestsInList, 1),
    ENUM_KEY("SIM_B_InvoiceData_SpeedBtnsType", NavigationSet.SIM_B_InvoiceData.SpeedBtnsType, 1),
    ENUM_KEY("SIM_B_InvoiceData_Filter_InvoiceHeaders", NavigationSet.SIM_B_InvoiceData.Filter_InvoiceHeaders, 1),
    ENUM_KEY("SIM_B_InvoiceData_Filter_InvoiceDataInList", NavigationSet.SIM_B_InvoiceData.Filter_InvoiceDataInList, 1),
};
const EnumKey kPageKeys[] = {
    ENUM_KEY("StartPage_AfterFDConnection", StartPage_AfterFDConnection, 7),
    ENUM_KEY("FD_StartFocus", FD_StartFocus, 4),
};

// The two fiscal-tab flags are not read: they are always on and written as on.
#define TALLION_BOOL(field) BOOL_KEY(#field, Tallion.field, true)
const BoolKey kTallionFlags[] = {
    TALLION_BOOL(a_autoRefresh_ClicheTab),      TALLION_BOOL(a_autoRefresh_VATTab),
    TALLION_BOOL(a_autoRefresh_FiscalTab),      TALLION_BOOL(a_autoRefresh_ParamsTab),
    TALLION_BOOL(autoRefresh_ClicheTab),        TALLION_BOOL(autoRefresh_VATTab),
    TALLION_BOOL(autoRefresh_FiscalTab),        TALLION_BOOL(autoRefresh_ParamsTab),
    TALLION_BOOL(autoRefresh_FormatTab),        TALLION_BOOL(autoRefresh_ServiceTab),
    TALLION_BOOL(autoRefresh_StockTab),         TALLION_BOOL(autoRefresh_DepartmentTab),
    TALLION_BOOL(autoRefresh_PaymentsTab),      TALLION_BOOL(autoRefresh_CurrencyTab),
    TALLION_BOOL(autoRefresh_OperatorTab),      TALLION_BOOL(autoRefresh_KeysTab),
    TALLION_BOOL(autoRefresh_CorrectionsTab),   TALLION_BOOL(autoRefresh_ClientInfoTab),
    TALLION_BOOL(autoRefresh_InvoicesTab),      TALLION_BOOL(useButtonsForReading),
    TALLION_BOOL(x_autoRefresh_ClicheTab),      TALLION_BOOL(x_autoRefresh_VATTab),
    TALLION_BOOL(x_autoRefresh_FiscalTab),      TALLION_BOOL(x_autoRefresh_ParamsTab),
    TALLION_BOOL(x_autoRefresh_FormatTab),      TALLION_BOOL(x_autoRefresh_ServiceTab),
    TALLION_BOOL(x_autoRefresh_StockTab),       TALLION_BOOL(x_autoRefresh_DepartmentTab),
    TALLION_BOOL(x_autoRefresh_PaymentsTab),    TALLION_BOOL(x_autoRefresh_CurrencyTab),
    TALLION_BOOL(x_autoRefresh_OperatorTab),    TALLION_BOOL(x_autoRefresh_KeysTab),
    TALLION_BOOL(x_autoRefresh_CorrectionsTab), TALLION_BOOL(x_autoRefresh_Communication),
    TALLION_BOOL(x_autoRefresh_InvoicesTab),    TALLION_BOOL(x_autoRefresh_Measures),
    TALLION_BOOL(x_autoRefresh_PPad),           TALLION_BOOL(x_autoRefresh_ClientInfoTab),
    TALLION_BOOL(x_useButtonsForReading),
};
bool alwaysOn(const char* key)
{
    return qstrcmp(key, "a_autoRefresh_FiscalTab") == 0 || qstrcmp(key, "autoRefresh_FiscalTab") == 0;
}

const IntKey kTallionInts[] = {
    INT_KEY("ObjectType_IntervalAfterKeyPress", NAPConfig.ObjectType.IntervalAfterKeyPress, 2000),
    INT_KEY("O_Items_DefVAT", Tallion.O_Items_DefVAT, 1),
    INT_KEY("O_Items_DefStock", Tallion.O_Items_DefStock, 1),
    INT_KEY("O_Items_DefDepartment", Tallion.O_Items_DefDepartment, 0),
    INT_KEY("O_Items_DefTypePrice", Tallion.O_Items_DefTypePrice, 0),
    INT_KEY("X_Items_DefVAT", Tallion.X_Items_DefVAT, 1),
    INT_KEY("X_Items_DefStock", Tallion.X_Items_DefStock, 1),
    INT_KEY("X_Items_DefDepartment", Tallion.X_Items_DefDepartment, 0),
    INT_KEY("X_Items_DefTypePrice", Tallion.X_Items_DefTypePrice, 0),
    INT_KEY("X_Items_DefmUnit", Tallion.X_Items_DefmUnit, 1),
};

const BoolKey kScriptFlags[] = {
    BOOL_KEY("StopOnError.Checked", ScryptBehaviour.stopOnError, true),
    BOOL_KEY("ShowStatusError.Checked", ScryptBehaviour.ShowStatusError, true),
    BOOL_KEY("AddStatusErrorToLog.Checked", ScryptBehaviour.AddStatusErrorToLog, true),
    BOOL_KEY("ClearHumanLogBeforeStart.Checked", ScryptBehaviour.ClearHumanLogBeforeStart, true),
    BOOL_KEY("ClearHEXLogBeforeStart.Checked", ScryptBehaviour.ClearHEXLogBeforeStart, true),
    BOOL_KEY("GotoScriptPageOnError.Checked", ScryptBehaviour.GotoScriptPageOnError, true),
    BOOL_KEY("ShowScriptEngineError.Checked", ScryptBehaviour.ShowScriptEngineError, true),
    BOOL_KEY("TrimLineBeforeExecution.Checked", ScryptBehaviour.TrimLineBeforeExecution, true),
    BOOL_KEY("ClearScriptWithoutQuestion.Checked", ScryptBehaviour.ClearScriptWithoutQuestion, true),
};
const IntKey kScriptInts[] = {
    INT_KEY("GotoPageAfterScriptStart.ItemIndex", ScryptBehaviour.GotoPageAfterScriptStart, 1),
    INT_KEY("OnStatusErrorGotoPage.ItemIndex", ScryptBehaviour.OnStatusErrorGotoPage, 1),
};

// Connection keys besides the ones with their own rules.
const BoolKey kConnectionFlags[] = {
    BOOL_KEY("Keep_ComPort_Closed", Keep_ComPort_Closed, false),
    BOOL_KEY("SaveSettings_AfterOpenConnection", SaveSettings_AfterOpenConnection, true),
    BOOL_KEY("CheckDeviceStatusOnCheckConnection", CheckDeviceStatusOnCheckConnection, true),
    BOOL_KEY("Tracking_Mode_Engaged", Tracking_Mode.Engaged, false),
};

// Log-pane header columns: four keys each, with their defaults.
struct HeaderColumn {
    const char* name;
    TLogHeaderRec& (*field)(S&);
    bool addToHeader;
    const char* description;
    TColor color;
    bool constantDescription; // written back as the default text, whatever the field holds
};
#define COLUMN(name, expr, add, desc, color, constant)                                                                 \
    {                                                                                                                  \
        name, [](S& s) -> TLogHeaderRec& { return s.ScryptLog.expr; }, add, desc, color, constant                      \
    }
const HeaderColumn kHeaderColumns[] = {
    COLUMN("unicID", unicID, false, "UnicID = ", 16744576, false),
    COLUMN("cRepeatIndex", cRepeatIndex, true, "Repeat count = ", 12632256, false),
    COLUMN("cCommand", cCommand, true, "Command = ", 8421504, false),
    COLUMN("cDateTime", cDateTime, true, "Date time = ", 32768, false),
    COLUMN("cType", cType.c, true, "Type = ", 12632256, false),
    COLUMN("cHEX", cHEX, true, "hex ", 32768, true),
    COLUMN("cText", cText, true, "text", 32768, true),
};
const QString kAnswer = QStringLiteral("Answer ");
const QString kRequest = QStringLiteral("Request");

struct ColorKey {
    const char* key;
    TColor& (*field)(S&);
    TColor def;
};
#define COLOR_KEY(name, member, def)                                                                                   \
    {                                                                                                                  \
        name, [](S& s) -> TColor& { return s.ScryptLog.hexPacket.member; }, def                                        \
    }
const ColorKey kHexColors[] = {
    COLOR_KEY("hexPacket.data.color", data_Color, 33023),
    COLOR_KEY("hexPacket.header.color", header_Color, 16759413),
    COLOR_KEY("hexPacket.footer.color", footer_Color, 16759413),
    COLOR_KEY("hexPacket.errorColor", error_Color, 255),
    COLOR_KEY("hexPacket.reqwestColor", reqwest_Color, 16759413),
    COLOR_KEY("hexPacket.answerColor", answer_Color, 32768),
};

const BoolKey kHeaderFlags[] = {
    BOOL_KEY("UseOwnColorsForHeader", ScryptLog.UseOwnColorsForHeader, true),
    BOOL_KEY("AddSeparatorInHeader", ScryptLog.AddSeparatorInHeader, false),
    BOOL_KEY("AddBracketsInHeader", ScryptLog.AddBracketsInHeader, true),
};

template <typename Key>
void readBools(const TIniFile& ini, const QString& section, S& s, const Key& keys)
{
    for (const auto& k : keys)
        k.field(s) = ini.ReadBool(section, k.key, k.def);
}

template <typename Key>
void writeBools(TIniFile& ini, const QString& section, S& s, const Key& keys)
{
    for (const auto& k : keys)
        ini.WriteBool(section, k.key, k.field(s));
}

template <typename Key>
void readInts(const TIniFile& ini, const QString& section, S& s, const Key& keys)
{
    for (const auto& k : keys)
        k.field(s) = ini.ReadInteger(section, k.key, k.def);
}

template <typename Key>
void writeInts(TIniFile& ini, const QString& section, S& s, const Key& keys)
{
    for (const auto& k : keys)
        ini.WriteInteger(section, k.key, k.field(s));
}

// An out-of-range ordinal leaves the field as it was.
void readEnums(const TIniFile& ini, S& s, std::span<const EnumKey> keys)
{
    for (const EnumKey& k : keys) {
        const int v = ini.ReadInteger(kTilset, k.key, 0);
        if (v >= 0 && v <= k.max)
            k.field(s) = uint8_t(v);
    }
}

void writeEnums(TIniFile& ini, S& s, std::span<const EnumKey> keys)
{
    for (const EnumKey& k : keys)
        ini.WriteInteger(kTilset, k.key, k.field(s));
}

} // namespace

TAppSettings::TAppSettings(const TSupportedDevices& devices, AlertFn alert, ErrCodeFn errCode)
    : devices_(devices), alert_(std::move(alert)), errCode_(std::move(errCode))
{
}

QString TAppSettings::tilsetDataFolder()
{
    return withSlash(KnownFolders::commonAppData()) + QStringLiteral("Tilset/");
}

QString TAppSettings::iniFileName() const
{
    return tilsetDataFolder() + QStringLiteral("Settings/") +
        (settings.ini_File.isEmpty() ? QStringLiteral("settings.ini") : settings.ini_File);
}

void TAppSettings::alert(const QString& text) const
{
    if (alert_)
        alert_(text);
}

bool TAppSettings::updated(TIniFile& ini)
{
    if (ini.UpdateFile()) {
        saveError_.clear();
        return true;
    }
    saveError_ = QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(ini.FileName()), ini.errorString());
    return false;
}

int TAppSettings::report(int code) const
{
    if (code != 0 && errCode_)
        errCode_(code);
    return code;
}

int TAppSettings::set_DefaultSettings()
{
    S& s = settings;
    const QString personal = KnownFolders::personal();
    s.get_Behavior = getBhv_Mics;
    s.Show_TrayIcon = true;
    s.Tracking_Mode.Engaged = false;
    s.Tracking_Mode.Path = tilsetDataFolder() + QStringLiteral("Log");
    s.Tracking_Mode.FileName = QStringLiteral("Tilset_Log.txt");
    s.Tracking_Mode.RowLimit = 500;
    s.SaveSettings_AfterOpenConnection = true;
    s.CheckDeviceStatusOnCheckConnection = true;
    s.StartPage = ap_Global_AppSettings;
    s.StartPage_AfterFDConnection = fdp_FD_Settings;
    s.FD_StartFocus = fdfa_lbx_DEVICES;
    s.TransportProtocol = ct_RS232;
    s.TCP.port = 4999;
    s.TCP.Address = QStringLiteral("127.0.0.1");
    s.RS232.ComPort = 1;
    s.RS232.BaudRate = 115200;
    s.Model = dm_KC49;
    s.GlobalIndex = TSupportedDevices::DefaultRow;
    s.download_Path = withSlash(personal);
    s.Connected = {};
    s.OperatorDefaults = {};
    s.NRA_MonitorServer.clear();
    s.ini_File = QStringLiteral("settings.ini");
    s.FM_Folder = personal;
    create_SettingsFolder();
    create_TrackingFolder();
    return 0;
}

bool TAppSettings::prepare_AppDataFolder()
{
    report(rc::FolderAccessDenied);
    const QString folder = tilsetDataFolder();
    if (!QDir().mkpath(folder))
        return false;
    const QString readme = folder + QStringLiteral("Readme.txt");
    if (!QFileInfo::exists(readme)) {
        QFile f(readme);
        if (f.open(QIODevice::WriteOnly | QIODevice::Text)) {
            f.write("This folder holds the settings and the logs of the fiscal-device service tool Tilset.\n"
                    "The program reads its settings from the folder Settings at every start.\n"
                    "Please do not delete this folder or the files in it.\n");
        }
    }
    if (errCode_)
        errCode_(0);
    return true;
}

int TAppSettings::create_SettingsFolder()
{
    settings.ini_Path = tilsetDataFolder();
    if (!prepare_AppDataFolder()) {
        alert(kFolderDenied);
        return report(rc::FolderAccessDenied);
    }
    settings.ini_Path += QStringLiteral("Settings/");
    if (!QDir().mkpath(settings.ini_Path)) {
        alert(kFolderDenied);
        return report(rc::FolderAccessDenied);
    }
    return 0;
}

int TAppSettings::create_TrackingFolder()
{
    if (QDir().mkpath(settings.Tracking_Mode.Path))
        return 0;
    alert(kFolderDenied);
    alert(settings.Tracking_Mode.Path);
    return report(rc::FolderAccessDenied);
}

void TAppSettings::readHeaderSettings(const TIniFile& ini)
{
    S& s = settings;
    for (const HeaderColumn& c : kHeaderColumns) {
        TLogHeaderRec& r = c.field(s);
        const QString n = QString::fromLatin1(c.name);
        r.addToHeader = ini.ReadBool(kHeader, n + ".addToHeader", c.addToHeader);
        r.addDescriptionToHeader = ini.ReadBool(kHeader, n + ".addDescriptionToHeader", false);
        r.headerDescription = ini.ReadString(kHeader, n + ".headerDescription", QString::fromUtf8(c.description));
        r.cColor = ini.ReadInteger(kHeader, n + ".cColor", c.color);
        if (qstrcmp(c.name, "cType") == 0) {
            s.ScryptLog.cType.fromDeviceValue = ini.ReadString(kHeader, "cType.fromDeviceValue", kAnswer);
            s.ScryptLog.cType.toDeviceValue = ini.ReadString(kHeader, "cType.toDeviceValue", kRequest);
        }
    }
    for (const ColorKey& k : kHexColors)
        k.field(s) = ini.ReadInteger(kHeader, k.key, k.def);
    readBools(ini, kHeader, s, kHeaderFlags);
    TScryptLog& l = s.ScryptLog;
    l.HeaderDataSeparatorType = ini.ReadInteger(kHeader, "HeaderDataSeparatorType", 4);
    l.HeaderData_Custom = ini.ReadString(kHeader, "HeaderData_Custom", QStringLiteral(";"));
    l.BracketsType = ini.ReadInteger(kHeader, "BracketsType", 0);
    l.HumanLog_Save = ini.ReadBool(kHeader, "HumanLog_Save", false);
    l.HumanLog_RowCount = ini.ReadInteger(kHeader, "HumanLog_RowCount", 1000);
    l.HexLog_Save = ini.ReadBool(kHeader, "HexLog_Save", false);
    l.HexLog_RowCount = ini.ReadInteger(kHeader, "HexLog_RowCount", 1000);
}

void TAppSettings::writeHeaderSettings(TIniFile& ini)
{
    S& s = settings;
    for (const HeaderColumn& c : kHeaderColumns) {
        const TLogHeaderRec& r = c.field(s);
        const QString n = QString::fromLatin1(c.name);
        ini.WriteBool(kHeader, n + ".addToHeader", r.addToHeader);
        ini.WriteBool(kHeader, n + ".addDescriptionToHeader", r.addDescriptionToHeader);
        ini.WriteString(kHeader, n + ".headerDescription",
                        c.constantDescription ? QString::fromUtf8(c.description) : r.headerDescription);
        ini.WriteInteger(kHeader, n + ".cColor", r.cColor);
        if (qstrcmp(c.name, "cType") == 0) {
            ini.WriteString(kHeader, "cType.fromDeviceValue", kAnswer);
            ini.WriteString(kHeader, "cType.toDeviceValue", kRequest);
        }
    }
    for (const ColorKey& k : kHexColors)
        ini.WriteInteger(kHeader, k.key, k.field(s));
    writeBools(ini, kHeader, s, kHeaderFlags);
    const TScryptLog& l = s.ScryptLog;
    ini.WriteInteger(kHeader, "HeaderDataSeparatorType", l.HeaderDataSeparatorType);
    ini.WriteString(kHeader, "HeaderData_Custom", l.HeaderData_Custom);
    ini.WriteInteger(kHeader, "BracketsType", l.BracketsType);
    ini.WriteBool(kHeader, "HumanLog_Save", l.HumanLog_Save);
    ini.WriteInteger(kHeader, "HumanLog_RowCount", l.HumanLog_RowCount);
    ini.WriteBool(kHeader, "HexLog_Save", l.HexLog_Save);
    ini.WriteInteger(kHeader, "HexLog_RowCount", l.HexLog_RowCount);
}

void TAppSettings::computeFolders()
{
    TMyFolders& f = settings.myFolders;
    f.program_Folder = withSlash(KnownFolders::programFolder());
    f.settings.Application = tilsetDataFolder() + QStringLiteral("Settings/");
    f.settings.Sniffer = f.settings.Application;
    f.deviceDescriptions_Folder = tilsetDataFolder() + QStringLiteral("Devices/");
}

int TAppSettings::load_AppSettings()
{
    return load_AppSettings(TIniFile(iniFileName()));
}

int TAppSettings::load_AppSettings(const TIniFile& ini)
{
    S& s = settings;
    const QString personal = withSlash(KnownFolders::personal());
    s.Show_TrayIcon = ini.ReadBool(kTilset, "Show_TrayIcon", true);
    const int page = ini.ReadInteger(kTilset, "StartPage", 0);
    s.StartPage = (page >= 0 && page <= 3) ? TAppPages(page) : ap_Global_AppSettings;
    readEnums(ini, s, kPageKeys);
    s.download_Path = ini.ReadString(kTilset, "download_Path", personal);
    s.FM_Folder = ini.ReadString(kTilset, "FM_Folder", personal);
    const int behavior = ini.ReadInteger(kTilset, "get_Behavior", 1);
    if (behavior >= 0 && behavior <= 3)
        s.get_Behavior = TGet_FDValues_Behavior(behavior + 1);
    s.FDClient_StartPage = ini.ReadInteger(kTilset, "FDClient_StartPage", 1);
    const TOperatorDefaults operators;
    s.OperatorDefaults.Password = ini.ReadString(kTilset, "OperatorPassword", operators.Password);
    s.OperatorDefaults.ShortPassword = ini.ReadString(kTilset, "OperatorPassword_Short", operators.ShortPassword);
    s.NRA_MonitorServer = ini.ReadString(kTilset, "NRA_MonitorServer", QString());
    readBools(ini, kTilset, s, kQuestionKeys);
    readEnums(ini, s, kNavigationKeys);
    for (const BoolKey& k : kTallionFlags)
        k.field(s) = alwaysOn(k.key) ? true : ini.ReadBool(kTilset, k.key, k.def);
    readInts(ini, kTilset, s, kTallionInts);
    s.Tallion.x_DefaultBluetoothPin =
        ini.ReadString(kTilset, "x_DefaultBluetoothPin", TTallionSett().x_DefaultBluetoothPin);
    readBools(ini, kTilset, s, kScriptFlags);
    readInts(ini, kTilset, s, kScriptInts);
    readHeaderSettings(ini);
    computeFolders();
    s.myFolders.default_.Log = ini.ReadString(kDebug, "LogFolder", personal + QStringLiteral("Tilset/Log/"));
    s.myFolders.default_.Script = ini.ReadString(kDebug, "ScriptFolder", personal + QStringLiteral("Tilset/Scripts/"));
    s.ScryptLog.LastScript = ini.ReadString(kDebug, "LastScript", QString());
    s.ScryptLog.LoadLastScript = ini.ReadBool(kDebug, "LoadLastScript", false);
    s.ScryptLog.EnableLogging = ini.ReadBool(kDebug, "EnableLogging", true);
    return 0;
}

int TAppSettings::save_AppSettings()
{
    TIniFile ini(iniFileName());
    S& s = settings;
    ini.WriteBool(kTilset, "Show_TrayIcon", s.Show_TrayIcon);
    ini.WriteInteger(kTilset, "StartPage", s.StartPage);
    writeEnums(ini, s, kPageKeys);
    ini.WriteString(kTilset, "download_Path", s.download_Path);
    ini.WriteString(kTilset, "FM_Folder", s.FM_Folder);
    if (s.get_Behavior != getBhv_None)
        ini.WriteInteger(kTilset, "get_Behavior", int(s.get_Behavior) - 1);
    ini.WriteInteger(kTilset, "FDClient_StartPage", s.FDClient_StartPage);
    ini.WriteString(kTilset, "OperatorPassword", s.OperatorDefaults.Password);
    ini.WriteString(kTilset, "OperatorPassword_Short", s.OperatorDefaults.ShortPassword);
    ini.WriteString(kTilset, "NRA_MonitorServer", s.NRA_MonitorServer);
    writeBools(ini, kTilset, s, kQuestionKeys);
    writeEnums(ini, s, kNavigationKeys);
    for (const BoolKey& k : kTallionFlags)
        ini.WriteBool(kTilset, k.key, alwaysOn(k.key) ? true : k.field(s));
    writeInts(ini, kTilset, s, kTallionInts);
    ini.WriteString(kTilset, "x_DefaultBluetoothPin", s.Tallion.x_DefaultBluetoothPin);
    writeBools(ini, kTilset, s, kScriptFlags);
    writeInts(ini, kTilset, s, kScriptInts);
    writeHeaderSettings(ini);
    ini.WriteString(kDebug, "LogFolder", s.myFolders.default_.Log);
    ini.WriteString(kDebug, "ScriptFolder", s.myFolders.default_.Script);
    ini.WriteString(kDebug, "LastScript", s.ScryptLog.LastScript);
    ini.WriteBool(kDebug, "LoadLastScript", s.ScryptLog.LoadLastScript);
    ini.WriteBool(kDebug, "EnableLogging", s.ScryptLog.EnableLogging);
    return report(updated(ini) ? 0 : rc::GeneralError);
}

int TAppSettings::load_FDConnection()
{
    return load_FDConnection(TIniFile(iniFileName()));
}

int TAppSettings::load_FDConnection(const TIniFile& ini)
{
    S& s = settings;
    readBools(ini, kTilset, s, kConnectionFlags);
    // A relative tracking folder is taken inside the program's data folder.
    const QString path = ini.ReadString(kTilset, "Tracking_Mode_Path", QStringLiteral("Log"));
    s.Tracking_Mode.Path = QDir::isRelativePath(path) ? tilsetDataFolder() + path : path;
    s.Tracking_Mode.FileName = ini.ReadString(kTilset, "Tracking_Mode_FileName", QStringLiteral("Tilset_Log.txt"));
    s.Tracking_Mode.RowLimit = ini.ReadInteger(kTilset, "Tracking_RowLimit", 500);
    s.TransportProtocol = ini.ReadInteger(kTilset, "TransportProtocol", 0) == 1 ? ct_TCPIP : ct_RS232;
    s.TCP.port = ini.ReadInteger(kTilset, "TCPIP_Port", 4999);
    s.TCP.Address = ini.ReadString(kTilset, "IPAddress", QStringLiteral("127.0.0.1"));
    s.RS232.ComPort = ini.ReadInteger(kTilset, "ComPort", 1);
    s.RS232.BaudRate = ini.ReadInteger(kTilset, "BaudRate", 115200);
    const int index = ini.ReadInteger(kTilset, "ModelIndex", TSupportedDevices::DefaultRow);
    if (const TSupportedDevicesRec* row = devices_.row(index)) {
        s.GlobalIndex = index;
        s.Model = row->Device.MODEL;
    } else {
        s.GlobalIndex = TSupportedDevices::DefaultRow;
        s.Model = dm_KC49;
    }
    return 0;
}

int TAppSettings::save_FDConnection()
{
    TIniFile ini(iniFileName());
    S& s = settings;
    writeBools(ini, kTilset, s, kConnectionFlags);
    ini.WriteString(kTilset, "Tracking_Mode_Path", s.Tracking_Mode.Path);
    ini.WriteString(kTilset, "Tracking_Mode_FileName", s.Tracking_Mode.FileName);
    ini.WriteInteger(kTilset, "Tracking_RowLimit", s.Tracking_Mode.RowLimit);
    ini.WriteInteger(kTilset, "TransportProtocol", s.TransportProtocol == ct_TCPIP ? 1 : 0);
    ini.WriteInteger(kTilset, "TCPIP_Port", s.TCP.port);
    ini.WriteString(kTilset, "IPAddress", s.TCP.Address);
    ini.WriteInteger(kTilset, "ComPort", s.RS232.ComPort);
    ini.WriteInteger(kTilset, "BaudRate", s.RS232.BaudRate);
    ini.WriteInteger(kTilset, "ModelIndex", s.GlobalIndex);
    return report(updated(ini) ? 0 : rc::GeneralError);
}

int TAppSettings::load_Settings()
{
    const TIniFile ini(iniFileName());
    if (load_AppSettings(ini) != 0 || load_FDConnection(ini) != 0)
        return report(rc::FileAccessDenied);
    return 0;
}

int TAppSettings::save_Settings()
{
    if (save_AppSettings() != 0 || save_FDConnection() != 0)
        return report(rc::FileAccessDenied);
    return 0;
}

int TAppSettings::startUp()
{
    const int defaults = set_DefaultSettings();
    if (defaults != 0)
        return defaults;
    if (!QFileInfo::exists(iniFileName())) {
        load_Settings();
        // A file that cannot be created ends the start-up here, with the defaults.
        if (const int created = save_Settings(); created != 0)
            return created;
    }
    return load_Settings();
}
