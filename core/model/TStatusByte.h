#pragma once
#include "core/model/TStatusBit.h"

#include <array>
#include <cstdint>

// Read-only view of one status byte: its eight bits and the value last received.
class TStatusByte {
public:
    const TStatusBit& Bit(int bitIndex) const { return fBits[bitIndex & 7]; }
    const TStatusBit& Bit_0() const { return fBits[0]; }
    const TStatusBit& Bit_1() const { return fBits[1]; }
    const TStatusBit& Bit_2() const { return fBits[2]; }
    const TStatusBit& Bit_3() const { return fBits[3]; }
    const TStatusBit& Bit_4() const { return fBits[4]; }
    const TStatusBit& Bit_5() const { return fBits[5]; }
    const TStatusBit& Bit_6() const { return fBits[6]; }
    const TStatusBit& Bit_7() const { return fBits[7]; }
    bool InUse() const { return fInUse; }
    std::uint8_t Value() const { return fValue; }
    void set_Value(std::uint8_t toValue) { fValue = toValue; }

private:
    friend class TStatusBytes;
    std::array<TStatusBit, 8> fBits;
    bool fInUse = false;
    std::uint8_t fValue = 0;
};
