// Raw pass-throughs: bytes sent without framing, in one attempt.
#include "core/TFiscalDevice.h"

#include "core/links/TConnector.h"
#include "core/model/TCustomCodePage.h"
#include "core/model/TDeviceDependent.h"
#include "support/ResultCodes.h"
#include "support/TFDMisc.h"

namespace {

constexpr uint8_t sumUpTextFrame = 0x29;
constexpr uint8_t sumUpHexAnswer = 0x24;
constexpr int sumUpTextStart = 12; // the raw text begins at the 13th character

bool hexPairs(const QByteArray& digits, QByteArray& bytes)
{
    if (digits.size() % 2 != 0)
        return false;
    bytes = QByteArray::fromHex(digits);
    return bytes.size() * 2 == digits.size() &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(uint8_t(c)); });
}

// The digits of a hex input: special symbols resolved, blanks dropped.
QString hexDigitsOf(const QString& inputText)
{
    return TFDMisc::prepare_InputForSpecialSymbols(inputText).remove(QLatin1Char(' '));
}

QString upperHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// The answer's text ends at its first zero byte; it is read in code page 1251.
QString upperTextToZero(const QByteArray& bytes)
{
    const qsizetype zero = bytes.indexOf('\0');
    const QByteArray text = zero < 0 ? bytes : bytes.left(zero);
    return TFDMisc::convert_PByteArray_ToString(text, int(text.size()), 1251).toUpper();
}

} // namespace

bool TFiscalDevice::raw_HexInput(const QString& inputText, QByteArray& bytes)
{
    if (!hexPairs(toCodePage(hexDigitsOf(inputText)), bytes) || bytes.isEmpty()) {
        setCode(rc::InvalidParameter); // not pairs of hexadecimal digits: nothing is sent
        return false;
    }
    return true;
}

void TFiscalDevice::read_RawAnswer()
{
    fRawAnswer.clear();
    int announced = -1;
    uint8_t b = 0;
    // Bounded by the answer buffer, whatever length the device announces.
    while (fRawAnswer.size() < qsizetype(wire::bufferSize) && read_AnswerByte(b)) {
        fRawAnswer.append(char(b));
        if (fRawAnswer.size() == 4) {
            announced = (uint8_t(fRawAnswer[2]) << 8) | uint8_t(fRawAnswer[3]);
            if (announced == 0)
                break;
        }
        if (b == 0 && announced >= 0 && fRawAnswer.size() >= 4 + announced)
            break;
    }
    fAnsiTextOutput = fRawAnswer.left(4).toHex() + fRawAnswer.mid(4);
}

bool TFiscalDevice::raw_Exchange(const QByteArray& bytes, bool readAnswer)
{
    if (bytes.isEmpty() || bytes.size() > qsizetype(wire::bufferSize))
        return false;
    setCode(rc::GeneralError);
    next_ExchangeID();
    clear_SnifferDirection(toDevice);
    clear_SnifferDirection(fromDevice);
    fRawAnswer.clear();
    TExchange exchange;
    exchange.command = uint8_t(bytes[0]);
    exchange.masks = &noTrafficMasks;
    exchange.frame.buildRaw(reinterpret_cast<const uint8_t*>(bytes.constData()), int(bytes.size()));
    TConnector::TQuietCalls quiet(activeLink());
    bool ok = false;
    if (prepare_Link()) {
        clear_SnifferDirection(fromDevice);
        load_RequestIntoSniffer(exchange);
        mark_SnifferResult(true);
        stamp_SnifferValues(1, exchange.command, toDevice);
        ok = send_Packet(exchange);
        build_RequestRows(exchange);
        mark_SnifferResult(ok);
        fire_SendCommand(ok);
        if (ok && readAnswer) {
            clear_SnifferDirection(fromDevice);
            stamp_SnifferValues(1, exchange.command, fromDevice);
            read_RawAnswer();
            build_AnswerRows(exchange);
            fire_ReceiveAnswer(true);
        }
    }
    if (fWaitAbandoned) {
        ok = false;
        setCode(rc::CanceledByUser);
    }
    release_Link();
    return ok;
}

bool TFiscalDevice::ba_SumUp3G(const QString& inputText, QString& outputText)
{
    if (check_Components() != 0 || inputText.isEmpty())
        return false;
    std::lock_guard<std::recursive_mutex> lock(fLock);
    const TExchangeScope scope(*this);
    if (!scope.admitted())
        return false;
    QByteArray bytes;
    // The text frame is told by its first byte alone: after its header comes text,
    // which is no hexadecimal.
    const bool textFrame = hexDigitsOf(inputText).startsWith(QLatin1String("29"));
    if (!raw_HexInput(textFrame ? inputText.left(sumUpTextStart) : inputText, bytes))
        return false;
    if (textFrame) {
        if (bytes.size() < 4) {
            setCode(rc::InvalidParameter);
            return false;
        }
        const QByteArray text = toCodePage(inputText.mid(sumUpTextStart)) + '\n';
        bytes[0] = char(sumUpTextFrame);
        bytes[1] = 0;
        bytes[2] = char((text.size() >> 8) & 0xFF);
        bytes[3] = char(text.size() & 0xFF);
        bytes += text;
    }
    const bool ok = raw_Exchange(bytes, true);
    if (uint8_t(bytes[0]) == sumUpHexAnswer)
        outputText = upperHex(fRawAnswer);
    else
        outputText =
            fDD->CustomCodePage() ? decode_CustomCodePage(text_Output(), fDD->CustomCodePageCode()) : text_Output();
    return ok;
}

bool TFiscalDevice::raw_HexPassThrough(const QString& inputText, const std::function<void()>& takeAnswer)
{
    if (check_Components() != 0 || inputText.isEmpty())
        return false;
    std::lock_guard<std::recursive_mutex> lock(fLock);
    const TExchangeScope scope(*this);
    if (!scope.admitted())
        return false;
    QByteArray bytes;
    if (!raw_HexInput(inputText, bytes))
        return false;
    const bool ok = raw_Exchange(bytes, bool(takeAnswer));
    if (takeAnswer)
        takeAnswer();
    return ok;
}

bool TFiscalDevice::ba_KG95_JPN_01(const QString& inputText, QString& outputText)
{
    return raw_HexPassThrough(inputText, [&] { outputText = upperHex(fRawAnswer); });
}

bool TFiscalDevice::ba_KG95_JPN_02(const QString& inputText, QString& outputText)
{
    return raw_HexPassThrough(inputText, [&] { outputText = upperTextToZero(fRawAnswer); });
}

bool TFiscalDevice::ba_KG95_JPN_03(const QString& inputText)
{
    if (check_Components() != 0 || inputText.isEmpty())
        return false;
    std::lock_guard<std::recursive_mutex> lock(fLock);
    const TExchangeScope scope(*this);
    if (!scope.admitted())
        return false;
    return raw_Exchange(toCodePage(TFDMisc::prepare_InputForSpecialSymbols(inputText)), false);
}

bool TFiscalDevice::ba_KG95_JPN_04(const QString& inputText)
{
    return raw_HexPassThrough(inputText, {});
}
