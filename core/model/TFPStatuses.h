#pragma once
#include "core/CoreTypes.h"
#include "core/model/TBitStauts.h"

#include <QString>

// The status-bit table of a description: 8 bytes of 8 bits, the packet format that
// decides how many bytes are in use, and the INI status-text file.
// Byte and bit indexes are the caller's to keep within 0..7.
class TFPStatuses {
public:
    TFPStatuses();

    bool init_Statuses();
    bool set_StatusPacketFormat(TPacketFormat targetPacketFormat);

    bool get_State(int byteIndex, int bitIndex) const;
    bool set_State(int byteIndex, int bitIndex, bool toValue);
    bool get_BitInUse(int byteIndex, int bitIndex) const;
    bool set_BitInUse(int byteIndex, int bitIndex, bool toValue);
    bool get_ByteInUse(int byteIndex) const;
    bool get_CheckingFor(int byteIndex, int bitIndex, TErrorChecking forCase) const;
    bool get_Checking(int byteIndex, int bitIndex) const;
    bool set_CheckingFor(int byteIndex, int bitIndex, bool toValue, TErrorChecking forCase);
    QString get_Description(int byteIndex, int bitIndex, int languageIndex) const;
    QString get_Description(int byteIndex, int bitIndex) const;
    bool set_Description(int byteIndex, int bitIndex, const QString& toValue);
    bool set_Description(int byteIndex, int bitIndex, int languageIndex, const QString& toValue);

    bool loadFromFile(const QString& targetFileName);
    bool saveToFile(const QString& targetFileName);

    const QString& descriptionsFolder() const { return fDescriptionsFolder; }
    void set_descriptionsFolder(const QString& value);
    TStatusFileFormats fileFormat() const { return fFileFormat; }
    void set_fileFormat(TStatusFileFormats value) { fFileFormat = value; }
    int lastError() const { return fLastError; }
    int statusBytesCount() const { return fStatusBytesCount; }
    TPacketFormat packetFormat() const { return fPacketFormat; }
    TTargetSize commandSize() const { return fCommandSize; }
    TTargetSize dataLengthSize() const { return fDataLengthSize; }
    TErrorChecking currentSBytesCase() const { return fCurrentCase; }
    void set_currentSBytesCase(TErrorChecking value) { fCurrentCase = value; }

    // Bytes and bits are 0..7. An index outside that range names no bit: it reads as
    // an empty bit (not in use, no state, no flag, no text) and setting it is refused
    // (False), instead of reaching another bit.
    static bool inRange(int byteIndex, int bitIndex) { return unsigned(byteIndex) < 8 && unsigned(bitIndex) < 8; }
    const TBitStauts& bit(int byteIndex, int bitIndex) const;
    // Every bit of the first byteCount bytes (at most 8) to no state.
    void clear_States(int byteCount);

private:
    TBitStauts* bitRef(int byteIndex, int bitIndex);
    // The error flag of one checking level; nullptr for a level outside the four.
    template <class Bit>
    static auto* flagFor(Bit& b, TErrorChecking forCase);
    template <class Visit>
    void forEachFileBit(Visit visit);
    QString statusFilePath(const QString& targetFileName) const;

    QString fDescriptionsFolder;
    TStatusFileFormats fFileFormat = sft_INI;
    int fLastError = 0;
    int fStatusBytesCount = 6;
    TStatuses fBits;
    TPacketFormat fPacketFormat = protocol_Type1;
    TTargetSize fCommandSize = tsByte;
    TTargetSize fDataLengthSize = tsByte;
    TErrorChecking fCurrentCase = ccEndUser;
};
