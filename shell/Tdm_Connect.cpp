// Connect and recognise: bind the chosen model, open the link, read the
// identification, recognise the model from the device name and bind it when it
// differs, falling back to a default model of the other packet format; and the
// window's identification read after it, with the connect's turns.
#include "shell/Tdm.h"

#include "core/TFiscalDevice.h"
#include "core/links/TRS232Connector.h"
#include "core/links/TTCPIPConnector.h"
#include "core/model/TDeviceDependent.h"
#include "shell/TAppSettings.h"
#include "support/LoggedFailures.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"

#include <QScopeGuard>

#include <exception>

namespace {

// The identification names the connect step knows, in the order they are tried;
// a code of 0 counts as not recognised.
struct TKnownName {
    const char* name;
    TDEVICE_MODEL code;
};
// clang-format off
constexpr TKnownName kKnownNames[] = {
    {"KA-11", dm_KA11},    {"KA-12", dm_KA12},   {"KA-13", dm_KA13},    {"KA-14", dm_KA14},
    {"KA-21", dm_KA21},    {"KB-31", dm_KB31},   {"KC-44", dm_KC44},    {"KC-47", dm_KC47},
    {"KC-49", dm_KC49},    {"KE-71F", dm_KE71F}, {"KE-72F", dm_KE72F},  {"KD-61", dm_KD61},
    {"KC-43", dm_UNKNOWN}, {"KC-45X", dm_KC45X}, {"KA-13X", dm_KA13X},  {"KA-21X", dm_KA21X},
    {"KB-31X", dm_KB31X},  {"KB-32X", dm_KB32X}, {"KD-62X", dm_KD62X},  {"KD-63X", dm_KD63X},
    {"KA-11C", dm_KA11C},  {"KC-45", dm_KC45},   {"KA-11B", dm_KA11B},  {"KA-11C", dm_KA11C},
    {"KC-45XE", dm_KC45XE}, {"KC-45XR", dm_KC45XR},
};
// clang-format on
static_assert(std::size(kKnownNames) == 26);

// What a successful connection leaves on a monitor, and what init_SnifferValues sets.
void prepare_Monitor(TSniffer& monitor)
{
    monitor.set_calc_Header_ToDevice(true);
    monitor.set_calc_Header_FromDevice(true);
    monitor.set_calc_FullRows(true);
    monitor.set_saveToFile_isOn(false);
    monitor.set_logFolder(QString());
    monitor.set_logFileName(QString());
    monitor.set_Active(true);
}

} // namespace

int Tdm::connect_And_Recognize()
{
    return in_ConnectRun([this] {
        int result = rc::GeneralError;
        try {
            const int m0 = settings().Model;
            fOpenConnectionProcess = true;
            connectFailure_.clear();
            if (fCore_->RS232().Active())
                fCore_->RS232().closeConnection();
            if (fCore_->TCPIP().Active())
                fCore_->TCPIP().closeConnection();
            result = init_SnifferValues();
            if (result == 0)
                result = recognize_From(m0);
        } catch (const std::exception&) {
            result = rc::GeneralError;
        }
        return finish_Connect(result);
    });
}

// The read is the connect's next exchange: the window's turn comes first, as between two,
// and again once the answer is in, before the window builds its view on it.
int Tdm::read_Identification()
{
    return in_ConnectRun([this] {
        const int r = connect_Turn() ? get_90Values() : rc::CanceledByUser;
        if (r == 0 && connect_Turn())
            return 0;
        if (!connectRun_.stopped)
            return r;
        set_err_Code(rc::CanceledByUser); // what failed once the window ended the connect is no failure of the device
        return rc::CanceledByUser;
    });
}

int Tdm::in_ConnectRun(const std::function<int()>& exchanges)
{
    connectRun_ = {};
    connectRun_.running = true;
    const auto ended = qScopeGuard([this] { connectRun_ = {}; });
    return exchanges();
}

