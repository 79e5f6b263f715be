// The command exchange: customCommand, its attempts, link preparation and release.
#include "core/TFiscalDevice.h"

#include "core/links/TConnector.h"
#include "core/model/TCustomCodePage.h"
#include "core/model/TDeviceDependent.h"
#include "support/ResultCodes.h"
#include "support/TFDMisc.h"

#include <utility>

namespace {

const QString comma = QStringLiteral(",");
const QString blank = QStringLiteral(" ");

// An exception while the request was being sent ends the whole exchange.
struct SendAborted { };

// Sets one command's traffic masks aside while exchanges of its own run first
// (command 74, an identification while opening the link), and puts them back
// with the delimiters its answer is split at.
class MasksAside {
public:
    MasksAside(std::vector<QByteArray>& texts, std::vector<TAnswerSecret>& parts, QStringList& delimiters)
        : fTexts(texts), fParts(parts), fDelimiters(delimiters), fKeptTexts(std::exchange(texts, {})),
          fKeptParts(std::exchange(parts, {})), fKeptDelimiters(delimiters)
    {
    }
    ~MasksAside()
    {
        fTexts = std::move(fKeptTexts);
        fParts = std::move(fKeptParts);
        fDelimiters = std::move(fKeptDelimiters);
    }
    MasksAside(const MasksAside&) = delete;
    MasksAside& operator=(const MasksAside&) = delete;

private:
    std::vector<QByteArray>& fTexts;
    std::vector<TAnswerSecret>& fParts;
    QStringList& fDelimiters;
    std::vector<QByteArray> fKeptTexts;
    std::vector<TAnswerSecret> fKeptParts;
    QStringList fKeptDelimiters;
};

} // namespace

bool TFiscalDevice::customCommand(uint16_t CommandValue, const QString& inputText, QString& outputText)
{
    if (check_Components() != 0)
        return false;
    std::lock_guard<std::recursive_mutex> lock(fLock);
    // Command 90 without a TAB is split at commas and blanks as well, for this answer only.
    const bool plain90 =
        packetFormat() == protocol_Type2 && CommandValue == 90 && !inputText.contains(QLatin1Char('\t'));
    const auto leave = [&](bool result) {
        if (plain90) {
            delimitersList.removeAll(comma);
            delimitersList.removeAll(blank);
        }
        fTrafficSecrets.clear();
        fAnswerSecrets.clear();
        return result;
    };
    if (fFirstCommand) {
        bool sent = false;
        {
            MasksAside aside(fTrafficSecrets, fAnswerSecrets, delimitersList);
            QString ignored;
            sent = dispatch_Command(74, QString(), ignored);
        }
        if (!sent)
            return leave(false);
        fFirstCommand = false;
    }
    if (plain90) {
        if (!delimitersList.contains(comma))
            delimitersList.append(comma);
        if (!delimitersList.contains(blank))
            delimitersList.append(blank);
    }
    fRequestRefused = false;
    const bool result = dispatch_Command(CommandValue, inputText, outputText);
    // After a time-out (or a request that was never sent) the previous fields stay.
    if (lastCode() == rc::Timeout || fRequestRefused)
        return leave(result);
    answerFieldsList.clear();
    TFDMisc::fillAnswerList(outputText, delimitersList, answerFieldsList);
    if (packetFormat() == protocol_Type2)
        finish_ProtocolType2(CommandValue, inputText);
    return leave(result);
}

