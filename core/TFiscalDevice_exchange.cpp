// The command exchange: customCommand, its attempts, link preparation and release.
#include "core/TFiscalDevice.h"

#include "core/links/TConnector.h"
#include "core/model/TCustomCodePage.h"
#include "core/model/TDeviceDependent.h"
#include "support/IntegerText.h"
#include "support/ResultCodes.h"
#include "support/TFDMisc.h"

#include <utility>

namespace {

const QString comma = QStringLiteral(",");
const QString blank = QStringLiteral(" ");

} // namespace

TFiscalDevice::TExchangeScope::TExchangeScope(TFiscalDevice& core) : core_(core), admitted_(!core.fExchangeRunning)
{
    if (admitted_) {
        core_.fExchangeRunning = true;
        core_.fWaitAbandoned = false;
    } else {
        core_.setCode(rc::ExchangeRunning);
    }
}

TFiscalDevice::TExchangeScope::~TExchangeScope()
{
    if (admitted_)
        core_.fExchangeRunning = false;
}

// Leaves the active link's monitor off for one exchange (and those inside it) when no
// one looks at the traffic; the monitor is on again when the exchange ends.
class TFiscalDevice::TUnwatchedTraffic {
public:
    explicit TUnwatchedTraffic(TFiscalDevice& core) : core_(core)
    {
        TSniffer* monitor = core.activeSniffer();
        if (core.fUnwatchedMonitor || !monitor || !monitor->Active() || monitor->saveToFile_isOn() ||
            !core.TrafficWatched || core.TrafficWatched())
            return;
        monitor->set_Active(false);
        core.fUnwatchedMonitor = paused_ = monitor;
    }
    ~TUnwatchedTraffic()
    {
        if (!paused_)
            return;
        paused_->set_Active(true);
        core_.fUnwatchedMonitor = nullptr;
    }
    TUnwatchedTraffic(const TUnwatchedTraffic&) = delete;
    TUnwatchedTraffic& operator=(const TUnwatchedTraffic&) = delete;

private:
    TFiscalDevice& core_;
    TSniffer* paused_ = nullptr;
};

bool TFiscalDevice::customCommand(uint16_t CommandValue, const QString& inputText, QString& outputText)
{
    if (check_Components() != 0)
        return false;
    std::lock_guard<std::recursive_mutex> lock(fLock);
    const TExchangeScope scope(*this);
    if (!scope.admitted())
        return false;
    // The masks asked for belong to this call alone; exchanges that run inside it
    // (command 74 first, an identification while the link opens) find none.
    TTrafficMasks masks = std::exchange(fPendingMasks, {});
    // Command 90 without a TAB is split at commas and blanks as well, for this answer only.
    const bool plain90 =
        packetFormat() == protocol_Type2 && CommandValue == 90 && !inputText.contains(QLatin1Char('\t'));
    if (plain90) {
        if (!delimitersList.contains(comma))
            delimitersList.append(comma);
        if (!delimitersList.contains(blank))
            delimitersList.append(blank);
    }
    masks.delimiters = delimitersList;
    const auto leave = [&](bool result) {
        // The list as this call had it: an identification while the link opened
        // has set it to the format's default meanwhile.
        delimitersList = masks.delimiters;
        if (plain90) {
            delimitersList.removeAll(comma);
            delimitersList.removeAll(blank);
        }
        return result;
    };
    if (fFirstCommand) {
        QString ignored;
        if (!dispatch_Command(74, QString(), ignored, noTrafficMasks))
            return leave(false);
        fFirstCommand = false;
    }
    bool refused = false;
    const bool result = dispatch_Command(CommandValue, inputText, outputText, masks, &refused);
    // After a time-out, a wait ended or a request that was never sent the previous fields stay.
    if (lastCode() == rc::Timeout || fWaitAbandoned || refused)
        return leave(result);
    const bool statusError = !result && lastCode() == rc::StatusBitError;
    answerFieldsList.clear();
    TFDMisc::fillAnswerList(outputText, masks.delimiters, answerFieldsList);
    if (packetFormat() == protocol_Type2)
        finish_ProtocolType2(CommandValue, inputText, statusError);
    return leave(result);
}

