/*
 * Turns the bytes of a link's requests and answers into spaced hexadecimal text, joins it with
 * bracketed headers into rows, keeps the display settings in an INI file and appends lines to a
 * log. Text gathers separately for each direction until clearDirection empties it, so that call
 * belongs before the next packet. calculate_Headers stores the headers that calculate_FullRows
 * then puts in front of the data, so it must run first for the same direction. The feeding methods
 * do not test Active; that is left to their callers. Colours are held twice, in the value records
 * and in myColors, and two copy methods keep them in step.
 */
#include "core/links/TSniffer.h"

#include "support/KnownFolders.h"
#include "support/TIniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Colours are plain integers here and in the INI file; green, lightBlue and red also serve as the
// fallbacks of loadFromFile.
constexpr int green = 38144;
constexpr int lightBlue = 16756834;
constexpr int red = 987135;
constexpr int lightGreen = 1572747;

const char hexDigits[] = "0123456789ABCDEF";

// Writes the high half of the byte first, so 0x3F becomes "3F ". The blank follows the last byte
// too, which lets later bytes be appended without a separator and makes each byte exactly three
// characters long.
void appendHex(QString& target, uint8_t b)
{
    const QChar piece[3] = {QChar(hexDigits[b >> 4]), QChar(hexDigits[b & 0x0F]), QChar(' ')};
    target.append(piece, 3);
}

// One row of the "HeaderSettings" section: a header value and its defaults.
struct HeaderKey {
    // The part of the INI key before the dot: "cType" leads to "cType.addToHeader". Changing it
    // orphans the values in stored files.
    const char* prefix;
    const char* description;
};

// Row i belongs to record i of valueOf, and the loops over both run to 6. Reordering one list
// alone would store a value's settings under another value's key.
constexpr HeaderKey valueKeys[] = {
    {"cRepeatIndex", "Repeat count = "},
    {"cCommand", "Command = "},
    {"cDateTime", "Date time = "},
    {"cType", "Type = "},
    {"cHEX", "hex "},
    {"cText", "text"},
};

const QString headerSection = QStringLiteral("HeaderSettings");

// The reference points into the caller's values, so writing through it changes them. The index is
// not checked and must be 0 to 5.
TSnifferValueRec& valueOf(TSnifferValues& values, int index)
{
    TSnifferValueRec* recs[] = {&values.cRepeatIndex, &values.cCommand, &values.cDateTime,
                                &values.cType,        &values.cHEX,     &values.cText};
    return *recs[index];
}

// The date part is fixed and only the time part comes from the caller; the local clock is used.
QString nowText(const char* timeFormat)
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy ") + QLatin1String(timeFormat));
}

// Works on its own copy of the path. An empty path would become "/", so the folder setters turn
// blank input away before it gets here.
QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    return folder;
}

} // namespace

// Looks for the folder but does not create it. An empty result means there is no default, and
// set_saveToFile_isOn then leaves logging off.
QString TSniffer::defaultFolder()
{
    const QString folder = withSeparator(KnownFolders::personal()) + QStringLiteral("Tilset/Log/");
    return QFileInfo::exists(folder) ? folder : QString();
}

