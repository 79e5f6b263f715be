#pragma once
// Bytes and encodings of the device wire protocol, shared by the frame builder and
// the answer reader.
#include "core/CoreTypes.h"

#include <cstddef>
#include <cstdint>

namespace wire {

constexpr uint8_t SOH = 0x01; // preamble
constexpr uint8_t ETX = 0x03; // terminator
constexpr uint8_t EOT = 0x04; // separator between answer data and status bytes
constexpr uint8_t ENQ = 0x05; // postamble, closes the checksummed part
constexpr uint8_t NAK = 0x15; // negative acknowledge
constexpr uint8_t SYN = 0x16; // device busy

constexpr std::size_t bufferSize = 65536;
constexpr uint8_t firstSeq = 0x20;

// LEN counts the bytes from LEN through ENQ on a base of 0x20.
constexpr int requestLenBase1 = 0x24;
constexpr int requestLenBase2 = 0x2A;
constexpr int answerLenBase1 = 0x2B;
constexpr int answerLenBase2 = 0x33;

// The most data a request can carry: Type1 by its one-byte LEN, Type2 by its
// 16-bit LEN (the 64 KiB buffer would allow 65,520).
constexpr int maxRequestData1 = 0xFF - requestLenBase1; // 219
constexpr int maxRequestData2 = 0xFFFF - requestLenBase2; // 65,493

constexpr int statusCount(TPacketFormat format)
{
    return format == protocol_Type2 ? 8 : 6;
}
constexpr int maxRequestData(TPacketFormat format)
{
    return format == protocol_Type2 ? maxRequestData2 : maxRequestData1;
}

// A 16-bit value as four bytes of 0x30 plus one nibble, most significant first.
inline void putNibbleWord(uint8_t* out, uint16_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = uint8_t(0x30 + ((value >> (12 - 4 * i)) & 0x0F));
}

// The reverse, with no range check of the digits, in 16-bit arithmetic.
inline uint16_t nibbleWordValue(const uint8_t* in)
{
    uint16_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = uint16_t(value * 16 + uint8_t(in[i] - 0x30));
    return value;
}

inline uint8_t seqTop(TPacketFormat format)
{
    return format == protocol_Type2 ? 0xFF : 0x7F;
}

// The sequence byte a new frame carries; advances the counter. A counter left above
// the Type1 range by a Type2 description is brought back into range first, so that
// the device's echo matches what the answer check expects.
inline uint8_t nextSeq(uint8_t& counter, TPacketFormat format)
{
    if (counter > seqTop(format) || counter < firstSeq)
        counter = firstSeq;
    const uint8_t seq = counter;
    counter = seq == seqTop(format) ? firstSeq : uint8_t(seq + 1);
    return seq;
}

// The sequence byte an answer must echo: the one the last frame carried.
inline uint8_t expectedSeq(uint8_t counter, TPacketFormat format)
{
    const int previous = int(counter) - 1;
    return previous < firstSeq ? seqTop(format) : uint8_t(previous);
}

} // namespace wire
