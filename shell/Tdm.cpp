/*
 * Builds the data module in a fixed order and holds its small services: pauses, the error code,
 * formats and the network check. The constructor creates the components, then the model objects,
 * joins the core and the script engine to them by plain pointers and lambdas that capture this,
 * and ends with DataModuleCreate, which loads the settings and checks the network. The order
 * matters, since later steps dereference what earlier ones made. Core, script engine and traffic
 * log are given the same err_Container, and err_Code and set_err_Code reach the error code through
 * the core.
 */
#include "shell/Tdm.h"

#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TModelDescription.h"
#include "loaders/TLoaderFirmware.h"
#include "loaders/TLoaderLogo.h"
#include "script/TScriptEngine.h"
#include "shell/FileTrafficLog.h"
#include "shell/TAppSettings.h"
#include "shell/TModelTable.h"
#include "shell/TTrafficRowWriter.h"
#include "shell/TTransportCypherFilterDynamicKey.h"
#include "shell/TTransportFilterFactory.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "support/TProgramFormats.h"

#include <QFileInfo>
#include <exception>

namespace {
const QString kCaption = QStringLiteral("Fiscal devices - support center");
const QString kNoInternet = QStringLiteral("Проверка за връзка към интернет.");
} // namespace

Tdm::Tdm(TdmOptions options) : lanCheck_(std::move(options.lanCheck))
{
    create_Components();
    models_ = std::make_unique<TModelTable>(options.families);
    wire_Core();
    wire_Script();
    bind_Stored();
    DataModuleCreate();
}

Tdm::~Tdm()
{
    TTransportCypherFilterDynamicKey::unregisterFrom(*filters_);
    // The core goes first, while the descriptions it notifies still exist.
    fCore_.reset();
}

// The stored components, in the order the module creates them.
void Tdm::create_Components()
{
    misc_Component = std::make_unique<TFDMisc>();
    misc_Component->set_myMessagesCaption(kCaption);
    err_Container = std::make_unique<TErrContainer>();
    err_Container->set_Language(TErrorLanguages::Bulgarian);
    errContainer2_ = std::make_unique<TErrContainer>();
    errContainer2_->set_Language(TErrorLanguages::Bulgarian);

    fd_Sniffer = make_FileTrafficLog(*misc_Component, *err_Container);
    fCore_ = std::make_unique<TFiscalDevice>();
    script_Engine = std::make_unique<TScriptEngine>();
    firmware_Ldr_ = std::make_unique<TLoaderFirmware>();
    logo_Ldr_ = std::make_unique<TLoaderLogo>();
    // The writer keeps a reference to logOptions_, so it sees a change made through logOptions()
    // without being built again.
    rows_ = std::make_unique<TTrafficRowWriter>(logOptions_);
    filters_ = std::make_unique<TTransportFilterFactory>();
    TTransportCypherFilterDynamicKey::registerWith(*filters_);
    // Both callbacks capture this, which stays valid because a Tdm can be neither copied nor
    // moved.
    appSettings_ = std::make_unique<TAppSettings>(
        suported_Devices_, [this](const QString& text) { misc_Component->show_MyAlert(text); },
        [this](int code) { set_err_Code(code); });
}

void Tdm::wire_Core()
{
    TFiscalDevice& core = *fCore_;
    core.set_Misc(misc_Component.get());
    core.set_errContainer(err_Container.get());
    core.TCPIP().set_Address(QStringLiteral("127.0.0.1"));
    core.TCPIP().set_exitByTime(true);
    core.set_ErrorStyle(pfStyle);
    core.set_ModelName(QStringLiteral("KA-19 KL"));
    // Passes on the repeat index, the time stamp and the command; the four unnamed strings after
    // the repeat index are dropped.
    core.OnSendCommand = [this](TFiscalDevice* sender, bool success, qint64 id, const QString& repeatIndex,
                                const QString&, const QString&, const QString&, const QString&, const QString& dateTime,
                                const QString& command) {
        fCoreSendCommand(sender, success, id, repeatIndex, dateTime, command);
    };
    core.OnReceiveAnswer = [this](TFiscalDevice* sender, bool success, qint64 id, const QString& repeatIndex,
                                  const QString&, const QString&, const QString&, const QString&,
                                  const QString& dateTime, const QString& command) {
        fCoreReceiveAnswer(sender, success, id, repeatIndex, dateTime, command);
    };
    core.OnWait = [this](TFiscalDevice* sender, uint8_t b) { fCoreWait(sender, b); };
    // These two handlers show the traffic only while a script runs with logging on.
    // Whoever puts handlers of its own in their place sets this anew (unset, every
    // exchange is looked at).
    core.TrafficWatched = [this] { return logging_On(); };
    core.OnExchangeStart = [this] { before_ConnectExchange(); }; // the connect's turns
    core.OnAnswerWait = [this] { return answer_Wait(); };
    core.OnStatusChange = [this](TFiscalDevice* sender) { fCoreStatusChange(sender); };
    // Both loaders keep their settings objects as constructed (the file
    // "Settings/settings.ini" of the loaders' folder); the logo loader has no image.
    firmware_Ldr_->set_FiscalDevice(&core);
    firmware_Ldr_->set_DeviceUse(&deviceUse_);
    firmware_Ldr_->OnStart = [](QObject*, qint64) {};
    firmware_Ldr_->OnProgress = [](QObject*, qint64) {};
    firmware_Ldr_->OnEnd = [](QObject*) {};
    logo_Ldr_->set_FiscalDevice(&core);
    logo_Ldr_->set_DeviceUse(&deviceUse_);
}

