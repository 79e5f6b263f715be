#pragma once
// The application's settings record, owned by the main data module.
#include "core/CoreTypes.h"
#include "shell/DeviceModels.h"

#include <QString>
#include <cstdint>

enum TAppPages : uint8_t { ap_Global_AppSettings, ap_FiscalDevice, ap_SIM, ap_Reports };
enum TFD_Pages : uint8_t {
    fdp_FD_Connection,
    fdp_FD_Settings,
    fdp_FD_NAPConfig,
    fdp_FD_Archive,
    fdp_FD_FMI,
    fdp_FD_Haldor,
    fdp_FD_ScriptTool,
    fdp_FD_StatusBytes
};
enum TFD_StartFocus : uint8_t {
    fdfa_lbx_DEVICES,
    fdfa_ed_DevicesFilter,
    fdfa_cbx_CommunicationType,
    fdfa_btn_ConnectToDevice,
    fdfa_btn_AutoLoop
};
enum TGet_FDValues_Behavior : uint8_t { getBhv_None, getBhv_FromDB, getBhv_Mics, getBhv_DeviceOnly, getBhv_HandMode };
enum TNavigationType : uint8_t { use_Pnl_Vertical, use_Pnl_Horizontal, use_Menu };
enum TNavigationButtonsType : uint8_t { btns_Wide, btns_Narrow };
enum TFilterVisibility : uint8_t { fv_Visible, fv_NotVisible };
enum TBracketsType : uint8_t { bt_QuareBrackets, bt_Braces, bt_Brackets, bt_Qrackets };

// Colours are 32-bit values in blue-green-red byte order (255 is pure red).
using TColor = int32_t;

struct TTrackingMode {
    QString Path;
    QString FileName;
    int32_t RowLimit = 0;
    bool Engaged = false;
};

struct TConnectedValues {
    bool toDevice = false;
    bool toLAN = false;
};

struct TTCPValues {
    int32_t port = 0;
    QString Address;
};

struct TRS232Values {
    int32_t ComPort = 0;
    int32_t BaudRate = 0;
};

struct TMobileOperatorsSettings {
    bool SIM_S_AutoRefresh_MobileOperatorStatus = false;
    bool SIM_B_AutoRefresh_MobileOperatorStatus = false;
};

struct TOrderDataQuestions {
    bool CancelChoosen_01 = false;
    bool AddChoosen_01 = false;
    bool AddAll_01 = false;
    bool EditRequestData = false;
    bool CancelChoosen_02 = false;
    bool CancelAll = false;
    bool ExportToInvoice = false;
    bool ToInvoice = false;
};

struct TInvoiceDataQuestions {
    bool MarkAsPaid = false;
    bool AlwaysExportData = false;
    bool ConfirmExport = false;
    bool CancelChoosen = false;
    bool CancelAll = false;
};

struct TQuestions {
    bool SIM_S_NRA_WithoutDevice = false;
    bool SIM_S_MOP_Status = false;
    bool SIM_B_Question_EditFeeValues = false;
    TOrderDataQuestions SIM_B_OrderData;
    TInvoiceDataQuestions SIM_B_InvoiceData;
};

struct TOrderDataNavigation {
    TNavigationButtonsType SpeedBtnsType = btns_Wide;
    TFilterVisibility Filter_ActiveRequests = fv_Visible;
    TFilterVisibility Filter_ActiveRequestsInList = fv_Visible;
};

struct TInvoiceDataNavigation {
    TNavigationButtonsType SpeedBtnsType = btns_Wide;
    TFilterVisibility Filter_InvoiceHeaders = fv_Visible;
    TFilterVisibility Filter_InvoiceDataInList = fv_Visible;
};

struct TNavigationSet {
    TNavigationType NavigationType = use_Pnl_Vertical;
    TNavigationButtonsType NavigationButtonsType = btns_Wide;
    TOrderDataNavigation SIM_B_OrderData;
    TInvoiceDataNavigation SIM_B_InvoiceData;
};

struct TTallionSett {
    bool a_autoRefresh_ClicheTab = false, a_autoRefresh_VATTab = false, a_autoRefresh_FiscalTab = false,
         a_autoRefresh_ParamsTab = false;
    bool autoRefresh_ClicheTab = false, autoRefresh_VATTab = false, autoRefresh_FiscalTab = false,
         autoRefresh_ParamsTab = false, autoRefresh_FormatTab = false, autoRefresh_ServiceTab = false,
         autoRefresh_StockTab = false, autoRefresh_DepartmentTab = false, autoRefresh_PaymentsTab = false,
         autoRefresh_CurrencyTab = false, autoRefresh_OperatorTab = false, autoRefresh_KeysTab = false,
         autoRefresh_CorrectionsTab = false, autoRefresh_ClientInfoTab = false, autoRefresh_InvoicesTab = false,
         useButtonsForReading = false;
    int32_t O_Items_DefVAT = 0, O_Items_DefStock = 0, O_Items_DefDepartment = 0, O_Items_DefTypePrice = 0;
    int32_t X_Items_DefVAT = 0, X_Items_DefStock = 0, X_Items_DefDepartment = 0, X_Items_DefTypePrice = 0,
            X_Items_DefmUnit = 0;
    bool x_autoRefresh_ClicheTab = false, x_autoRefresh_VATTab = false, x_autoRefresh_FiscalTab = false,
         x_autoRefresh_ParamsTab = false, x_autoRefresh_FormatTab = false, x_autoRefresh_ServiceTab = false,
         x_autoRefresh_StockTab = false, x_autoRefresh_DepartmentTab = false, x_autoRefresh_PaymentsTab = false,
         x_autoRefresh_CurrencyTab = false, x_autoRefresh_OperatorTab = false, x_autoRefresh_KeysTab = false,
         x_autoRefresh_CorrectionsTab = false, x_autoRefresh_Communication = false, x_autoRefresh_InvoicesTab = false,
         x_autoRefresh_Measures = false, x_autoRefresh_PPad = false, x_autoRefresh_ClientInfoTab = false,
         x_useButtonsForReading = false;
    // The X-series tool's Bluetooth PIN before one is read from the device.
    QString x_DefaultBluetoothPin = QStringLiteral("8461");
};

