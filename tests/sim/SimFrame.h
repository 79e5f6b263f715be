#pragma once
#include "tests/sim/SimTypes.h"

#include <QByteArray>
#include <cstdint>

// The device side's own frame code: encodings of LEN, CMD and BCC and the answer
// frame. Kept apart from the core's codec so that each checks the other.
namespace sim::frame {

constexpr int statusCount(PacketFormat f)
{
    return f == PacketFormat::Type1 ? 6 : 8;
}
// Bytes from LEN through ENQ on a 0x20 base, without the data.
constexpr int requestLenBase(PacketFormat f)
{
    return f == PacketFormat::Type1 ? 0x24 : 0x2A;
}
constexpr int answerLenBase(PacketFormat f)
{
    return f == PacketFormat::Type1 ? 0x2B : 0x33;
}
// The longest data a LEN field can express.
constexpr int maxRequestData(PacketFormat f)
{
    return (f == PacketFormat::Type1 ? 0xFF : 0xFFFF) - requestLenBase(f);
}
constexpr int maxAnswerData(PacketFormat f)
{
    return (f == PacketFormat::Type1 ? 0xFF : 0xFFFF) - answerLenBase(f);
}
// Bytes of a request frame besides its data.
constexpr int requestOverhead(PacketFormat f)
{
    return f == PacketFormat::Type1 ? 10 : 16;
}

// Four bytes 0x30 + nibble, most significant first.
QByteArray nibbleWord(std::uint16_t value);
// The value of four nibble bytes; false when a byte is outside 0x30..0x3F.
bool readNibbleWord(const char* bytes, std::uint16_t& value);
// 16-bit sum of the bytes, overflow discarded.
std::uint16_t sum16(const QByteArray& bytes);

struct AnswerFields {
    PacketFormat format = PacketFormat::Type1;
    std::uint8_t seq = 0x20;
    std::uint16_t cmd = 0;
    QByteArray data; // cut to maxAnswerData
    QByteArray status; // padded with 0 or cut to statusCount, sent as it stands
    int bccOffset = 0; // added to the true checksum (a wrong-checksum fault)
};

// SOH LEN SEQ CMD DATA EOT STATUS ENQ BCC ETX.
QByteArray buildAnswer(const AnswerFields& fields);

} // namespace sim::frame
