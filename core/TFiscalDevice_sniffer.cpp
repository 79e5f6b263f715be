// What the core records in the active link's traffic monitor and hands to the
// OnSendCommand and OnReceiveAnswer events.
#include "core/TFiscalDevice.h"

#include "core/links/TConnector.h"
#include "core/model/TCustomCodePage.h"
#include "core/model/TDeviceDependent.h"
#include "support/TFDMisc.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <utility>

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
// ("dd.MM.yyyy hh:mm:ss:zzz"). Every exchange takes three, so the local time of a
// second is worked out once (localtime_r costs more than the rest of the stamp)
// and only the milliseconds are written anew within it.
QString stampNow()
{
    struct TSecondText {
        time_t second = -1;
        char16_t text[20] = {}; // "dd.MM.yyyy hh:mm:ss:"
    };
    thread_local TSecondText last;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto put2 = [](char16_t* at, int value) {
        at[0] = char16_t(u'0' + value / 10 % 10);
        at[1] = char16_t(u'0' + value % 10);
    };
    if (now.tv_sec != last.second) {
        tm local{};
        localtime_r(&now.tv_sec, &local);
        char16_t* t = last.text;
        put2(t, local.tm_mday);
        t[2] = u'.';
        put2(t + 3, local.tm_mon + 1);
        t[5] = u'.';
        const int year = local.tm_year + 1900;
        put2(t + 6, year / 100);
        put2(t + 8, year % 100);
        t[10] = u' ';
        put2(t + 11, local.tm_hour);
        t[13] = u':';
        put2(t + 14, local.tm_min);
        t[16] = u':';
        put2(t + 17, local.tm_sec);
        t[19] = u':';
        last.second = now.tv_sec;
    }
    const int ms = int(now.tv_nsec / 1000000);
    QString stamp(23, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(stamp.data());
    std::copy(std::begin(last.text), std::end(last.text), out);
    out[20] = char16_t(u'0' + ms / 100);
    put2(out + 21, ms % 100);
    return stamp;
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
    if (sniffer && sniffer == fUnwatchedMonitor) {
        ++sniffer->snifferUIDRec.Value; // an exchange inside one no one watches
        return;
    }
    if (!sniffer || !sniffer->Active())
        return;
    sniffer->setColorsFromMyColors();
    ++sniffer->snifferUIDRec.Value;
}

// The monitor's hex texts of a direction emptied but kept with room for a usual
// packet: they grow three characters a byte, and growing them from nothing took
// several reallocations each exchange.
static void clearForPacket(TSniffer& sniffer, TDataDirection direction)
{
    const bool to = direction == toDevice;
    THexPacket& p = sniffer.hexPacket;
    QString* const hex[] = {&(to ? p.header.toDeviceValue : p.header.fromDevceValue),
                            &(to ? p.data.toDeviceValue : p.data.fromDevceValue),
                            &(to ? p.footer.toDeviceValue : p.footer.fromDevceValue),
                            &(to ? sniffer.values.cHEX.toDeviceValue : sniffer.values.cHEX.fromDeviceValue)};
    QString kept[std::size(hex)];
    for (std::size_t i = 0; i < std::size(hex); ++i)
        kept[i] = std::move(*hex[i]);
    sniffer.clearDirection(direction);
    if (!sniffer.Active())
        return;
    constexpr qsizetype usualData = 3 * 256, usualFrame = 3 * 16;
    constexpr qsizetype room[] = {usualFrame, usualData, usualFrame, usualData + 2 * usualFrame};
    for (std::size_t i = 0; i < std::size(hex); ++i) {
        *hex[i] = std::move(kept[i]);
        hex[i]->resize(0); // keeps its buffer unless it is shared
        if (hex[i]->capacity() < room[i])
            hex[i]->reserve(room[i]);
    }
}

void TFiscalDevice::clear_SnifferDirection(TDataDirection direction)
{
    if (direction == fromDevice)
        fAnsiTextOutput.clear();
    if (TSniffer* sniffer = activeSniffer())
        clearForPacket(*sniffer, direction);
}

// The request's packet parts, loaded anew for each attempt: whatever ran on the
// link in between (an identification while it opened) has not left its own there.
// Only an Active monitor gets them, as only an Active one gets the answer's.
void TFiscalDevice::load_RequestIntoSniffer(const TExchange& exchange)
{
    TSniffer* sniffer = activeSniffer();
    if (!sniffer)
        return;
    clearForPacket(*sniffer, toDevice);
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
    std::vector<TByteRange> hidden;
    // Without secret parts nothing is located (most exchanges have none).
    const TTrafficMasks& masks = *exchange.masks;
    if (!masks.answerParts.empty()) {
        const QByteArray shown = QByteArray::fromHex(sniffer->hexPacket.data.fromDevceValue.toLatin1());
        hidden = secretRanges(asText(shown), masks.answerDelimiters.isEmpty() ? masks.delimiters : masks.answerDelimiters, masks.answerParts);
        maskHexParts(*sniffer, shown, hidden);
    }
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
