// What the core records in the active link's traffic monitor and hands to the
// OnSendCommand and OnReceiveAnswer events.
#include "core/TFiscalDevice.h"

#include "core/links/TConnector.h"
#include "core/model/TCustomCodePage.h"
#include "core/model/TDeviceDependent.h"
#include "support/TFDMisc.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

const char hexDigits[] = "0123456789ABCDEF";

QString hexOf(const QByteArray& bytes)
{
    QString hex;
    hex.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = uint8_t(c);
        hex.append(QLatin1Char(hexDigits[b >> 4])).append(QLatin1Char(hexDigits[b & 0x0F])).append(QLatin1Char(' '));
    }
    return hex;
}

// The monitor that records an exchange: the link's, while the link is open and
// the monitor on.
TSniffer* recordingSniffer(TConnector* link)
{
    return link && link->Active() && link->Sniffer().Active() ? &link->Sniffer() : nullptr;
}

// The stamp reads as the short date, a blank and the time with milliseconds
// ("dd.MM.yyyy hh:mm:ss:zzz"). Every exchange takes three, so the local time comes
// from localtime_r (the zone is read once) and the digits are written by hand.
QString stampNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d:%03d", local.tm_mday,
                                local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
                                int(now.tv_nsec / 1000000));
    return QString::fromLatin1(text, n);
}

} // namespace

// Every occurrence of a secret's bytes replaced by '*'.
static QByteArray maskedBytes(QByteArray bytes, const std::vector<QByteArray>& secrets)
{
    for (const QByteArray& secret : secrets)
        bytes.replace(secret, QByteArray(secret.size(), '*'));
    return bytes;
}

static void maskHex(QString& hex, const std::vector<QByteArray>& secrets)
{
    for (const QByteArray& secret : secrets)
        hex.replace(hexOf(secret), hexOf(QByteArray(secret.size(), '*')));
}

namespace {

// A run of bytes of the answer data.
struct TByteRange {
    qsizetype from;
    qsizetype count;
};

// Where the secret parts lie in the answer data. The code pages have one byte per
// character, and every delimiter fillAnswerList splits at is one character.
std::vector<TByteRange> secretRanges(const QString& text, const QStringList& delimiters,
                                     const std::vector<TAnswerSecret>& parts)
{
    std::vector<TByteRange> ranges;
    if (parts.empty() || text.isEmpty())
        return ranges;
    QStringList fields;
    TFDMisc::fillAnswerList(text, delimiters, fields);
    std::vector<qsizetype> starts;
    qsizetype at = 0;
    for (const QString& field : fields) {
        starts.push_back(at);
        at += field.size() + 1;
    }
    for (const TAnswerSecret& part : parts) {
        if (part.field >= fields.size())
            continue; // the answer has no such field
        const qsizetype base = part.field < 0 ? 0 : starts[size_t(part.field)];
        const qsizetype size = part.field < 0 ? text.size() : fields[part.field].size();
        const qsizetype from = std::clamp<qsizetype>(part.from, 0, size);
        const qsizetype count = part.count < 0 ? size - from : std::min<qsizetype>(part.count, size - from);
        if (count > 0)
            ranges.push_back({base + from, count});
    }
    return ranges;
}

void maskRanges(QByteArray& bytes, const std::vector<TByteRange>& ranges)
{
    for (const TByteRange& r : ranges) {
        for (qsizetype i = r.from; i < r.from + r.count && i < bytes.size(); ++i)
            bytes[i] = '*';
    }
}

// Hex text holds three characters a byte ("XX "); byte 0 of the data starts at `base`.
void maskHexRanges(QString& hex, qsizetype base, const std::vector<TByteRange>& ranges)
{
    const QString star = hexOf(QByteArray(1, '*')).left(2);
    for (const TByteRange& r : ranges) {
        for (qsizetype i = r.from; i < r.from + r.count && base + 3 * i + 2 <= hex.size(); ++i)
            hex.replace(base + 3 * i, 2, star);
    }
}

// The answer's data hex, and the same bytes at the end of the whole-packet hex,
// which ends with the data and footer bytes of the monitor.
void maskHexParts(TSniffer& sniffer, const QByteArray& shown, const std::vector<TByteRange>& hidden)
{
    if (hidden.empty())
        return;
    QString& whole = sniffer.values.cHEX.fromDeviceValue;
    const QString tail = sniffer.hexPacket.data.fromDevceValue + sniffer.hexPacket.footer.fromDevceValue;
    if (const qsizetype at = whole.lastIndexOf(tail); at >= 0) {
        maskHexRanges(whole, at, hidden);
    } else {
        std::vector<QByteArray> pieces;
        for (const TByteRange& r : hidden)
            pieces.push_back(shown.mid(r.from, r.count));
        maskHex(whole, pieces);
    }
    maskHexRanges(sniffer.hexPacket.data.fromDevceValue, 0, hidden);
}

} // namespace

void TFiscalDevice::next_ExchangeID()
{
    TSniffer* sniffer = activeSniffer();
    if (!sniffer || !sniffer->Active())
        return;
    sniffer->setColorsFromMyColors();
    ++sniffer->snifferUIDRec.Value;
}

void TFiscalDevice::clear_SnifferDirection(TDataDirection direction)
{
    if (direction == fromDevice)
        fAnsiTextOutput.clear();
    if (TSniffer* sniffer = activeSniffer())
        sniffer->clearDirection(direction);
}

// The request's packet parts, loaded anew for each attempt: whatever ran on the
// link in between (an identification while it opened) has not left its own there.
// Only an Active monitor gets them, as only an Active one gets the answer's.
void TFiscalDevice::load_RequestIntoSniffer(const TExchange& exchange)
{
    TSniffer* sniffer = activeSniffer();
    if (!sniffer)
        return;
    sniffer->clearDirection(toDevice);
    if (sniffer->Active())
        exchange.frame.feed(*sniffer);
}