// One value reached through two members, as the tools address it.
struct TDBSearchSett {
    int32_t IntervalAfterKeyPress = 0;
};
using TChoose_ObjectType = TDBSearchSett;
struct TNAPConfigSett {
    union {
        TDBSearchSett DBSearch;
        TChoose_ObjectType ObjectType;
    };
    TNAPConfigSett() : DBSearch() { }
};

struct TScryptBehaviour {
    bool stopOnError = false, ShowStatusError = false, AddStatusErrorToLog = false, ClearHumanLogBeforeStart = false,
         ClearHEXLogBeforeStart = false, GotoScriptPageOnError = false, ShowScriptEngineError = false,
         TrimLineBeforeExecution = false, ClearScriptWithoutQuestion = false;
    int32_t GotoPageAfterScriptStart = 0;
    int32_t OnStatusErrorGotoPage = 0;
};

struct TLogHeaderRec {
    bool addToHeader = false;
    bool addDescriptionToHeader = false;
    QString headerDescription;
    TColor cColor = 0;
};

struct TCType {
    QString fromDeviceValue;
    QString toDeviceValue;
    TLogHeaderRec c;
};

// The main data module's own packet colours, apart from the traffic monitor's THexPacket.
namespace u_DM {
struct THexPacket {
    TColor data_Color = 0, header_Color = 0, footer_Color = 0, error_Color = 0, reqwest_Color = 0, answer_Color = 0;
};
} // namespace u_DM

struct TScryptLog {
    TLogHeaderRec unicID, cRepeatIndex, cCommand, cDateTime;
    TCType cType;
    TLogHeaderRec cHEX, cText;
    u_DM::THexPacket hexPacket;
    bool UseOwnColorsForHeader = false;
    bool AddSeparatorInHeader = false;
    bool AddBracketsInHeader = false;
    int32_t HeaderDataSeparatorType = 0;
    QString HeaderData_Custom;
    int32_t BracketsType = 0;
    bool HumanLog_Save = false;
    int32_t HumanLog_RowCount = 0;
    bool HexLog_Save = false;
    int32_t HexLog_RowCount = 0;
    QString LastScript;
    bool LoadLastScript = false;
    bool EnableLogging = false;
};

struct TSettingsFolders {
    QString Application;
    QString Sniffer;
};

struct TDefaultFolders {
    QString Log;
    QString Script;
};

struct TMyFolders {
    QString program_Folder;
    QString deviceDescriptions_Folder;
    TSettingsFolders settings;
    TDefaultFolders default_; // "default" in the settings' own terms; a keyword here
};

// The operators' default passwords that the data module hands to the tools: the
// current fiscal printers' four-digit one and the one-digit one of the other models.
struct TOperatorDefaults {
    QString Password = QStringLiteral("8461");
    QString ShortPassword = QStringLiteral("1");
};

struct TTilset_GlobalSettings {
    QString download_Path;
    QString ini_Path;
    QString ini_File;
    bool Show_TrayIcon = false;
    bool Keep_ComPort_Closed = false;
    TTrackingMode Tracking_Mode;
    int32_t Errors_Language = 0;
    TConnectedValues Connected;
    TDEVICE_MODEL Model = dm_UNKNOWN;
    int32_t GlobalIndex = 0;
    TCommunicationType TransportProtocol = ct_RS232;
    TTCPValues TCP;
    TRS232Values RS232;
    bool SaveSettings_AfterOpenConnection = false;
    bool CheckDeviceStatusOnCheckConnection = false;
    int32_t FDClient_StartPage = 0;
    TAppPages StartPage = ap_Global_AppSettings;
    TFD_Pages StartPage_AfterFDConnection = fdp_FD_Connection;
    TFD_StartFocus FD_StartFocus = fdfa_lbx_DEVICES;
    QString FM_Folder;
    TGet_FDValues_Behavior get_Behavior = getBhv_None;
    TMobileOperatorsSettings MobileOpsSettings;
    TQuestions Questions;
    TNavigationSet NavigationSet;
    TTallionSett Tallion;
    TNAPConfigSett NAPConfig;
    TScryptBehaviour ScryptBehaviour;
    int32_t MonitorNum = 0;
    TScryptLog ScryptLog;
    TMyFolders myFolders;
    TOperatorDefaults OperatorDefaults;
    // The revenue agency's device-monitoring server (its address; the path is fixed).
    QString NRA_MonitorServer;
};