// Also clears the folders, the log name and the switches, so folders, file names and loaded
// settings have to be applied after this call.
void TSniffer::initSniffer()
{
    snifferUIDRec.addToHeader = true;
    snifferUIDRec.headerDescription = QStringLiteral("UnicID = ");
    snifferUIDRec.Value = -1;
    snifferUIDRec.cColor = green;
    // Taken once, so both directions start with the same time; the text stays until a caller
    // replaces it.
    const QString now = nowText("hh:mm:ss");
    for (int i = 0; i < 6; ++i) {
        TSnifferValueRec& rec = valueOf(values, i);
        rec.addToHeader = true;
        rec.addDescriptionToHeader = true;
        rec.headerDescription = QString::fromLatin1(valueKeys[i].description);
        rec.cColor = green;
        rec.toDeviceValue.clear();
        rec.fromDeviceValue.clear();
    }
    // These assignments must follow the loop, which clears every value and sets every colour to
    // green.
    values.cRepeatIndex.toDeviceValue = values.cRepeatIndex.fromDeviceValue = QStringLiteral("0");
    values.cCommand.toDeviceValue = values.cCommand.fromDeviceValue = QStringLiteral("0");
    values.cDateTime.toDeviceValue = values.cDateTime.fromDeviceValue = now;
    values.cType.toDeviceValue = QStringLiteral("Request");
    // The trailing blank makes this as long as "Request", seven characters, so what follows the
    // type lines up in both directions.
    values.cType.fromDeviceValue = QStringLiteral("Answer ");
    values.cHEX.cColor = lightGreen;

    fIsActive = fCalc_Header_ToDevice = fCalc_Header_FromDevice = fCalc_FullRows = fSaveToFile_isOn = false;
    fLogFolder.clear();
    fLogFileName.clear();
    fSettingsFolder.clear();
    // loadFromFile and saveToFile refuse every other format, and the member itself starts as
    // snif_TXT.
    fFileFormat = snif_INI;
    fSettingsFileName = QStringLiteral("SnifferSettings.ini");
    full = TSnifferFull{};
    hexPacket = THexPacket{};
    hexPacket.header.color = lightBlue;
    hexPacket.data.color = green;
    hexPacket.footer.color = lightBlue;
    hexPacket.errorColor = red;
    hexPacket.reqwestColor = lightBlue;
    hexPacket.answerColor = green;
    // Comes last because it copies the colours just assigned.
    copyColorsToMyColors();
}

void TSniffer::copyColorsToMyColors()
{
    // The values are matched by position, so their order must be that of the members of TMyColors.
    myColors =
        TMyColors{hexPacket.header.color, hexPacket.data.color,    hexPacket.footer.color, hexPacket.errorColor,
                  hexPacket.reqwestColor, hexPacket.answerColor,   values.cText.cColor,    values.cHEX.cColor,
                  values.cType.cColor,    values.cDateTime.cColor, values.cCommand.cColor, values.cRepeatIndex.cColor,
                  snifferUIDRec.cColor};
}

// Call this after editing myColors and before saveToFile: saving writes the colours of the records
// and then overwrites myColors from them, so edits not yet carried over would be lost.
void TSniffer::setColorsFromMyColors()
{
    hexPacket.header.color = myColors.hexPacket_HeaderColor;
    hexPacket.data.color = myColors.hexPacket_DataColor;
    hexPacket.footer.color = myColors.hexPacket_FooterColor;
    hexPacket.errorColor = myColors.hexPacket_ErrorColor;
    hexPacket.reqwestColor = myColors.hexPacket_ReqwestColor;
    hexPacket.answerColor = myColors.hexPacket_AnswerColor;
    values.cText.cColor = myColors.values_cTextColor;
    values.cHEX.cColor = myColors.values_cHEXColor;
    values.cType.cColor = myColors.values_cTypeColor;
    values.cDateTime.cColor = myColors.values_cDateTimeColor;
    values.cCommand.cColor = myColors.values_cCommandColor;
    values.cRepeatIndex.cColor = myColors.values_cRepeatIndexColor;
    snifferUIDRec.cColor = myColors.unicID_Color;
}