// The device's own result code, the answer's first field, becomes the code. A
// device that reports success (0) in an answer whose status bits failed the
// command does not turn that failure into success: the status error stays.
void TFiscalDevice::finish_ProtocolType2(uint16_t command, const QString& inputText, bool statusError)
{
    if (answerFieldsList.isEmpty()) {
        setCode(rc::MissingOutput);
        return;
    }
    if (command == 90 && !inputText.contains(QLatin1Char('\t')))
        return;
    const std::optional<int> code = numtext::toInt32(answerFieldsList.first());
    if (code == 0 && statusError)
        return;
    setCode(code.value_or(rc::OutputNotInteger));
}

QByteArray TFiscalDevice::encode_Input(const QString& text) const
{
    const TDeviceDependent& d = *fDD;
    if (d.CustomCodePage() && d.CustomCodePageCode() == kGeorgianCustomCodePage) {
        const QString mapped = encode_CustomCodePage(text, d.CustomCodePageCode());
        return toCodePage(TFDMisc::prepare_InputForSpecialSymbols(mapped));
    }
    return toCodePage(text);
}

bool TFiscalDevice::dispatch_Command(uint16_t command, const QString& text, QString& outputText,
                                     const TTrafficMasks& masks, bool* refused)
{
    if (check_Components() != 0)
        return false;
    outputText.clear();
    bool result = false;
    const TPacketFormat format = packetFormat();
    const QByteArray bytes = encode_Input(text);
    if (bytes.size() > wire::maxRequestData(format)) {
        // LEN could not express it (or the buffer could not hold it): refuse before sending.
        if (refused)
            *refused = true;
        fAnsiTextOutput.clear(); // the previous answer is not this command's output
        setCode(rc::InputTooLong);
    } else {
        TExchange exchange;
        exchange.format = format;
        exchange.command = format == protocol_Type2 ? command : uint16_t(command & 0xFF);
        exchange.masks = &masks;
        result = execute(exchange, bytes);
    }
    outputText = text_Output();
    if (fDD->CustomCodePage())
        outputText = decode_CustomCodePage(outputText, fDD->CustomCodePageCode());
    return result;
}

bool TFiscalDevice::execute(TExchange& exchange, const QByteArray& bytes)
{
    if (check_Components() != 0)
        return false;
    if (OnExchangeStart)
        OnExchangeStart();
    setCode(rc::GeneralError);
    next_ExchangeID();
    const TUnwatchedTraffic unwatched(*this);
    clear_SnifferDirection(toDevice);
    clear_SnifferDirection(fromDevice);
    build_Packet(exchange, bytes); // the frame and its sequence byte serve every attempt
    TConnector::TQuietCalls quiet(activeLink());
    bool ok = false;
    try {
        for (int attempt = 1; attempt <= fRepeatCount && !ok; ++attempt) {
            const TAttempt outcome = run_Attempt(exchange, attempt);
            if (outcome == TAttempt::aborted || fWaitAbandoned) {
                if (lastCode() == 0)
                    setCode(rc::GeneralError); // the code must not read as success
                break;
            }
            ok = outcome == TAttempt::succeeded;
        }
    } catch (...) {
        // An event handler let an exception out: the exchange ends as failed.
        ok = false;
        if (lastCode() == 0)
            setCode(rc::GeneralError);
    }
    if (fWaitAbandoned)
        setCode(rc::CanceledByUser);
    release_Link();
    return ok;
}

bool TFiscalDevice::link_Waiting()
{
    if (!fWaitAbandoned && OnAnswerWait && !OnAnswerWait())
        fWaitAbandoned = true;
    return !fWaitAbandoned;
}

TFiscalDevice::TAttempt TFiscalDevice::run_Attempt(TExchange& exchange, int attempt)
{
    if (!prepare_Link())
        return TAttempt::failed;
    reset_StatusBits();
    mark_SnifferResult(true);
    if (const TAttempt sent = send_Request(exchange, attempt); sent != TAttempt::succeeded)
        return sent;

    clear_SnifferDirection(fromDevice);
    stamp_SnifferValues(attempt, exchange.command, fromDevice);
    const TAnswerFault fault = read_Answer(exchange);
    const bool read = fault == TAnswerFault::none;
    mark_SnifferResult(read);
    build_AnswerRows(exchange);
    bool success = false;
    if (read || exchange.format == protocol_Type2) {
        // Type2 refreshes the status display after a failed read too.
        evaluate_StatusBytes();
        const bool statusError = check_AnswerStatus(exchange, fault);
        success = read && !statusError && !fStatusEvalFailed;
    }
    mark_SnifferResult(success);
    fire_ReceiveAnswer(success);
    if (success)
        setCode(0);
    return success ? TAttempt::succeeded : TAttempt::failed;
}

