#include "core/wire/TRequestFrame.h"

#include "core/links/TSniffer.h"

#include <algorithm>

void TRequestFrame::put_MessageWord(uint16_t value)
{
    uint8_t digits[4];
    wire::putNibbleWord(digits, value);
    fMessage.append(digits, 4);
}

uint16_t TRequestFrame::calculate_BCC() const
{
    uint16_t sum = 0;
    for (qsizetype i = 1; i < fMessage.size(); ++i)
        sum = uint16_t(sum + fMessage[i]);
    return sum;
}

void TRequestFrame::build(TPacketFormat format, uint16_t command, uint8_t seq, const uint8_t* data, int length)
{
    fMessage.clear();
    fMessage.reserve(length + 16);
    put_MessageByte(wire::SOH);
    if (format == protocol_Type2)
        put_MessageWord(uint16_t(length + wire::requestLenBase2));
    else
        put_MessageByte(uint8_t(length + wire::requestLenBase1));
    put_MessageByte(seq);
    if (format == protocol_Type2)
        put_MessageWord(command);
    else
        put_MessageByte(uint8_t(command & 0xFF));
    fHeaderLength = uint32_t(fMessage.size());
    fMessage.append(data, length);
    fDataLength = uint32_t(length);
    put_MessageByte(wire::ENQ);
    put_MessageWord(calculate_BCC());
    put_MessageByte(wire::ETX);
}

void TRequestFrame::build(TPacketFormat format, uint16_t command, uint8_t seq, const uint8_t* data, int length,
                          TSniffer& sniffer, QByteArray& dataText)
{
    build(format, command, seq, data, length);
    feed(sniffer);
    if (sniffer.Active())
        dataText.append(reinterpret_cast<const char*>(data), length);
}

void TRequestFrame::buildRaw(const uint8_t* data, int length)
{
    const int n = std::min(length, int(wire::bufferSize));
    fMessage.clear();
    fMessage.append(data, std::max(n, 0));
    fHeaderLength = std::min<uint32_t>(1, size());
    fDataLength = size() - fHeaderLength;
}

void TRequestFrame::feed(TSniffer& sniffer) const
{
    const uint32_t footerStart = fHeaderLength + fDataLength;
    for (uint32_t i = 0; i < size(); ++i) {
        sniffer.byteCursor = i < fHeaderLength ? sbcHeader : i < footerStart ? sbcData : sbcFooter;
        sniffer.addPacketByte(toDevice, fMessage[i]);
    }
}
