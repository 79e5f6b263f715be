#include "shell/TTrafficRowWriter.h"

#include "core/links/TSniffer.h"
#include "shell/TLogPane.h"
#include "support/IntegerText.h"
#include "support/TErrContainer.h"

namespace {

const QString& valueOf(const TSnifferValueRec& rec, TDataDirection direction)
{
    return direction == toDevice ? rec.toDeviceValue : rec.fromDeviceValue;
}

const QString& valueOf(const TPacketValueRec& rec, TDataDirection direction)
{
    return direction == toDevice ? rec.toDeviceValue : rec.fromDevceValue;
}

int directionColor(const THexPacket& packet, TDataDirection direction)
{
    return direction == toDevice ? packet.reqwestColor : packet.answerColor;
}

// "description " when the description is switched on, then the value.
QString described(bool withDescription, const QString& description, const QString& value)
{
    return withDescription ? description + u' ' + value : value;
}

// The device's result code in front of the first TAB; 0 when there is none.
int leadingCode(const QString& text)
{
    return numtext::toInt32(QStringView(text).left(text.indexOf(u'\t'))).value_or(0);
}

} // namespace

void TTrafficRowWriter::write_Part(TLogPane& pane, const QString& text, int color, bool separator) const
{
    pane.add_Text(options_.hasBracketsInHeader ? options_.addBrackets(text) : text, color);
    if (separator && options_.hasSeparatorInHeader)
        pane.add_Text(options_.separatorInHeader, color);
}

void TTrafficRowWriter::write_Header(TLogPane& pane, Pane kind, const TSniffer& monitor, TDataDirection direction,
                                     const TRowStamp& stamp) const
{
    const TSnifferValues& v = monitor.values;
    const THexPacket& packet = monitor.hexPacket;
    const int plain = directionColor(packet, direction);
    auto colorOf = [&](int own) {
        if (!stamp.success)
            return packet.errorColor;
        return options_.useOwnColorsForHeader ? own : plain;
    };
    auto column = [&](const TSnifferValueRec& rec, const QString& value) {
        if (rec.addToHeader)
            write_Part(pane, described(rec.addDescriptionToHeader, rec.headerDescription, value), colorOf(rec.cColor),
                       true);
    };

    const TSnifferValueRec& first = kind == Pane::Human ? v.cText : v.cHEX;
    if (first.addToHeader)
        write_Part(pane, first.addDescriptionToHeader ? first.headerDescription : QString(), colorOf(first.cColor),
                   true);
    if (v.cType.addToHeader)
        write_Part(pane,
                   described(v.cType.addDescriptionToHeader, v.cType.headerDescription, valueOf(v.cType, direction)),
                   stamp.success ? plain : packet.errorColor, true);
    const TSnifferUIDRec& uid = monitor.snifferUIDRec;
    if (uid.addToHeader)
        write_Part(pane, described(uid.addDescriptionToHeader, uid.headerDescription, QString::number(stamp.ID)),
                   colorOf(uid.cColor), true);
    column(v.cRepeatIndex, stamp.repeatIndex);
    column(v.cDateTime, stamp.dateTimeValue);
    if (v.cCommand.addToHeader)
        write_Part(pane, described(v.cCommand.addDescriptionToHeader, v.cCommand.headerDescription, stamp.command),
                   colorOf(v.cCommand.cColor), false);
    pane.add_Text(options_.logSepparator, stamp.success ? plain : packet.errorColor);
}

void TTrafficRowWriter::write_Packet(TLogPane& pane, const TSniffer& monitor, TDataDirection direction,
                                     int edgeColor) const
{
    const THexPacket& p = monitor.hexPacket;
    const bool header = options_.headerExisting;
    pane.add_Text(valueOf(p.header, direction), header ? p.header.color : edgeColor);
    pane.add_Text(valueOf(p.data, direction), p.data.color);
    pane.add_Text(valueOf(p.footer, direction), header ? p.footer.color : edgeColor);
}

void TTrafficRowWriter::write_HumanRow(TLogPane& pane, const TSniffer& monitor, TDataDirection direction,
                                       const TRowStamp& stamp, TPacketFormat format,
                                       const TErrContainer* errorTexts) const
{
    const QString& text = valueOf(monitor.values.cText, direction);
    const THexPacket& packet = monitor.hexPacket;
    if (!options_.headerExisting) {
        pane.add_Text(text, directionColor(packet, direction));
        return;
    }
    write_Header(pane, Pane::Human, monitor, direction, stamp);
    pane.add_Text(text, packet.data.color);
    if (direction == fromDevice && format == protocol_Type2 && errorTexts) {
        if (const int code = leadingCode(text); code < 0)
            pane.add_Text(options_.logSepparator + errorTexts->get_ErrorMessageByCode(code), packet.errorColor);
    }
}

void TTrafficRowWriter::write_HexRow(TLogPane& pane, const TSniffer& monitor, TDataDirection direction,
                                     const TRowStamp& stamp) const
{
    if (options_.headerExisting)
        write_Header(pane, Pane::Hex, monitor, direction, stamp);
    write_Packet(pane, monitor, direction, directionColor(monitor.hexPacket, direction));
}

bool TTrafficRowWriter::write_WaitByte(TLogPane& hexPane, const TSniffer& monitor, uint8_t waitByte)
{
    bool pump = false;
    if (countSYN_ > 15) {
        countSYN_ = 0;
        hexPane.add_Text(QStringLiteral("\r\n"), monitor.hexPacket.header.color);
        if (countAppMess_ < 5) {
            ++countAppMess_;
        } else {
            countAppMess_ = 0;
            hexPane.add_Text(QStringLiteral("\r\n"), monitor.hexPacket.header.color);
            pump = true;
        }
    }
    hexPane.add_Text(u' ' + QString::number(waitByte, 16).toUpper().rightJustified(2, u'0'),
                     monitor.hexPacket.header.color);
    ++countSYN_;
    return pump;
}

void TTrafficRowWriter::reset_WaitCounters()
{
    countSYN_ = 0;
    countAppMess_ = 0;
}