// The device's own result code, the answer's first field, becomes the code.
void TFiscalDevice::finish_ProtocolType2(uint16_t command, const QString& inputText)
{
    if (answerFieldsList.isEmpty()) {
        setCode(rc::MissingOutput);
        return;
    }
    if (command == 90 && !inputText.contains(QLatin1Char('\t')))
        return;
    bool ok = false;
    const int code = answerFieldsList.first().trimmed().toInt(&ok);
    setCode(ok ? code : rc::OutputNotInteger);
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

bool TFiscalDevice::dispatch_Command(uint16_t command, const QString& text, QString& outputText)
{
    if (check_Components() != 0)
        return false;
    outputText.clear();
    bool result = false;
    try {
        const TPacketFormat format = packetFormat();
        const QByteArray bytes = encode_Input(text);
        if (bytes.size() > wire::maxRequestData(format)) {
            // LEN could not express it (or the buffer could not hold it): refuse before sending.
            fRequestRefused = true;
            fAnsiTextOutput.clear(); // the previous answer is not this command's output
            setCode(rc::InputTooLong);
        } else {
            result = execute(format, format == protocol_Type2 ? command : uint16_t(command & 0xFF), bytes);
        }
    } catch (const std::exception&) {
        result = false;
    }
    outputText = text_Output();
    if (fDD->CustomCodePage())
        outputText = decode_CustomCodePage(outputText, fDD->CustomCodePageCode());
    return result;
}

bool TFiscalDevice::execute(TPacketFormat format, uint16_t command, const QByteArray& bytes)
{
    if (check_Components() != 0)
        return false;
    setCode(rc::GeneralError);
    next_ExchangeID();
    clear_SnifferDirection(toDevice);
    clear_SnifferDirection(fromDevice);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (format == protocol_Type2)
        build_Packet_Type2(command, data, int(bytes.size()));
    else
        build_Packet_Type1(uint8_t(command), data, int(bytes.size()));
    // An identification read while opening the link runs exchanges of its own; what
    // they overwrite of this one is put back before each attempt.
    const uint64_t frameExchange = ++fExchangeCount;
    const QByteArray frame(reinterpret_cast<const char*>(fMessage.data()), fMessage.size());
    const uint8_t seq = fRequestSeq;
    const QByteArray requestText = fAnsiTextInput;
    TSniffer* sniffer = activeSniffer();
    const THexPacket requestParts = sniffer ? sniffer->hexPacket : THexPacket{};
    bool ok = false;
    try {
        for (int attempt = 1; attempt <= fRepeatCount && !ok; ++attempt) {
            ok = run_Attempt(format, command, attempt, [&] {
                if (fExchangeCount == frameExchange)
                    return;
                fMessage.restore(frame);
                fRequestSeq = seq;
                fAnsiTextInput = requestText;
                if (sniffer)
                    sniffer->hexPacket = requestParts;
                fExchangeCount = frameExchange;
            });
        }
    } catch (...) {
        // A send that raised, or an event handler that let an exception out: the
        // exchange failed, and the code must not read as success.
        ok = false;
        if (lastCode() == 0)
            setCode(rc::GeneralError);
    }
    release_Link();
    return ok;
}

bool TFiscalDevice::run_Attempt(TPacketFormat format, uint16_t command, int attempt,
                                const std::function<void()>& restoreRequest)
{
    const bool prepared = prepare_Link();
    restoreRequest();
    if (!prepared)
        return false;
    reset_StatusBits();
    mark_SnifferResult(true);
    stamp_SnifferValues(attempt, command, toDevice);
    if (TSniffer* sniffer = activeSniffer())
        sniffer->values.cHEX.toDeviceValue.clear();
    bool sent = false;
    try {
        sent = send_Packet();
        build_RequestRows();
        mark_SnifferResult(sent);
        fire_SendCommand(sent);
    } catch (...) {
        mark_SnifferResult(false);
        fire_SendCommand(false);
        throw SendAborted{};
    }
    if (!sent)
        return false;

    clear_SnifferDirection(fromDevice);
    stamp_SnifferValues(attempt, command, fromDevice);
    const bool read = read_Answer(format, command);
    mark_SnifferResult(read);
    build_AnswerRows();
    bool success = false;
    if (read || format == protocol_Type2) {
        // Type2 refreshes the status display after a failed read too.
        evaluate_StatusBytes();
        const bool checkStatus = command != 74 && lastCode() == 0;
        const bool statusError = checkStatus && check_DeviceForStatusErrors();
        success = read && !statusError && !fStatusEvalFailed;
    }
    mark_SnifferResult(success);
    fire_ReceiveAnswer(success);
    if (success)
        setCode(0);
    return success;
}

bool TFiscalDevice::prepare_Link()
{
    if (check_Components() != 0)
        return false;
    TConnector* link = activeLink();
    if (!link)
        return false;
    try {
        if (!link->Active()) {
            if (fOCOEC_Mode) {
                MasksAside aside(fTrafficSecrets, fAnswerSecrets, delimitersList);
                link->openConnection();
            } else {
                setCode(rc::OpenError);
            }
            if (lastCode() != 0)
                return false;
        }
        return link->clearIOBuffers() == 0;
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
        return false;
    }
}

void TFiscalDevice::release_Link()
{
    if (check_Components() != 0)
        return;
    const int remembered = lastCode();
    TConnector* link = activeLink();
    if (!link)
        return;
    try {
        if (link->Active()) {
            if (link->clearIOBuffers() != 0)
                return;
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
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
    }
}

bool TFiscalDevice::send_Packet()
{
    if (check_Components() != 0)
        return false;
    TConnector* link = activeLink();
    if (!link) {
        setCode(rc::ConnectorNotAssigned);
        return false;
    }
    try {
        // A short write fails the attempt (the link has left its code).
        if (link->writeBuffer(fMessage.data(), fMessage.size()) != fMessage.size())
            return false;
        setCode(0);
        return true;
    } catch (const std::exception&) {
        setCode(rc::GeneralError);
        return false;
    }
}