// Each value is read with its own default. True means that the format is snif_INI and the reading
// was gone through, not that a settings file was found.
bool TSniffer::loadFromFile()
{
    if (fFileFormat != snif_INI)
        return false;
    // The two names are simply joined, so the folder must already end with a separator, as
    // takeFolder provides.
    TIniFile ini(fSettingsFolder + fSettingsFileName);
    const auto key = [](const char* prefix, const char* name) {
        return QLatin1String(prefix) + QLatin1Char('.') + QLatin1String(name);
    };
    snifferUIDRec.addToHeader = ini.ReadBool(headerSection, key("unicID", "addToHeader"), true);
    snifferUIDRec.addDescriptionToHeader = ini.ReadBool(headerSection, key("unicID", "addDescriptionToHeader"), true);
    snifferUIDRec.headerDescription =
        ini.ReadString(headerSection, key("unicID", "headerDescription"), QStringLiteral("UnicID = "));
    snifferUIDRec.cColor = ini.ReadInteger(headerSection, key("unicID", "cColor"), green);
    for (int i = 0; i < 6; ++i) {
        TSnifferValueRec& rec = valueOf(values, i);
        const char* p = valueKeys[i].prefix;
        rec.addToHeader = ini.ReadBool(headerSection, key(p, "addToHeader"), true);
        rec.addDescriptionToHeader = ini.ReadBool(headerSection, key(p, "addDescriptionToHeader"), true);
        rec.headerDescription =
            ini.ReadString(headerSection, key(p, "headerDescription"), QLatin1String(valueKeys[i].description));
        rec.cColor = ini.ReadInteger(headerSection, key(p, "cColor"), green);
    }
    values.cType.fromDeviceValue =
        ini.ReadString(headerSection, key("cType", "fromDeviceValue"), QStringLiteral("Answer "));
    values.cType.toDeviceValue =
        ini.ReadString(headerSection, key("cType", "toDeviceValue"), QStringLiteral("Request"));
    hexPacket.header.color = ini.ReadInteger(headerSection, QStringLiteral("hexPacket.header.color"), lightBlue);
    hexPacket.data.color = ini.ReadInteger(headerSection, QStringLiteral("hexPacket.data.color"), green);
    hexPacket.footer.color = ini.ReadInteger(headerSection, QStringLiteral("hexPacket.footer.color"), lightBlue);
    hexPacket.errorColor = ini.ReadInteger(headerSection, QStringLiteral("hexPacket.errorColor"), red);
    hexPacket.reqwestColor = ini.ReadInteger(headerSection, QStringLiteral("hexPacket.reqwestColor"), lightBlue);
    hexPacket.answerColor = ini.ReadInteger(headerSection, QStringLiteral("hexPacket.answerColor"), green);
    // Older files stored these values without their trailing blank.
    if (values.cType.fromDeviceValue == QLatin1String("Answer"))
        values.cType.fromDeviceValue = QStringLiteral("Answer ");
    if (values.cHEX.headerDescription == QLatin1String("hex"))
        values.cHEX.headerDescription = QStringLiteral("hex ");
    // Needed after the last colour is read, or myColors would still show the colours from before
    // the load.
    copyColorsToMyColors();
    return true;
}

// The result tells whether the settings file exists once the writing is done.
bool TSniffer::saveToFile()
{
    if (fFileFormat != snif_INI)
        return false;
    const QString fileName = fSettingsFolder + fSettingsFileName;
    TIniFile ini(fileName);
    // Writes the four keys common to all header values. loadFromFile spells the same names itself,
    // so a renamed key has to change in both places.
    const auto write = [&ini](const char* prefix, bool add, bool addDescription, const QString& description,
                              int color) {
        const QString p = QLatin1String(prefix) + QLatin1Char('.');
        ini.WriteBool(headerSection, p + QStringLiteral("addToHeader"), add);
        ini.WriteBool(headerSection, p + QStringLiteral("addDescriptionToHeader"), addDescription);
        ini.WriteString(headerSection, p + QStringLiteral("headerDescription"), description);
        ini.WriteInteger(headerSection, p + QStringLiteral("cColor"), color);
    };
    write("unicID", snifferUIDRec.addToHeader, snifferUIDRec.addDescriptionToHeader, snifferUIDRec.headerDescription,
          snifferUIDRec.cColor);
    for (int i = 0; i < 6; ++i) {
        const TSnifferValueRec& rec = valueOf(values, i);
        write(valueKeys[i].prefix, rec.addToHeader, rec.addDescriptionToHeader, rec.headerDescription, rec.cColor);
    }
    ini.WriteString(headerSection, QStringLiteral("cType.fromDeviceValue"), values.cType.fromDeviceValue);
    ini.WriteString(headerSection, QStringLiteral("cType.toDeviceValue"), values.cType.toDeviceValue);
    ini.WriteInteger(headerSection, QStringLiteral("hexPacket.header.color"), hexPacket.header.color);
    ini.WriteInteger(headerSection, QStringLiteral("hexPacket.data.color"), hexPacket.data.color);
    ini.WriteInteger(headerSection, QStringLiteral("hexPacket.footer.color"), hexPacket.footer.color);
    ini.WriteInteger(headerSection, QStringLiteral("hexPacket.errorColor"), hexPacket.errorColor);
    ini.WriteInteger(headerSection, QStringLiteral("hexPacket.reqwestColor"), hexPacket.reqwestColor);
    ini.WriteInteger(headerSection, QStringLiteral("hexPacket.answerColor"), hexPacket.answerColor);
    const QString debug = QStringLiteral("DebugMode");
    ini.WriteBool(debug, QStringLiteral("saveToFileIsOn"), fSaveToFile_isOn);
    ini.WriteString(debug, QStringLiteral("LogFileName"), fLogFileName);
    ini.WriteString(debug, QStringLiteral("LogFolder"), fLogFolder);
    // Has to come before the existence test below, which looks at the disk.
    ini.UpdateFile();
    copyColorsToMyColors();
    return QFileInfo::exists(fileName);
}