int Tdm::recognize_From(int m0)
{
    if (settings().Model == dm_UNKNOWN)
        settings().Model = dm_KC49;
    int r = bindAndInit();
    if (r == 0)
        Set_StatusBytes_InServiceMode();
    else if (r == rc::UnknownDeviceModel || r == rc::MissingOutput)
        r = fallback();
    if (r != 0)
        return r;
    // A device that answered with a name no model has is not helped by the other
    // packet format: only a failed read falls back (and not one the window ended).
    if (const int read = get_Values90_FromDevice(); read != 0) {
        if (unrecognised_ || connectRun_.stopped)
            return read;
        if (const int f = fallback(); f != 0)
            return f;
    }
    if (settings().Model != m0) {
        r = run_Steps({&Tdm::close_Connection, &Tdm::bindAndInit, &Tdm::Set_StatusBytes_InServiceMode,
                       &Tdm::get_Values90_FromDevice});
        if (r != 0)
            return r;
    }
    // After the last exchange as well: the window reads on once it has had its turn.
    if (connect_TurnDue() && !connect_Turn())
        return rc::CanceledByUser;
    prepare_Monitor(settings().TransportProtocol == ct_TCPIP ? fCore_->TCPIP().Sniffer() : fCore_->RS232().Sniffer());
    settings().Connected.toDevice = true;
    settings().GlobalIndex = suported_Devices_.GetDeviceIndex_ByModel(settings().Model);
    if (settings().GlobalIndex == -1)
        return rc::GeneralError;
    // The connection stands either way; a settings file that cannot be written is logged.
    if (appSettings_->save_Settings() != 0)
        log_Failure(QStringLiteral("Tdm.recognize_From"),
                    QStringLiteral("the settings were not saved to ") + appSettings_->saveError(), err_Container.get());
    return 0;
}

// A fixed model of the other packet format than the one bound now.
int Tdm::fallback()
{
    settings().Model = fCore_->dd().LowLevel().ProtocolType() == protocol_Type1 ? dm_KB32X : dm_KC49;
    return run_Steps({&Tdm::bindAndInit, &Tdm::Set_StatusBytes_InServiceMode, &Tdm::get_Values90_FromDevice});
}

int Tdm::run_Steps(std::initializer_list<int (Tdm::*)()> steps)
{
    for (int (Tdm::*step)() : steps) {
        if (connectRun_.stopped)
            return rc::CanceledByUser;
        if (const int r = (this->*step)(); r != 0)
            return r;
    }
    return 0;
}

// The core starts an exchange: inside a connect, the window's turn when it is due.
void Tdm::before_ConnectExchange()
{
    TConnectRun& run = connectRun_;
    if (!run.running || run.stopped || !connectTurn_)
        return;
    // The first follows the window's own turn (the click); at once before the second.
    if (++run.exchanges < 2)
        return;
    if (run.exchanges == 2 || connect_TurnDue())
        connect_Turn();
}

// The core waits for an answer: inside a connect, the window's turn when it is due, as
// between two exchanges (false once the window has asked the connect to end); elsewhere
// the wait turn's.
bool Tdm::answer_Wait()
{
    if (connectRun_.running)
        return !connectRun_.stopped && (!connect_TurnDue() || connect_Turn());
    const TWaitTurn turn = waitTurn_; // another may be set meanwhile
    return !turn || turn();
}

bool Tdm::connect_TurnDue() const
{
    const QElapsedTimer& turned = connectRun_.turned;
    return !turned.isValid() || turned.elapsed() >= kConnectTurnMs;
}

// The window's turn; false once it has asked the connect to end. The link is closed
// then, so that an exchange about to start fails before it sends anything.
bool Tdm::connect_Turn()
{
    TConnectRun& run = connectRun_;
    if (run.stopped)
        return false;
    if (!connectTurn_)
        return true;
    run.turned.start();
    const TConnectTurn turn = connectTurn_; // the window may set another meanwhile
    if (turn())
        return true;
    run.stopped = true;
    close_DeviceConnection();
    return false;
}

// A pause of the connect step, the window's turn after it.
void Tdm::connect_Pause(int ms)
{
    if (connectRun_.stopped)
        return;
    wait_For(ms);
    if (connectRun_.running)
        connect_Turn();
}

int Tdm::finish_Connect(int result)
{
    if (result != 0) {
        keep_ConnectFailure(result);
        close_Connection();
        set_err_Code(result);
    } else {
        connectFailure_.clear(); // a failed try on the way (the other packet format) is no failure
    }
    return result;
}

