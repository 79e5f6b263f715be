#pragma once
// The main data module: the composition root of the program. It owns the one device
// core, the error containers, the utility component, the file traffic log and one
// object of every model description (through the model table), holds the settings
// and the supported-device table, binds models, connects and recognises the device,
// offers the by-name command interface and handles the core's events.
//
// The program's start-up creates one Tdm and hands it to what needs it; tests
// create their own. Integer results are 0 or a negative result code, also left in
// the error container.
#include "core/CoreTypes.h"
#include "core/TDeviceUse.h"
#include "core/links/TLinkHost.h"
#include "core/model/T90.h"
#include "core/model/T90Sharp.h"
#include "shell/FileTrafficLog.h"
#include "shell/ModelFamilies.h"
#include "shell/TLogOptions.h"
#include "shell/TSupportedDevices.h"
#include "shell/TTilset_GlobalSettings.h"

#include <QElapsedTimer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class TFiscalDevice;
class TErrContainer;
class TLoaderFirmware;
class TLoaderLogo;
class TFDMisc;
class TAppSettings;
class TModelDescription;
class TScriptEngine;
class TCommandsItem;
struct TIOItem;
class TModelTable;
class TLogPane;
class TStatusView;
class TTrafficRowWriter;
class TTransportFilterFactory;
struct TRowStamp;

// What a data module is created with; the defaults are the program's.
struct TdmOptions {
    // The model families whose objects the module holds.
    std::vector<std::span<const TModelRow>> families = programModelFamilies();
    // The network check of the start-up: true when the PC is on a network, else
    // false with the reason in `why`. Empty: the platform's check.
    std::function<bool(QString& why)> lanCheck;
};

class Tdm {
public:
    // Pauses of the connect step (open and close of a TCP/IP link, before the status command).
    static constexpr int kTcpPauseMs = 1800;
    static constexpr int kStatusPauseMs = 20;
    static constexpr int kScriptStepPauseMs = 5; // after each script row and printed value

    explicit Tdm(TdmOptions options = {});
    ~Tdm();
    Tdm(const Tdm&) = delete;
    Tdm& operator=(const Tdm&) = delete;

    // ---- Components ---------------------------------------------------------
    TFiscalDevice& fCore() { return *fCore_; }
    TErrContainer& err_() { return *err_Container; }
    // Used only to look up error texts for the readable log.
    TErrContainer& errContainer2() { return *errContainer2_; }
    TFDMisc& misc_() { return *misc_Component; }
    TFD_Sniffer& fd_Snif() { return *fd_Sniffer; }
    // The one script engine, wired to the core, the utility component and the error
    // container, its five events to the script_ handlers below.
    TScriptEngine& script_() { return *script_Engine; }
    TAppSettings& appSettings() { return *appSettings_; }
    // The firmware and logo loaders, wired to the core and to the device's use; nothing in
    // the program calls them.
    TLoaderFirmware& firmware_Ldr() { return *firmware_Ldr_; }
    TLoaderLogo& logo_Ldr() { return *logo_Ldr_; }
    TTilset_GlobalSettings& settings();
    const TTilset_GlobalSettings& settings() const;
    TSupportedDevices& suported_Devices() { return suported_Devices_; }
    const TModelTable& models() const { return *models_; }
    // The description object of that name ("KC_49"); nullptr when none is held.
    TModelDescription* model(const QString& objectName) const;

    // Every pause of the connect step goes through the sleeper; tests put one that
    // records and does not wait. The default waits, keeping the window alive.
    using TSleeper = std::function<void(int ms)>;
    void set_Sleeper(TSleeper sleeper) { sleeper_ = std::move(sleeper); }
    // A pause through the sleeper.
    void wait_For(int ms);

    // The window's turn while connect_And_Recognize or read_Identification runs: it paints
    // and takes clicks, and answers false when the connect is to end (the window has
    // closed), after which the link is closed and nothing more is sent. It comes after each
    // pause of the connect and between two of its exchanges: at once before the second,
    // then at most every kConnectTurnMs, also after the recognition's last, and while an
    // exchange waits for the device's answer, at most every kConnectTurnMs (a turn that
    // ends the connect ends that wait at once). The window sets it for the span of each.
    using TConnectTurn = std::function<bool()>;
    static constexpr qint64 kConnectTurnMs = TLinkHost::kTurnMs;
    void set_ConnectTurn(TConnectTurn turn) { connectTurn_ = std::move(turn); }
    // The window's turn while an exchange outside the connect waits for the device's
    // answer, told every few milliseconds (its own pace decides when the window gets one):
    // false ends the wait, the exchange fails at once (rc::CanceledByUser) and sends
    // nothing more. A tool's session sets it for the span of each of its exchanges; the
    // one set before is returned.
    using TWaitTurn = std::function<bool()>;
    TWaitTurn set_WaitTurn(TWaitTurn turn) { return std::exchange(waitTurn_, std::move(turn)); }

