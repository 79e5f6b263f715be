#include "core/model/TStatusBytes.h"

TStatusBytes::TStatusBytes(TFiscalDevice* owner) : fOwner(owner)
{
    fTable.set_currentSBytesCase(ccEndUser);
    fTable.set_StatusPacketFormat(protocol_Type1);
}

void TStatusBytes::set_MirrorState(int byteIndex, int bitIndex, bool toValue)
{
    if (byteIndex < 0 || byteIndex > 7 || bitIndex < 0 || bitIndex > 7)
        return;
    fBytes[byteIndex].fBits[bitIndex].fCurrentState = toValue;
}

void TStatusBytes::clear_MirrorStates(int byteCount)
{
    for (int byteIndex = 0; byteIndex < qBound(0, byteCount, 8); ++byteIndex)
        for (TStatusBit& bit : fBytes[size_t(byteIndex)].fBits)
            bit.fCurrentState = false;
}

void TStatusBytes::refresh_StatusObjects()
{
    for (int byteIndex = 0; byteIndex < 8; ++byteIndex) {
        TStatusByte& mirror = fBytes[byteIndex];
        for (int bitIndex = 0; bitIndex < 8; ++bitIndex) {
            const TBitStauts& b = fTable.bit(byteIndex, bitIndex);
            TStatusBit& m = mirror.fBits[bitIndex];
            m.fInUse = b.inUse;
            m.fCurrentState = b.currentState;
            m.fTextDescription = b.description_01;
            m.fError_ForEndUser = b.itIsError_ForEndUser;
            m.fError_ForService = b.itIsError_ForService;
            m.fError_ForDevelopmentAndTest = b.itIsError_ForDevelopmentAndTest;
            m.fError_ForProduction = b.itIsError_ForProduction;
        }
        mirror.fInUse = fTable.get_ByteInUse(byteIndex);
    }
}
