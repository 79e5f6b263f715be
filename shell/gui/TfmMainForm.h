#pragma once
// The main window: a tab strip over the page list (settings, connection, device
// configuration, script, status), the navigation menu, and the life cycle of the
// window: creation, first show (position and settings), closing (settings and
// position saved). It is the data module's status view and hosts the traffic panes
// the data module writes. The program ends when this window has closed (end_Program).
#include "shell/TStatusView.h"
#include "shell/TTilset_GlobalSettings.h"
#include "shell/gui/TDeviceToolHost.h"
#include "shell/gui/TFormPosition.h"
#include "shell/gui/TWindowDialogs.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

class QAction;
class QLineEdit;
class QStackedWidget;
class QTabBar;
class TComPortsCombo;
class TConnectionPage;
class TFDMisc;
class TKRegForm;
class TLogSettingsPage;
class TRichLogPane;
class TScriptPage;
class TSettingsPage;
class TStatusPage;
class TSynZSLSyn;
class Tdm;
class Tsdm;
struct TLogHeaderControls;

enum TChangeDirection { toCloseConnection, toOpenConnection };

// Page tags, as the tabs and pages carry them.
enum TPageTag : int {
    tag_AppSettings = 202,
    tag_Connection = 300,
    tag_DeviceConfig = 301,
    tag_ScriptTool = 307,
    tag_StatusBytes = 308
};

// The configuration tool a model's page 301 holds.
TDeviceTool deviceToolFor(int modelCode, bool rowIsCashRegister);

class TfmMainForm : public QMainWindow, public TStatusView {
    Q_OBJECT
public:
    TfmMainForm(Tdm& dm, Tsdm& sdm, QWidget* parent = nullptr);
    ~TfmMainForm() override;

    TWindowDialogs dialogs = TWindowDialogs::platform();

    // ---- Start-up and shut-down --------------------------------------------------
    QString get_MainCaption() const;
    static void set_LocalSeparators();
    void set_MyFolders();
    void get_FormPosition();
    // The stored position clamped onto the work area; none when nothing is stored.
    std::optional<TFormPosition> formPositionToShow();
    // The work area the window is clamped onto (the primary screen's by default).
    std::function<TWorkArea()> workArea;

    // ---- Navigation --------------------------------------------------------------
    void show_TabByTag(int tag, bool activate);
    void show_PageByTag(int tag);
    void show_AllTabs();
    void hide_DeviceTabs();
    bool tabVisible(int tag) const;
    int currentPageTag() const;

    // ---- Settings ----------------------------------------------------------------
    void set_Settings_ToVCL();
    bool set_VCLToSettings();
    bool vclToSettings_Tallion(QString& error);

    // ---- Connection --------------------------------------------------------------
    void btn_ConnectToDeviceClick();
    void change_VCLView_TransportProtocol();
    void vclToSettings_TransportProtocol();
    void enable_TransportControls(bool enabled);
    bool connecting() const { return fBusy; }
    // The fiscal-printer tool's remote-service timer runs: the tab strip is disabled meanwhile.
    bool RemooteServiceTimer() const { return FRemooteServiceTimer; }
    void set_RemooteServiceTimer(bool value);
    TDeviceTool embeddedTool() const { return fEmbeddedTool; }
    // The embedded instance of a tool, or nullptr when that tool is not embedded.
    TDeviceToolForm* deviceTool(TDeviceTool kind) const;

    // ---- Traffic panes -----------------------------------------------------------
    void addLog(const QString& logMessage);
    QString addBrackets(const QString& theSource) const;
    void initForSniff(TRichLogPane* pane);
    void scrollToEnd(TRichLogPane* pane);
    void autoSaveHumanLog();
    void autoSaveHEXLog();
    bool enableLogging() const;
    void set_enableLogging(bool value);
    void calculateSnifferValues();
    void set_SnifferFromCheckBoxes();
    void calculateSeparatorInHeader();
    void calculateBrackets();
    QString get_LogSeparator() const;

    // ---- Script page -------------------------------------------------------------
    void update_ScriptButtons();
    void btn_ExecuteScryptClick();
    void btn_ExecuteSelectedClick();
    void load_ScriptFile(const QString& fileName, bool show);
    void save_ScriptFile(const QString& fileName);
    const QString& lastScriptFileName() const { return fLastScriptFileName; }
    const QString& lastScriptValue() const { return fLastScriptValue; }
    void set_lastScriptValue(const QString& value);
    bool scryptFlag() const;

    // ---- Status view -------------------------------------------------------------
    bool set_StatusBit(int byteIndex, int bitIndex, bool checked) override;
    void show_Progress(const QString& message, int maximum, int position) override;

