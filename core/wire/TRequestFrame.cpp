#include "core/wire/TRequestFrame.h"

#include "core/links/TSniffer.h"

#include <algorithm>

void TRequestFrame::put_MessageByte(uint8_t b, TSniffer& sniffer)
{
    fMessage[fMessage_Position++] = b;
    sniffer.addPacketByte(toDevice, b);
}

void TRequestFrame::put_MessageWord(uint16_t value, TSniffer& sniffer)
{
    uint8_t digits[4];
    wire::putNibbleWord(digits, value);
    for (uint8_t d : digits)
        put_MessageByte(d, sniffer);
}

uint16_t TRequestFrame::calculate_BCC() const
{
    uint16_t sum = 0;
    for (uint32_t i = 1; i < fMessage_Position; ++i)
        sum = uint16_t(sum + fMessage[i]);
    return sum;
}

void TRequestFrame::build(TPacketFormat format, uint16_t command, uint8_t seq, const uint8_t* data, int length,
                          TSniffer& sniffer, QByteArray& dataText)
{
    fMessage_Position = 0;
    sniffer.byteCursor = sbcHeader;
    put_MessageByte(wire::SOH, sniffer);
    if (format == protocol_Type2)
        put_MessageWord(uint16_t(length + wire::requestLenBase2), sniffer);
    else
        put_MessageByte(uint8_t(length + wire::requestLenBase1), sniffer);
    put_MessageByte(seq, sniffer);
    if (format == protocol_Type2)
        put_MessageWord(command, sniffer);
    else
        put_MessageByte(uint8_t(command & 0xFF), sniffer);
    sniffer.byteCursor = sbcData;
    for (int i = 0; i < length; ++i)
        put_MessageByte(data[i], sniffer);
    if (sniffer.Active())
        dataText.append(reinterpret_cast<const char*>(data), length);
    sniffer.byteCursor = sbcFooter;
    put_MessageByte(wire::ENQ, sniffer);
    put_MessageWord(calculate_BCC(), sniffer);
    put_MessageByte(wire::ETX, sniffer);
}

void TRequestFrame::buildRaw(const uint8_t* data, int length, TSniffer& sniffer)
{
    fMessage_Position = 0;
    for (int i = 0; i < length && i < int(wire::bufferSize); ++i) {
        sniffer.byteCursor = i == 0 ? sbcHeader : sbcData;
        put_MessageByte(data[i], sniffer);
    }
}

void TRequestFrame::restore(const QByteArray& frame)
{
    fMessage_Position = uint32_t(qMin<qsizetype>(frame.size(), qsizetype(wire::bufferSize)));
    std::copy_n(reinterpret_cast<const uint8_t*>(frame.constData()), fMessage_Position, fMessage.begin());
}