// One write of the request, with its traffic; a failure of the monitor or of an
// OnSendCommand handler ends the whole exchange.
TFiscalDevice::TAttempt TFiscalDevice::send_Request(TExchange& exchange, int attempt)
{
    try {
        load_RequestIntoSniffer(exchange);
        stamp_SnifferValues(attempt, exchange.command, toDevice);
        const bool sent = send_Packet(exchange);
        build_RequestRows(exchange);
        mark_SnifferResult(sent);
        fire_SendCommand(sent);
        return sent ? TAttempt::succeeded : TAttempt::failed;
    } catch (...) {
        mark_SnifferResult(false);
        fire_SendCommand(false);
        return TAttempt::aborted;
    }
}

// Whether the answer's status bits report an error that fails the attempt. After
// a read that failed on a wrong byte, the bits the device sent still count (Type2
// checks them): the frame's own code stays unless an error bit is found.
bool TFiscalDevice::check_AnswerStatus(const TExchange& exchange, TAnswerFault fault)
{
    if (exchange.command == 74)
        return false;
    const bool read = fault == TAnswerFault::none;
    const int frameCode = read ? 0 : TAnswerReader::faultCode(fault);
    const bool applies = lastCode() == 0 || (!read && TAnswerReader::answeredWrongly(fault) && lastCode() == frameCode);
    if (!applies)
        return false;
    const bool statusError = check_DeviceForStatusErrors();
    if (!statusError && !read && frameCode != 0)
        setCode(frameCode);
    return statusError;
}

// With RaiseMode on, a link call that failed raises to its caller; inside an
// exchange that is a general error, as before, though no exception travels. A call
// on an open link that the failure has closed (a port gone, a peer that hung up)
// keeps the link's own code: the exchange failed for a lost link.
bool TFiscalDevice::failed_LinkCall(bool linkWasOpen)
{
    const TConnector* link = activeLink();
    const bool lost = linkWasOpen && link && !link->Active();
    if (raiseMode() && !lost)
        setCode(rc::GeneralError);
    return false;
}

bool TFiscalDevice::prepare_Link()
{
    if (check_Components() != 0)
        return false;
    TConnector* link = activeLink();
    if (!link)
        return false;
    if (!link->Active()) {
        if (!fOCOEC_Mode) {
            setCode(rc::OpenError);
            return false;
        }
        // The identification that opening runs is an exchange of its own.
        struct TRestore {
            bool& flag;
            bool value;
            ~TRestore() { flag = value; }
        } const restore{fExchangeRunning, std::exchange(fExchangeRunning, false)};
        link->openConnection();
        if (lastCode() != 0)
            return failed_LinkCall(false);
    }
    return link->clearIOBuffers() == 0 || failed_LinkCall(true);
}

void TFiscalDevice::release_Link()
{
    if (check_Components() != 0)
        return;
    const int remembered = lastCode();
    TConnector* link = activeLink();
    if (!link)
        return;
    if (link->Active()) {
        if (link->clearIOBuffers() != 0) {
            failed_LinkCall(true);
            return;
        }
        if (fOCOEC_Mode) {
            const int closed = link->closeConnection();
            setCode(closed);
            if (closed != 0)
                return;
        }
    } else {
        setCode(0);
    }
    if (remembered != 0)
        setCode(remembered); // the exchange's code survives the release
}

bool TFiscalDevice::send_Packet(const TExchange& exchange)
{
    if (check_Components() != 0)
        return false;
    TConnector* link = activeLink();
    if (!link) {
        setCode(rc::ConnectorNotAssigned);
        return false;
    }
    // A short write fails the attempt (the link has left its code).
    const bool open = link->Active();
    if (link->writeBuffer(exchange.frame.data(), exchange.frame.size()) != exchange.frame.size())
        return failed_LinkCall(open);
    setCode(0);
    return true;
}