int Tdm::get_Values90_FromDevice()
{
    int r = rc::DeviceNotConnected;
    unrecognised_ = false;
    try {
        close_Connection();
        r = open_ThisConnection();
        if (r == 0) {
            connect_Pause(kStatusPauseMs);
            r = get_DeviceStatus();
        }
        if (r == 0) {
            r = rc::UnknownDeviceModel;
            if (fCore_->dd().i90().getFromDevice()) {
                settings().Connected.toDevice = true;
                recognize_ModelByName();
                unrecognised_ = settings().Model == dm_UNKNOWN;
                if (unrecognised_)
                    settings().Connected.toDevice = false;
                else
                    r = 0;
            }
        }
    } catch (const std::exception&) {
        r = rc::GeneralError;
    }
    if (connectRun_.stopped)
        r = rc::CanceledByUser; // what failed after the window ended the connect is no failure of the device
    keep_ConnectFailure(r);
    set_err_Code(r);
    return r;
}

// The first failure's own words, before the step's code replaces them.
void Tdm::keep_ConnectFailure(int result)
{
    if (result != 0 && connectFailure_.isEmpty())
        connectFailure_ = err_().LastErrorCode() != 0 ? err_().LastErrorMessage() : err_().get_ErrorMessageByCode(result);
}

void Tdm::recognize_ModelByName()
{
    const QString name = fCore_->dd().i90().shNNNNNN();
    for (const TKnownName& known : kKnownNames) {
        if (name.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0) {
            settings().Model = known.code;
            return;
        }
    }
    settings().Model = suported_Devices_.GetDeviceModel_ByName(name);
}

int Tdm::open_ThisConnection()
{
    if (connectRun_.stopped)
        return rc::CanceledByUser;
    try {
        switch (settings().TransportProtocol) {
        case ct_TCPIP: {
            fCore_->set_CommunicationType(ct_TCPIP);
            fCore_->TCPIP().set_Address(settings().TCP.Address);
            fCore_->TCPIP().set_port(uint16_t(settings().TCP.port));
            const int r = fCore_->TCPIP().openConnection();
            if (r == 0)
                connect_Pause(kTcpPauseMs);
            return r;
        }
        case ct_RS232:
            fCore_->set_CommunicationType(ct_RS232);
            fCore_->RS232().set_baudRate(settings().RS232.BaudRate);
            fCore_->RS232().set_port(settings().RS232.ComPort);
            return fCore_->RS232().openConnection();
        default:
            return rc::TransportNotSupported;
        }
    } catch (const std::exception&) {
        return rc::DeviceNotConnected;
    }
}

int Tdm::close_Connection()
{
    try {
        switch (fCore_->CommunicationType()) {
        case ct_TCPIP:
            if (fCore_->TCPIP().Active()) {
                fCore_->TCPIP().closeConnection();
                connect_Pause(kTcpPauseMs);
            }
            break;
        case ct_RS232:
            if (fCore_->RS232().Active())
                fCore_->RS232().closeConnection();
            break;
        default:
            return rc::GeneralError;
        }
        settings().Connected.toDevice = false;
        return 0;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}

bool Tdm::close_DeviceConnection()
{
    try {
        switch (fCore_->CommunicationType()) {
        case ct_TCPIP:
            fCore_->TCPIP().closeConnection();
            break;
        case ct_RS232:
            fCore_->RS232().closeConnection();
            break;
        default:
            return false;
        }
        settings().Connected.toDevice = false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tdm::ConnectedToDevice()
{
    switch (fCore_->CommunicationType()) {
    case ct_TCPIP:
        return fCore_->TCPIP().Active();
    case ct_RS232:
        return fCore_->RS232().Active();
    default:
        return true;
    }
}

int Tdm::get_DeviceStatus()
{
    QString answer;
    return fCore_->customCommand(74, QString(), answer) ? 0 : rc::GeneralError;
}

int Tdm::init_SnifferValues()
{
    try {
        prepare_Monitor(fCore_->RS232().Sniffer());
        prepare_Monitor(fCore_->TCPIP().Sniffer());
        return 0;
    } catch (const std::exception&) {
        return rc::GeneralError;
    }
}
