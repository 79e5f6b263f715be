// What the core records in the active link's traffic monitor and hands to the
// OnSendCommand and OnReceiveAnswer events.
#include "core/TFiscalDevice.h"

#include "core/TConnector.h"
#include "core/TCustomCodePage.h"
#include "core/TDeviceDependent.h"

#include <QDateTime>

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

// The stamp reads as the short date, a blank and the time with milliseconds.
QString stampNow()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss:zzz"));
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
    (direction == toDevice ? fAnsiTextInput : fAnsiTextOutput).clear();
    if (TSniffer* sniffer = activeSniffer())
        sniffer->clearDirection(direction);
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

void TFiscalDevice::build_RequestRows()
{
    TSniffer* recording = recordingSniffer(activeLink());
    if (!recording)
        return;
    TSniffer& sniffer = *recording;
    if (!fTrafficSecrets.empty()) {
        maskHex(sniffer.hexPacket.data.toDeviceValue, fTrafficSecrets);
        maskHex(sniffer.values.cHEX.toDeviceValue, fTrafficSecrets);
    }
    sniffer.values.cText.toDeviceValue = fromCodePage(maskedBytes(fAnsiTextInput, fTrafficSecrets));
    sniffer.calculate_Headers(toDevice);
    if (!sniffer.calc_FullRows())
        return;
    sniffer.calculate_FullRows(toDevice);
    if (sniffer.saveToFile_isOn()) {
        sniffer.logThis(sniffer.full.text_ToDeviceRow, true);
        sniffer.logThis(sniffer.full.hex_ToDeviceRow, true);
    }
}

void TFiscalDevice::build_AnswerRows()
{
    TSniffer* recording = recordingSniffer(activeLink());
    if (!recording)
        return;
    TSniffer& sniffer = *recording;
    if (!fTrafficSecrets.empty()) {
        maskHex(sniffer.hexPacket.data.fromDevceValue, fTrafficSecrets);
        maskHex(sniffer.values.cHEX.fromDeviceValue, fTrafficSecrets);
    }
    QString text = fromCodePage(maskedBytes(fAnsiTextOutput, fTrafficSecrets));
    if (fDD->CustomCodePage())
        text = decode_CustomCodePage(text, fDD->CustomCodePageCode());
    sniffer.values.cText.fromDeviceValue = text;
    if (!sniffer.calc_FullRows())
        return;
    sniffer.calculate_Headers(fromDevice);
    sniffer.calculate_FullRows(fromDevice);
    if (sniffer.saveToFile_isOn()) {
        sniffer.logThis(sniffer.full.text_FromDeviceRow, true);
        sniffer.logThis(sniffer.full.hex_FromDeviceRow, true);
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