// Returns silently when saving is off or the folder is gone, checking both for each line. With
// withDateTime the text follows the time after a colon, with no blank between.
void TSniffer::logThis(const QString& targetText, bool withDateTime)
{
    if (!fSaveToFile_isOn || fLogFolder.isEmpty() || !QFileInfo(fLogFolder).isDir())
        return;
    // Opened anew for each line, so a changed folder or name applies from the next one.
    // set_logFileName must have supplied a name; without one the path is just the folder.
    QFile file(fLogFolder + fLogFileName);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return; // the log never fails an exchange
    const QString line = withDateTime ? nowText("hh:mm:ss") + QLatin1Char(':') + targetText : targetText;
    file.write(line.toUtf8());
    file.write("\n");
}

// A repeat value of "2" gives "[Repeat count = 2]", or "[2]" with the description switched off. A
// value left out of the header yields nothing at all, not empty brackets.
QString TSniffer::headerPiece(TDataDirection direction, const TSnifferValueRec& rec, bool withValue) const
{
    if (!rec.addToHeader)
        return {};
    QString piece = QStringLiteral("[");
    if (rec.addDescriptionToHeader)
        piece += rec.headerDescription;
    if (withValue)
        piece += direction == toDevice ? rec.toDeviceValue : rec.fromDeviceValue;
    return piece + QLatin1Char(']');
}

// The direction is ignored because one number serves both the request and its answer: 7 gives
// "[UnicID = 7]".
QString TSniffer::uidPiece(TDataDirection) const
{
    if (!snifferUIDRec.addToHeader)
        return {};
    QString piece = QStringLiteral("[");
    if (snifferUIDRec.addDescriptionToHeader)
        piece += snifferUIDRec.headerDescription;
    return piece + QString::number(snifferUIDRec.Value) + QLatin1Char(']');
}

void TSniffer::calculate_Headers(TDataDirection direction)
{
    QString& hexHeader = direction == toDevice ? fToDevice_HumanHexHeader : fFromDevice_HumanHexHeader;
    QString& textHeader = direction == toDevice ? fToDevice_HumanTextHeader : fFromDevice_HumanTextHeader;
    // Cleared before the switch is tested, so a header that is switched off ends up empty instead
    // of keeping its last text.
    hexHeader.clear();
    textHeader.clear();
    if (!(direction == toDevice ? fCalc_Header_ToDevice : fCalc_Header_FromDevice))
        return;
    const QString common = uidPiece(direction) + headerPiece(direction, values.cRepeatIndex, true) +
        headerPiece(direction, values.cCommand, true) + headerPiece(direction, values.cDateTime, true) +
        headerPiece(direction, values.cType, true);
    // The hex and text pieces carry only their label, such as "[hex ]", since the data itself is
    // added by calculate_FullRows.
    hexHeader = common + headerPiece(direction, values.cHEX, false);
    textHeader = common + headerPiece(direction, values.cText, false);
}

// Uses the headers as last stored and does not rebuild them. For bytes 01 03 the hex row ends in
// "[hex ]01 03 "; with headers switched off and recalculated, the row is the data alone.
void TSniffer::calculate_FullRows(TDataDirection direction)
{
    QString& hexRow = direction == toDevice ? full.hex_ToDeviceRow : full.hex_FromDeviceRow;
    QString& textRow = direction == toDevice ? full.text_ToDeviceRow : full.text_FromDeviceRow;
    hexRow.clear();
    textRow.clear();
    if (!fCalc_FullRows)
        return;
    if (direction == toDevice) {
        hexRow = fToDevice_HumanHexHeader + values.cHEX.toDeviceValue;
        textRow = fToDevice_HumanTextHeader + values.cText.toDeviceValue;
    } else {
        hexRow = fFromDevice_HumanHexHeader + values.cHEX.fromDeviceValue;
        textRow = fFromDevice_HumanTextHeader + values.cText.fromDeviceValue;
    }
}