void TFiscalDevice::stamp_SnifferValues(int attempt, uint16_t command, TDataDirection direction)
{
    TSniffer* recording = recordingSniffer(activeLink());
    if (!recording)
        return;
    TSnifferValues& v = recording->values;
    const bool to = direction == toDevice;
    (to ? v.cRepeatIndex.toDeviceValue : v.cRepeatIndex.fromDeviceValue) = QString::number(attempt);
    (to ? v.cCommand.toDeviceValue : v.cCommand.fromDeviceValue) = QString::number(command);
    (to ? v.cDateTime.toDeviceValue : v.cDateTime.fromDeviceValue) = stampNow();
}

void TFiscalDevice::build_RequestRows(const TExchange& exchange)
{
    TSniffer* recording = recordingSniffer(activeLink());
    if (!recording)
        return;
    TSniffer& sniffer = *recording;
    const std::vector<QByteArray>& secrets = exchange.masks->texts;
    if (!secrets.empty()) {
        maskHex(sniffer.hexPacket.data.toDeviceValue, secrets);
        maskHex(sniffer.values.cHEX.toDeviceValue, secrets);
    }
    sniffer.values.cText.toDeviceValue = fromCodePage(maskedBytes(exchange.requestText, secrets));
    sniffer.calculate_Headers(toDevice);
    if (!sniffer.calc_FullRows())
        return;
    sniffer.calculate_FullRows(toDevice);
    if (sniffer.saveToFile_isOn()) {
        sniffer.logThis(sniffer.full.text_ToDeviceRow, true);
        sniffer.logThis(sniffer.full.hex_ToDeviceRow, true);
    }
}

void TFiscalDevice::build_AnswerRows(const TExchange& exchange)
{
    TSniffer* sniffer = activeSniffer();
    if (!sniffer || !sniffer->Active())
        return;
    const auto asText = [this](const QByteArray& bytes) {
        const QString text = fromCodePage(bytes);
        return fDD->CustomCodePage() ? decode_CustomCodePage(text, fDD->CustomCodePageCode()) : text;
    };
    // Located in the data bytes the monitor holds, so an answer that failed half-way
    // is masked too; the event shows the hex parts even when the link closed meanwhile.
    const QByteArray shown = QByteArray::fromHex(sniffer->hexPacket.data.fromDevceValue.toLatin1());
    const TTrafficMasks& masks = *exchange.masks;
    const std::vector<TByteRange> hidden = secretRanges(asText(shown), masks.answerDelimiters.isEmpty() ? masks.delimiters : masks.answerDelimiters, masks.answerParts);
    maskHexParts(*sniffer, shown, hidden);
    QByteArray data = fAnsiTextOutput;
    maskRanges(data, hidden);
    if (!masks.texts.empty()) {
        maskHex(sniffer->hexPacket.data.fromDevceValue, masks.texts);
        maskHex(sniffer->values.cHEX.fromDeviceValue, masks.texts);
    }
    if (!recordingSniffer(activeLink()))
        return;
    sniffer->values.cText.fromDeviceValue = asText(maskedBytes(data, masks.texts));
    if (!sniffer->calc_FullRows())
        return;
    sniffer->calculate_Headers(fromDevice);
    sniffer->calculate_FullRows(fromDevice);
    if (sniffer->saveToFile_isOn()) {
        sniffer->logThis(sniffer->full.text_FromDeviceRow, true);
        sniffer->logThis(sniffer->full.hex_FromDeviceRow, true);
    }
}

void TFiscalDevice::mark_SnifferResult(bool ok)
{
    TSniffer* recording = recordingSniffer(activeLink());
    if (!recording)
        return;
    TSniffer& sniffer = *recording;
    if (ok) {
        sniffer.setColorsFromMyColors();
        return;
    }
    const int error = sniffer.hexPacket.errorColor;
    sniffer.values.cHEX.cColor = error;
    sniffer.values.cText.cColor = error;
    sniffer.hexPacket.data.color = error;
}

void TFiscalDevice::fire_SendCommand(bool ok)
{
    TSniffer* sniffer = activeSniffer();
    if (!OnSendCommand || !sniffer || !sniffer->Active())
        return;
    const TSnifferValues& v = sniffer->values;
    const THexPacket& p = sniffer->hexPacket;
    OnSendCommand(this, ok, sniffer->snifferUIDRec.Value, v.cRepeatIndex.toDeviceValue, p.header.toDeviceValue,
                  p.data.toDeviceValue, p.footer.toDeviceValue, v.cText.toDeviceValue, v.cDateTime.toDeviceValue,
                  v.cCommand.toDeviceValue);
}

void TFiscalDevice::fire_ReceiveAnswer(bool ok)
{
    TSniffer* sniffer = activeSniffer();
    if (!OnReceiveAnswer || !sniffer || !sniffer->Active())
        return;
    TSnifferValues& v = sniffer->values;
    const THexPacket& p = sniffer->hexPacket;
    v.cDateTime.fromDeviceValue = stampNow();
    OnReceiveAnswer(this, ok, sniffer->snifferUIDRec.Value, v.cRepeatIndex.fromDeviceValue, p.header.fromDevceValue,
                    p.data.fromDevceValue, p.footer.fromDevceValue, v.cText.fromDeviceValue,
                    v.cDateTime.fromDeviceValue, v.cCommand.fromDeviceValue);
}

void TFiscalDevice::log_ToSniffer(const QString& text)
{
    if (TSniffer* sniffer = activeSniffer())
        sniffer->logThis(text, true);
}
