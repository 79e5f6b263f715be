#pragma once
#include "core/CoreTypes.h"
#include "core/model/TStatusBytes.h"

#include <QString>
#include <cstdint>

class TFiscalDevice;

// Where the status bit that makes a status check fail stands.
struct TStatusErrorBit {
    int byteIndex = -1;
    int bitIndex = -1;
};

// The link-level part of a description: packet format, error-checking level and
// the status-bit table with its mirrors. Byte and bit indexes are the caller's to
// keep within 0..7.
class TLowLevel {
public:
    explicit TLowLevel(TFiscalDevice* owner = nullptr);

    TStatusBytes& statusBytes() { return fStatusBytes; }
    const TStatusBytes& statusBytes() const { return fStatusBytes; }
    TTargetSize commandSize() const { return table().commandSize(); }
    TTargetSize dataLengthSize() const { return table().dataLengthSize(); }
    TPacketFormat ProtocolType() const { return table().packetFormat(); }
    void set_ProtocolType(TPacketFormat value);
    TErrorChecking errorCheckType() const { return table().currentSBytesCase(); }
    void set_errorCheckType(TErrorChecking value) { table().set_currentSBytesCase(value); }
    QString descriptionsFolder() const { return table().descriptionsFolder(); }
    void set_descriptionsFolder(const QString& value) { table().set_descriptionsFolder(value); }
    TStatusFileFormats fileFormat() const { return table().fileFormat(); }
    void set_fileFormat(TStatusFileFormats value) { table().set_fileFormat(value); }

    bool init_Statuses();
    bool set_sBytesStatusPacketFormat(TPacketFormat targetPacketFormat);
    bool get_sBytesState(int byteIndex, int bitIndex) const;
    bool set_sBytesState(int byteIndex, int bitIndex, bool toValue);
    bool get_sBytesBitInUse(int byteIndex, int bitIndex) const;
    bool set_sBytesBitInUse(int byteIndex, int bitIndex, bool toValue);
    bool get_sBytesCheckingFor(int byteIndex, int bitIndex, TErrorChecking targetErrorCheckType) const;
    bool set_sBytesChecking(int byteIndex, int bitIndex, TErrorChecking errorCheckType, bool toValue);
    bool set_sBytesCheckingForAll(int byteIndex, int bitIndex, bool toValue);
    QString get_sBytesDescription(int byteIndex, int bitIndex, int languageIndex) const;
    QString get_sBytesDescription(int byteIndex, int bitIndex) const;
    bool set_sBytesDescription(int byteIndex, int bitIndex, int languageIndex, const QString& toValue);
    bool set_sBytesDescription(int byteIndex, int bitIndex, const QString& toValue);
    bool loadFromFile(const QString& targetFileName) { return table().loadFromFile(targetFileName); }
    bool saveToFile(const QString& targetFileName) { return table().saveToFile(targetFileName); }

    // Helpers of the exchange's status evaluation.
    // Every bit of the bytes in use cleared, in the table and the mirrors.
    void reset_StatusBits();
    // Stores the received byte in its mirror and sets the states of the bits it has set.
    void calculate_StatusBits(int byteIndex, std::uint8_t value);
    // True when a bit that is set counts as an error at the current checking level;
    // bytes in use in order, bits 7 down to 0 in a byte; `first` gets the first one.
    bool check_DeviceForStatusErrors(TStatusErrorBit* first = nullptr) const;

    TFPStatuses& table() { return fStatusBytes.table(); }
    const TFPStatuses& table() const { return fStatusBytes.table(); }

private:
    TStatusBytes fStatusBytes;
};
