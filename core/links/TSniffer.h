#pragma once
// The traffic monitor of one link: while Active, the core and the link feed it the
// bytes of every request and answer; it keeps the packet parts as hexadecimal text,
// builds the human-readable headers and rows, and can append them to a log file.
#include "core/links/SnifferTypes.h"

#include <QString>
#include <cstdint>

class TSniffer {
public:
    TSniffer() = default;

    // Copies only Active, as the link's Assign expects.
    void Assign(const TSniffer& source) { fIsActive = source.fIsActive; }

    void initSniffer();
    bool loadFromFile();
    bool saveToFile();
    void logThis(const QString& targetText, bool withDateTime);
    void calculate_Headers(TDataDirection dataDirection);
    void calculate_FullRows(TDataDirection dataDirection);
    void setColorsFromMyColors();

    // Fed by the core and the links.
    void addPacketByte(TDataDirection direction, uint8_t b); // to the part byteCursor names
    void addWholePacketByte(TDataDirection direction, uint8_t b); // values.cHEX
    void addWholePacketBytes(TDataDirection direction, const uint8_t* data, std::size_t length);
    void clearDirection(TDataDirection direction);

    bool Active() const { return fIsActive; }
    void set_Active(bool value) { fIsActive = value; }
    bool saveToFile_isOn() const { return fSaveToFile_isOn; }
    void set_saveToFile_isOn(bool value);
    bool calc_Header_ToDevice() const { return fCalc_Header_ToDevice; }
    void set_calc_Header_ToDevice(bool value) { fCalc_Header_ToDevice = value; }
    bool calc_Header_FromDevice() const { return fCalc_Header_FromDevice; }
    void set_calc_Header_FromDevice(bool value) { fCalc_Header_FromDevice = value; }
    bool calc_FullRows() const { return fCalc_FullRows; }
    void set_calc_FullRows(bool value) { fCalc_FullRows = value; }
    const QString& toDevice_HumanHexHeader() const { return fToDevice_HumanHexHeader; }
    const QString& toDevice_HumanTextHeader() const { return fToDevice_HumanTextHeader; }
    const QString& fromDevice_HumanHexHeader() const { return fFromDevice_HumanHexHeader; }
    const QString& fromDevice_HumanTextHeader() const { return fFromDevice_HumanTextHeader; }
    const QString& logFileName() const { return fLogFileName; }
    void set_logFileName(const QString& value);
    const QString& logFolder() const { return fLogFolder; }
    void set_logFolder(const QString& value);
    const QString& settingsFolder() const { return fSettingsFolder; }
    void set_settingsFolder(const QString& value);
    TSnifferFileFormats fileFormat() const { return fFileFormat; }
    void set_fileFormat(TSnifferFileFormats value) { fFileFormat = value; }
    const QString& settingsFileName() const { return fSettingsFileName; }

    // The default folder: the user's log folder (Tilset/Log in the documents), when it exists.
    static QString defaultFolder();

    TMyColors myColors;
    TSnifferUIDRec snifferUIDRec;
    TSnifferValues values;
    TSnifferFull full;
    THexPacket hexPacket;
    TSnifferByteCursor byteCursor = sbcHeader;

private:
    QString headerPiece(TDataDirection direction, const TSnifferValueRec& rec, bool withValue) const;
    QString uidPiece(TDataDirection direction) const;
    static QString takeFolder(const QString& value);
    void copyColorsToMyColors();

    bool fCalc_Header_ToDevice = false;
    bool fCalc_Header_FromDevice = false;
    bool fCalc_FullRows = false;
    bool fSaveToFile_isOn = false;
    bool fIsActive = false;
    QString fLogFileName;
    QString fLogFolder;
    QString fToDevice_HumanHexHeader;
    QString fToDevice_HumanTextHeader;
    QString fFromDevice_HumanHexHeader;
    QString fFromDevice_HumanTextHeader;
    QString fSettingsFolder;
    TSnifferFileFormats fFileFormat = snif_TXT;
    QString fSettingsFileName;
};