    // Who uses the device now: the window's script and connect and the loaders' transfers
    // hold it as the window, the tools' operations as the tool (one user at a time).
    TDeviceUse& deviceUse() { return deviceUse_; }

    // The transport filters the program offers ("PC1DynamicKey").
    TTransportFilterFactory& filterFactory() { return *filters_; }

    // ---- The main window's side of the handlers -------------------------------
    void set_LogPanes(TLogPane* humanLog, TLogPane* hexLog);
    void set_StatusView(TStatusView* view) { statusView_ = view; }
    TLogOptions& logOptions() { return logOptions_; }

    // ---- Creation, formats, network, identity numbers ------------------------
    void DataModuleCreate();
    bool set_FormatSettings();
    void AppEvents_SettingChange();
    bool check_For_LANConnection();
    static bool check_Correct_EGN(const QString& EGN);
    static bool check_Correct_EIK(const QString& EIK);

    // ---- Model binding ---------------------------------------------------------
    int bindAndInit();
    bool SetFCore_ByGlobalIndex();
    bool Set_StatusBytes_InClientMode();
    int Set_StatusBytes_InServiceMode();
    int set_RS232(int ComPort, int BaudRate);
    int set_TCPIP(const QString& IPAddress, uint16_t port);

    // ---- Connect and recognise -------------------------------------------------
    int connect_And_Recognize();
    // The window's identification read right after connect_And_Recognize: get_90Values
    // with the connect's turns and their rules (see set_ConnectTurn), one before the read
    // and one once its answer is in too; the read that a turn ended fails with
    // rc::CanceledByUser, the link closed and nothing more sent.
    int read_Identification();
    // Why the last connect_And_Recognize failed, in the error container's words as
    // they stood when the link or the identification first failed (the system's
    // reason, "-31: Connection refused: 127.0.0.1:9100"); empty after a success.
    const QString& connect_FailureReason() const { return connectFailure_; }
    int close_Connection();
    int open_ThisConnection();
    int get_Values90_FromDevice();
    int get_DeviceStatus();
    int init_SnifferValues();
    bool close_DeviceConnection();
    bool ConnectedToDevice();

    // ---- By-name interface and device helpers ---------------------------------
    int err_Code() const;
    void set_err_Code(int value);
    int set_InputParam_ByName(const QString& command_Name, const QString& param_Name, const QString& param_Value);
    int execute_Command_ByName(const QString& command_Name);
    int get_OutputParam_ByName(const QString& command_Name, const QString& param_Name, QString& param_Value);
    bool tryTo_ExecuteCustomCommand(int cmd, const QString& InputWStr, QString& OutputWStr, int& currentErrorCode);
    bool has_LogicalError(int cmd);
    int get_90Values();
    QString get_SharpValue();
    bool check_ForServiceFW();
    // The service-firmware question of the model set: the request of command 90 (its
    // special symbols written out) and the answer that means service firmware; false
    // for a model that is not asked.
    bool serviceFW_Ask(QString& input, QString& expected) const;
    bool init_OperatorValues();
    QString get_PCInfo(bool including_Memory, bool including_LocalIP) const;
    // The desktop's work area for the PC information; the main window gives it.
    void set_WorkArea(const QRect& area) { workArea_ = area; }
    // The edit's text read as an integer and clamped into valueStart..valueEnd.
    static bool check_DefItemsRange(const QString& editText, int valueStart, int valueEnd, int& tmpInt);
    static bool TryStrToWord(const QString& S, uint16_t& W);