    // ---- Pages -------------------------------------------------------------------
    QTabBar* chrt_Global;
    QStackedWidget* jvpl_Global;
    TSettingsPage* settingsPage;
    TConnectionPage* connectionPage;
    QWidget* jvpg_301_DeviceConfig;
    TScriptPage* scriptPage;
    TStatusPage* statusPage;
    QAction* pomn_AppSettings;
    QAction* pomn_Connection;
    QAction* pomn_DeviceConfig;
    QAction* pomn_DeviceScrypt;
    QAction* pomn_DeviceStatus;
    QAction* pomn_Exit;
    QAction* Fjkfikf1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    // Once the window has closed and what ran in it has unwound (the tools it closed are
    // gone, each when its work has ended; no script runs, no connect): the link is closed
    // and the application's event loop ends.
    void end_Program();
    void build_Pages();
    void build_Menu();
    void connect_Connection();
    void connect_Settings();
    void connect_Log();
    void connect_Script();
    TLogSettingsPage& logPage() const;

    void clear_DeviceInfo();
    void do_Connect();
    // The connect's exchanges, and the identification read after them, run with the
    // window busy (no control takes input, the device held as the window's) and give it
    // the connect's turns: a close confirmed at one ends them, and the program ends once
    // they have unwound.
    int with_ConnectTurns(const std::function<int()>& exchanges);
    void do_Disconnect();
    // "Прекрати връзката" at a turn of a tool's operation or long work: the tool stops at
    // its next step outside a unit it started on the device (a receipt, a record's write,
    // which it ends first), and the link closes once its work has ended (end_Disconnect).
    // False when no tool's work runs.
    bool disconnect_AfterToolWork();
    void end_Disconnect();
    bool show_DeviceIdentification();
    void set_ConnectedView();
    void set_DisconnectedView();
    void fill_StatusBytesPage();
    void embed_DeviceConfigTool();
    void close_DeviceConfigTools();
    void create_DeviceTool(TDeviceTool kind);
    void refresh_DeviceTools();
    void btn_RefreshComPortsClick();
    void transport_Changed();
    void settingsToVCL_Transport();

    void settingsToVCL_Log();
    void item_DefaultSave(const char* editName);
    void item_DefaultRestore(const char* editName);
    void tool_BoxClicked();
    void btn_ExportFolderClick();
    void colorPanel_Clicked(class TColorPanel* panel);
    void header_ColumnsChanged();
    TLogHeaderControls logHeaderControls() const;
    void set_LogHeaderControls(const TLogHeaderControls& c);
    void btn_DefaultLogValuesClick();
    void set_LoggingSwitch();
    void sync_LogOptions();
    void autoSave(TRichLogPane* pane, QLineEdit* rowsEdit, int32_t& counter, const char* prefix);
    void clear_Pane(TRichLogPane* pane);
    void save_Pane(TRichLogPane* pane);
    void load_Pane(TRichLogPane* pane);
    QString logFolderForDialogs() const;

    void set_ZSLPart();
    bool check_ScriptNotEmpty(bool selection);
    void disable_ScriptButtons();
    void prepare_ScriptRun();
    void goto_ScriptStartPage();
    void run_Script(const QString& text, bool selection);
    void interrupt_ScriptRun();
    void show_ScriptError(bool selection);
    void show_ScriptErrorLine(bool selection);
    bool scriptLinkOpen() const;
    QString scriptFolderForDialogs() const;
    void btn_LoadScriptFromFileClick();
    void btn_SaveScriptAsClick();
    void btn_SaveScriptClick();
    void btn_ClearScriptClick();

    bool question_DefaultNo(const QString& text) const;
    void alert(const QString& text) const;
    void information(const QString& text) const;
    // The platform's plain message box: the text only.
    void plainMessage(const QString& text);

    Tdm& dm;
    Tsdm& sdm;
    std::unique_ptr<TFDMisc> misc;
    std::unique_ptr<TComPortsCombo> comPorts;
    std::unique_ptr<TKRegForm> kreg_;
    std::unique_ptr<TSynZSLSyn> fHighlighter;

    bool fBusy = false;
    bool fShown = false;
    bool fClosed = false; // the window's close was accepted: the program ends
    int fToolsGoing = 0; // tools closed and not yet freed
    bool fDisconnecting = false; // the link closes once a tool's work has ended
    bool fScriptRuns = false;
    bool fLastScriptSaved = false;
    bool fLastScriptLoaded = false;
    bool fLoadLastScript = false;
    QString fLastScriptFileName;
    bool FRemooteServiceTimer = false;
    QString fLastScriptValue;
    TChangeDirection changeDirection = toOpenConnection;
    int32_t saveHLOnCounter = 0;
    int32_t saveHEXLogOnCounter = 0;
    bool fSettingsTree_MouseOver = false;
    // The F5 press that refreshed the tools, on its way up to the window: passed on to
    // the parents of the widget it was sent to, it refreshes nothing more.
    const QEvent* fF5Passing = nullptr;
    TDeviceTool fEmbeddedTool = TDeviceTool::none;
    // One embedded instance per tool at most: fm_Tallion_KA21, fmKB32, fm_Quillon.
    struct TEmbeddedTool {
        QPointer<QWidget> widget;
        TDeviceToolForm* tool = nullptr;
    };
    TEmbeddedTool fm_Tallion_KA21, fmKB32, fm_Quillon;
    TEmbeddedTool& embedded(TDeviceTool kind);
};