void Tdm::wire_Script()
{
    // The engine gets plain pointers and owns none of these objects. The destructor resets the
    // core before the engine goes, so no script may be running by then.
    TScriptEngine& script = *script_Engine;
    script.set_fiscalDevice(fCore_.get());
    script.set_misc(misc_Component.get());
    script.set_eContainer(err_Container.get());
    script.OnBeforeScryptExecute = [this](TScriptEngine*, int maxScriptLineCount, int currentIndex,
                                          const QString& scriptMessage) {
        script_BeforeScryptExecute(maxScriptLineCount, currentIndex, scriptMessage);
    };
    script.OnAfterScryptExecute = [this](TScriptEngine*, bool success, int currentIndex, const QString& scriptMessage) {
        script_AfterScryptExecute(success, currentIndex, scriptMessage);
    };
    script.OnBeforeRowExecute = [this](TScriptEngine*, int currentIndex, const QString& scriptMessage) {
        script_BeforeRowExecute(currentIndex, scriptMessage);
    };
    script.OnAfterRowExecute = [this](TScriptEngine*, bool success, int currentIndex, const QString& scriptMessage) {
        script_AfterRowExecute(success, currentIndex, scriptMessage);
    };
    script.OnPrintValue = [this](TScriptEngine*, int currentIndex, const QString& scriptMessage) {
        script_PrintValue(currentIndex, scriptMessage);
    };
}

// The objects stored with the core, in this order: the core holds "KA-19 KL"
// before any binding.
void Tdm::bind_Stored()
{
    // An object missing from the families given in TdmOptions is skipped, so a module made with
    // other families still starts.
    for (const char* name : {"KC_49", "KA19_KL_"})
        if (TModelDescription* object = models_->object(QString::fromLatin1(name)))
            object->set_fCore(fCore_.get());
}

void Tdm::DataModuleCreate()
{
    fromSettings = true;
    suported_Devices_.init_SupportedDevices();
    init_SystemInfoKeys();
    // A result other than 0 skips the settings file altogether; the network check and the counter
    // reset still follow.
    set_err_Code(appSettings_->set_DefaultSettings());
    if (err_Code() == 0) {
        // A settings file that cannot be created ends the creation here, with the defaults.
        if (!QFileInfo::exists(appSettings_->iniFileName())) {
            // The result of this first load is not looked at; only the code of the save, which has
            // to create the file, can end the creation.
            appSettings_->load_Settings();
            set_err_Code(appSettings_->save_Settings());
            if (err_Code() != 0)
                return;
        }
        set_err_Code(appSettings_->load_Settings());
    }
    // Comes after the load, so the setting ends up with the outcome of this check and not with a
    // loaded value.
    settings().Connected.toLAN = check_For_LANConnection();
    rows_->reset_WaitCounters();
}

TTilset_GlobalSettings& Tdm::settings()
{
    return appSettings_->settings;
}

const TTilset_GlobalSettings& Tdm::settings() const
{
    return appSettings_->settings;
}

TModelDescription* Tdm::model(const QString& objectName) const
{
    return models_->object(objectName);
}

void Tdm::set_LogPanes(TLogPane* humanLog, TLogPane* hexLog)
{
    // Plain pointers, not owned: the panes must stay alive as long as they are set here.
    humanLog_ = humanLog;
    hexLog_ = hexLog;
}

void Tdm::wait_For(int ms)
{
    // A sleeper replaces the real wait entirely. Without one, ms must not be negative: the cast
    // would turn -1 into 4294967295.
    if (sleeper_)
        sleeper_(ms);
    else
        misc_Component->sleep_ForMSec(quint32(ms));
}

int Tdm::err_Code() const
{
    // Needs a live core, unlike set_err_Code. The value 0 also stands for a core without an error
    // container, so alone it does not prove success.
    return fCore_->errContainer() ? fCore_->errContainer()->LastErrorCode() : 0;
}

void Tdm::set_err_Code(int value)
{
    // While there is no core, early in the creation or after the destructor's reset, the code goes
    // straight to err_Container. A core without a container drops it.
    if (TErrContainer* err = fCore_ ? fCore_->errContainer() : err_Container.get())
        err->set_LastErrorCode(value);
}

bool Tdm::set_FormatSettings()
{
    try {
        TProgramFormats::put_InForce(TProgramFormats::device());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Tdm::AppEvents_SettingChange()
{
    // The result is ignored, so a failure to put the formats in force passes without a message.
    set_FormatSettings();
}

// Start-up goes on either way; the user is only told.
bool Tdm::check_For_LANConnection()
{
    QString why;
    bool online = false;
    try {
        // A check given in TdmOptions takes the place of the platform's and can supply its own
        // reason; kNoInternet fills in only when that reason is empty.
        if (lanCheck_) {
            online = lanCheck_(why);
        } else {
            online = TFDMisc::connected_ToInternet();
        }
        if (!online && why.isEmpty())
            why = kNoInternet;
    } catch (const std::exception& e) {
        // A check that throws counts as offline, and the exception's text becomes the reason
        // shown.
        online = false;
        why = QString::fromUtf8(e.what());
    }
    // Stored here as well as in DataModuleCreate, so a call made on its own also updates the
    // setting.
    settings().Connected.toLAN = online;
    if (!online)
        misc_Component->show_MyAlert(why);
    return online;
}

void Tdm::alert_Handler(const char* handler, const QString& message) const
{
    misc_Component->show_MyAlert(QStringLiteral("dm.") + QLatin1String(handler) + QStringLiteral(": ") + message);
}