    // ---- Event handlers ----------------------------------------------------------
    void fCoreSendCommand(TFiscalDevice* Sender, bool success, qint64 ID, const QString& repeatIndex,
                          const QString& dateTimeValue, const QString& command);
    void fCoreReceiveAnswer(TFiscalDevice* Sender, bool success, qint64 ID, const QString& repeatIndex,
                            const QString& dateTimeValue, const QString& command);
    void fCoreWait(TFiscalDevice* Sender, uint8_t waitMessage);
    void fCoreStatusChange(TFiscalDevice* Sender);
    void script_BeforeScryptExecute(int maxScriptLineCount, int currentIndex, const QString& scriptMessage);
    void script_AfterScryptExecute(bool success, int currentIndex, const QString& scriptMessage);
    void script_BeforeRowExecute(int currentIndex, const QString& scriptMessage);
    void script_AfterRowExecute(bool success, int currentIndex, const QString& scriptMessage);
    void script_PrintValue(int currentIndex, const QString& scriptMessage);

    // ---- Fields ----------------------------------------------------------------
    QStringList systemInfo; // the keys of get_PCInfo, in their order
    bool fromSettings = false;
    bool fOpenConnectionProcess = false;
    T90Sharp f_ValuesOf90Sharp; // only NNNNNN and SN are filled
    T90 fValuesOf90;
    int32_t fOperator_Code = 0;
    QString fOperator_Password;
    int32_t fTill_Number = 0;

private:
    void create_Components();
    void wire_Core();
    void wire_Script();
    void bind_Stored();
    void init_SystemInfoKeys();
    QString value_Of(const QString& key) const;

    bool bind_ModelObject(TModelDescription& object);
    bool bind_DescriptionByGlobalIndex();
    bool init_DescriptionByGlobalIndex();
    void prepare_Delimiters();
    TCommandsItem* exported_Command(const QString& command_Name);
    int find_Param(const QString& command_Name, const QString& param_Name, TParamCase list, TIOItem*& param);
    int with_Param(const QString& command_Name, const QString& param_Name, TParamCase list,
                   const std::function<void(TIOItem&)>& use);
    int rowModel() const;

    // Runs `exchanges` as one connect: the window's connect turns while they run.
    int in_ConnectRun(const std::function<int()>& exchanges);
    int recognize_From(int m0);
    int fallback();
    int run_Steps(std::initializer_list<int (Tdm::*)()> steps);
    void recognize_ModelByName();
    int finish_Connect(int result);
    void keep_ConnectFailure(int result);
    void before_ConnectExchange();
    bool answer_Wait();
    bool connect_Turn();
    bool connect_TurnDue() const;
    void connect_Pause(int ms);

    void handle(const char* handler, const std::function<void()>& body);
    bool logging_On() const;
    void write_TrafficRows(TDataDirection direction, const TRowStamp& stamp);
    void focus_Panes();
    void after_ScriptStep();

    // Shows "dm." + the handler's name + ": " + the message.
    void alert_Handler(const char* handler, const QString& message) const;

    TDeviceUse deviceUse_; // first: it outlives the loaders and tools that hold it
    std::unique_ptr<TFDMisc> misc_Component;
    std::unique_ptr<TErrContainer> err_Container;
    std::unique_ptr<TErrContainer> errContainer2_;
    TFileTrafficLog fd_Sniffer;
    std::unique_ptr<TFiscalDevice> fCore_;
    std::unique_ptr<TScriptEngine> script_Engine;
    std::unique_ptr<TLoaderFirmware> firmware_Ldr_;
    std::unique_ptr<TLoaderLogo> logo_Ldr_;
    std::unique_ptr<TModelTable> models_;
    TSupportedDevices suported_Devices_;
    std::unique_ptr<TAppSettings> appSettings_;

    std::function<bool(QString&)> lanCheck_;
    TSleeper sleeper_;
    TConnectTurn connectTurn_;
    TWaitTurn waitTurn_;
    // The connect under way: its exchanges so far, the window's last turn, and whether
    // the window asked it to end.
    struct TConnectRun {
        bool running = false;
        bool stopped = false;
        int exchanges = 0;
        QElapsedTimer turned;
    } connectRun_;
    bool unrecognised_ = false; // the last identification was read but named no model
    QString connectFailure_;
    QRect workArea_;
    TLogOptions logOptions_;
    TLogPane* humanLog_ = nullptr;
    TLogPane* hexLog_ = nullptr;
    TStatusView* statusView_ = nullptr;
    std::unique_ptr<TTrafficRowWriter> rows_;
    std::unique_ptr<TTransportFilterFactory> filters_;
};
