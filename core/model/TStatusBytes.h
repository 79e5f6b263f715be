#pragma once
#include "core/model/TFPStatuses.h"
#include "core/model/TStatusByte.h"
#include "support/errors/ErrorCatalogue.h"

#include <array>

class TFiscalDevice;

// The status-byte set of a description: owns the status-bit table and eight
// read-only byte mirrors that the status display shows.
class TStatusBytes {
public:
    explicit TStatusBytes(TFiscalDevice* owner = nullptr);

    TFiscalDevice* owner() const { return fOwner; }
    int ByteCountInUse() const { return fTable.statusBytesCount(); }
    // Stored for the display; the core does not evaluate it.
    TErrorLanguages Language() const { return fLanguage; }
    void set_Language(TErrorLanguages value) { fLanguage = value; }

    const TStatusByte& Byte(int byteIndex) const { return fBytes[byteIndex & 7]; }
    TStatusByte& Byte(int byteIndex) { return fBytes[byteIndex & 7]; }
    const TStatusByte& Byte_0() const { return fBytes[0]; }
    const TStatusByte& Byte_1() const { return fBytes[1]; }
    const TStatusByte& Byte_2() const { return fBytes[2]; }
    const TStatusByte& Byte_3() const { return fBytes[3]; }
    const TStatusByte& Byte_4() const { return fBytes[4]; }
    const TStatusByte& Byte_5() const { return fBytes[5]; }
    const TStatusByte& Byte_6() const { return fBytes[6]; }
    const TStatusByte& Byte_7() const { return fBytes[7]; }

    TFPStatuses& table() { return fTable; }
    const TFPStatuses& table() const { return fTable; }

    // Indexes outside 0..7 change nothing.
    void set_MirrorState(int byteIndex, int bitIndex, bool toValue);
    // The mirrored bits of the first byteCount bytes (at most 8) to no state.
    void clear_MirrorStates(int byteCount);
    void refresh_StatusObjects();

private:
    TFiscalDevice* fOwner;
    TErrorLanguages fLanguage = TErrorLanguages::English;
    TFPStatuses fTable;
    std::array<TStatusByte, 8> fBytes;
};