// The caller moves byteCursor as the packet advances; any position other than header or data
// counts as footer. The whole-packet text is not touched here and is fed separately.
void TSniffer::addPacketByte(TDataDirection direction, uint8_t b)
{
    TPacketValueRec& part = byteCursor == sbcHeader ? hexPacket.header
        : byteCursor == sbcData                     ? hexPacket.data
                                                    : hexPacket.footer;
    appendHex(direction == toDevice ? part.toDeviceValue : part.fromDevceValue, b);
}

void TSniffer::addWholePacketByte(TDataDirection direction, uint8_t b)
{
    appendHex(direction == toDevice ? values.cHEX.toDeviceValue : values.cHEX.fromDeviceValue, b);
}

void TSniffer::addWholePacketBytes(TDataDirection direction, const uint8_t* data, std::size_t length)
{
    QString& target = direction == toDevice ? values.cHEX.toDeviceValue : values.cHEX.fromDeviceValue;
    // Three characters per byte: 256 more bytes reserve room for 768, which avoids repeated growth
    // in the loop.
    target.reserve(target.size() + qsizetype(length) * 3);
    for (std::size_t i = 0; i < length; ++i)
        appendHex(target, data[i]);
}

// Leaves the other direction alone, so a request stays readable while its answer is being
// gathered. Headers, command, type and time are kept as well.
void TSniffer::clearDirection(TDataDirection direction)
{
    if (direction == toDevice) {
        values.cHEX.toDeviceValue.clear();
        values.cText.toDeviceValue.clear();
        full.hex_ToDeviceRow.clear();
        full.text_ToDeviceRow.clear();
        hexPacket.header.toDeviceValue.clear();
        hexPacket.data.toDeviceValue.clear();
        hexPacket.footer.toDeviceValue.clear();
    } else {
        values.cHEX.fromDeviceValue.clear();
        values.cText.fromDeviceValue.clear();
        full.hex_FromDeviceRow.clear();
        full.text_FromDeviceRow.clear();
        hexPacket.header.fromDevceValue.clear();
        hexPacket.data.fromDevceValue.clear();
        hexPacket.footer.fromDevceValue.clear();
    }
}

// Asking for true is only a request: saving ends up on only if a log folder is set and exists. A
// blank folder is first replaced by the default one, which may itself be empty.
void TSniffer::set_saveToFile_isOn(bool value)
{
    fSaveToFile_isOn = value;
    if (value && fLogFolder.trimmed().isEmpty())
        fLogFolder = defaultFolder();
    fSaveToFile_isOn = value && !fLogFolder.isEmpty() && QFileInfo(fLogFolder).isDir();
    // Logging needs complete rows, so it switches their calculation on. Turning saving off later
    // leaves these three switches as they are.
    if (fSaveToFile_isOn)
        fCalc_Header_ToDevice = fCalc_Header_FromDevice = fCalc_FullRows = true;
}

// "traffic" becomes "traffic.txt" and a blank name the default one. The extension is searched for
// anywhere in the name, so "a.txt.bak" stays as it is, while "LOG.TXT" becomes "LOG.TXT.txt".
void TSniffer::set_logFileName(const QString& value)
{
    const QString name = value.trimmed();
    if (name.isEmpty())
        fLogFileName = QStringLiteral("connector_log.txt");
    else if (name.contains(QLatin1String(".txt"))) // case-sensitive, as the stored files expect
        fLogFileName = name;
    else
        fLogFileName = name + QStringLiteral(".txt");
}

// Creates the folder with any missing parents and returns it ending in a separator. An empty
// result means it could not be created, and the setters then keep the default.
QString TSniffer::takeFolder(const QString& value)
{
    const QString folder = withSeparator(value.trimmed());
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return folder;
    return {};
}

void TSniffer::set_logFolder(const QString& value)
{
    // Set first, so a blank or unusable value falls back to the default folder and not to the one
    // used before.
    fLogFolder = defaultFolder();
    if (value.trimmed().isEmpty())
        return;
    const QString folder = takeFolder(value);
    if (!folder.isEmpty())
        fLogFolder = folder;
}

// Unlike set_logFolder, a blank value leaves the current folder unchanged; only a value that
// cannot be used falls back to the default.
void TSniffer::set_settingsFolder(const QString& value)
{
    if (value.trimmed().isEmpty())
        return;
    fSettingsFolder = defaultFolder();
    const QString folder = takeFolder(value);
    if (!folder.isEmpty())
        fSettingsFolder = folder;
}
