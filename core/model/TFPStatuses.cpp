/*
 * Keeps the status bits in one flat array and moves part of their data to and from an INI file.
 * Getters go through bit() and setters through bitRef(), so both share one index check. The packet
 * format decides how many bytes the file methods visit, so it has to be set before loading or
 * saving. The checking level held in the object picks which of a bit's four error flags
 * get_Checking reports.
 */
#include "core/model/TFPStatuses.h"

#include "support/ResultCodes.h"
#include "support/TIniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kCheckSection = QStringLiteral("CheckForError");
const QString kDescriptionSection = QStringLiteral("Descriptions");

QString bitName(int byteIndex, int bitIndex)
{
    return QStringLiteral("[%1,%2]").arg(byteIndex).arg(bitIndex);
}

} // namespace

TFPStatuses::TFPStatuses()
{
    init_Statuses();
}

const TBitStauts& TFPStatuses::bit(int byteIndex, int bitIndex) const
{
    // One shared empty bit backs every out-of-range read, so the returned reference stays valid
    // after the call.
    static const TBitStauts noBit{};
    // Byte 2, bit 7 is entry 2 * 8 + 7 = 23. Without the range check, byte 1, bit 8 would give
    // entry 16, which is byte 2, bit 0.
    return inRange(byteIndex, bitIndex) ? fBits[byteIndex * 8 + bitIndex] : noBit;
}

TBitStauts* TFPStatuses::bitRef(int byteIndex, int bitIndex)
{
    return inRange(byteIndex, bitIndex) ? &fBits[byteIndex * 8 + bitIndex] : nullptr;
}

bool TFPStatuses::init_Statuses()
{
    for (int byteIndex = 0; byteIndex < 8; ++byteIndex) {
        for (int bitIndex = 0; bitIndex < 8; ++bitIndex) {
            TBitStauts& b = *bitRef(byteIndex, bitIndex);
            // Starting from a fresh value drops the state, flags and texts of an earlier filling;
            // all 8 bytes are reset, whatever the packet format.
            b = TBitStauts{};
            b.inUse = true;
            b.description_00 = QStringLiteral("Status bit") + bitName(byteIndex, bitIndex);
            b.description_01 = b.description_00;
            b.description_02 = b.description_00;
        }
    }
    return true;
}

bool TFPStatuses::set_StatusPacketFormat(TPacketFormat targetPacketFormat)
{
    // Only protocol_Type2 has 8 status bytes and word-sized fields; any other format gets 6 bytes
    // and byte-sized fields. The values are set together so that they cannot disagree.
    const bool wide = targetPacketFormat == protocol_Type2;
    fPacketFormat = targetPacketFormat;
    fStatusBytesCount = wide ? 8 : 6;
    fCommandSize = wide ? tsWord : tsByte;
    fDataLengthSize = wide ? tsWord : tsByte;
    return true;
}

bool TFPStatuses::get_State(int byteIndex, int bitIndex) const
{
    return bit(byteIndex, bitIndex).currentState;
}

void TFPStatuses::clear_States(int byteCount)
{
    // The count is clamped first: 6 clears entries 0 to 47, a negative count clears nothing, and 9
    // clears the same 64 entries as 8.
    for (int i = 0; i < qBound(0, byteCount, 8) * 8; ++i)
        fBits[size_t(i)].currentState = false;
}

bool TFPStatuses::set_State(int byteIndex, int bitIndex, bool toValue)
{
    TBitStauts* b = bitRef(byteIndex, bitIndex);
    if (!b)
        return false;
    b->currentState = toValue;
    return true;
}

bool TFPStatuses::get_BitInUse(int byteIndex, int bitIndex) const
{
    return bit(byteIndex, bitIndex).inUse;
}

bool TFPStatuses::set_BitInUse(int byteIndex, int bitIndex, bool toValue)
{
    TBitStauts* b = bitRef(byteIndex, bitIndex);
    if (!b)
        return false;
    b->inUse = toValue;
    return true;
}

bool TFPStatuses::get_ByteInUse(int byteIndex) const
{
    if (byteIndex >= 0 && byteIndex <= 5)
        return true;
    // Bytes 6 and 7 count only in the format for which fStatusBytesCount is 8.
    if (byteIndex == 6 || byteIndex == 7)
        return fPacketFormat == protocol_Type2;
    return false;
}

// Bit is deduced as const or non-const, so one switch serves both the getter and the setter. The
// return type is deduced as well, so this definition must stay above its callers.
template <class Bit>
auto* TFPStatuses::flagFor(Bit& b, TErrorChecking forCase)
{
    using Flag = decltype(&b.itIsError_ForEndUser);
    switch (forCase) {
    case ccProduction:
        return Flag(&b.itIsError_ForProduction);
    case ccDevelopmentAndTest:
        return Flag(&b.itIsError_ForDevelopmentAndTest);
    case ccService:
        return Flag(&b.itIsError_ForService);
    case ccEndUser:
        return Flag(&b.itIsError_ForEndUser);
    }
    // The cast gives nullptr the same pointer type as the other returns; a bare nullptr would
    // break the return type deduction.
    return Flag(nullptr);
}

bool TFPStatuses::get_CheckingFor(int byteIndex, int bitIndex, TErrorChecking forCase) const
{
    const TBitStauts& b = bit(byteIndex, bitIndex);
    const bool* flag = flagFor(b, forCase);
    // A level outside the four falls back on the end-user flag.
    return flag ? *flag : b.itIsError_ForEndUser;
}

bool TFPStatuses::get_Checking(int byteIndex, int bitIndex) const
{
    return get_CheckingFor(byteIndex, bitIndex, fCurrentCase);
}

bool TFPStatuses::set_CheckingFor(int byteIndex, int bitIndex, bool toValue, TErrorChecking forCase)
{
    TBitStauts* b = bitRef(byteIndex, bitIndex);
    if (!b)
        return false;
    if (bool* flag = flagFor(*b, forCase))
        *flag = toValue;
    return true;
}

QString TFPStatuses::get_Description(int byteIndex, int bitIndex, int languageIndex) const
{
    const TBitStauts& b = bit(byteIndex, bitIndex);
    switch (languageIndex) {
    case 1:
        return b.description_01;
    case 2:
        return b.description_02;
    default:
        return b.description_00;
    }
}

QString TFPStatuses::get_Description(int byteIndex, int bitIndex) const
{
    // Text 1 is the one saveToFile writes.
    return bit(byteIndex, bitIndex).description_01;
}

bool TFPStatuses::set_Description(int byteIndex, int bitIndex, const QString& toValue)
{
    TBitStauts* bit = bitRef(byteIndex, bitIndex);
    if (!bit)
        return false;
    TBitStauts& b = *bit;
    // Without a language index the text goes to all three, so a later read gives it for any index.
    b.description_00 = toValue;
    b.description_01 = toValue;
    b.description_02 = toValue;
    return true;
}

bool TFPStatuses::set_Description(int byteIndex, int bitIndex, int languageIndex, const QString& toValue)
{
    TBitStauts* bit = bitRef(byteIndex, bitIndex);
    if (!bit)
        return false;
    TBitStauts& b = *bit;
    switch (languageIndex) {
    case 1:
        b.description_01 = toValue;
        break;
    case 2:
        b.description_02 = toValue;
        break;
    default:
        b.description_00 = toValue;
        break;
    }
    return true;
}

void TFPStatuses::set_descriptionsFolder(const QString& value)
{
    // A blank value leaves the current folder as it is.
    if (value.trimmed().isEmpty())
        return;
    // The fallback is stored first and stays if the wanted folder neither exists nor can be
    // created. When it is empty, status files get a relative path.
    fDescriptionsFolder = QDir(QStringLiteral("C:/")).exists() ? QStringLiteral("C:/") : QString();
    QString folder = value;
    // statusFilePath joins folder and name directly, so the folder must end in a separator.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    if (QDir(folder).exists() || QDir().mkpath(folder))
        fDescriptionsFolder = folder;
}

// The file always lies in the descriptions folder: any folder inside the name is dropped.
QString TFPStatuses::statusFilePath(const QString& targetFileName) const
{
    QString name = targetFileName;
    // Both kinds of slash count; with neither, the result is -1 and mid(0) keeps the whole name.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes: "texts/model.v2.txt" becomes "model.v2.ini".
    if (dot >= 0)
        name.truncate(dot);
    return fDescriptionsFolder + name + QStringLiteral(".ini");
}

// Bits are visited byte by byte over the bytes in use, bits 0..7 within a byte.
template <class Visit>
void TFPStatuses::forEachFileBit(Visit visit)
{
    // The count is 6 or 8, so bitRef below cannot return nullptr; a file covers 48 or 64 bits.
    for (int byteIndex = 0; byteIndex < fStatusBytesCount; ++byteIndex) {
        for (int bitIndex = 0; bitIndex < 8; ++bitIndex) {
            const QString name = QStringLiteral("Bit") + bitName(byteIndex, bitIndex);
            visit(*bitRef(byteIndex, bitIndex), name, byteIndex, bitIndex);
        }
    }
}

bool TFPStatuses::loadFromFile(const QString& targetFileName)
{
    if (fFileFormat != sft_INI)
        return false;
    fLastError = 0;
    const TIniFile ini(statusFilePath(targetFileName));
    // A key that is absent clears the end-user flag or gives a text such as "Meaning of Bit[2,7]".
    // The other three flags, text 2 and the bits of bytes not in use keep their values.
    forEachFileBit([&](TBitStauts& b, const QString& name, int byteIndex, int bitIndex) {
        b.itIsError_ForEndUser = ini.ReadInteger(kCheckSection, name + QStringLiteral(".Check"), 0) != 0;
        // Text 1 is the one written and the one the status check reports, so it
        // comes back as text 1; text 0 gets it too, as readers of text 0 expect.
        const QString text = ini.ReadString(kDescriptionSection, name + QStringLiteral(".Description"),
                                            QStringLiteral("Meaning of Bit") + bitName(byteIndex, bitIndex));
        b.description_00 = text;
        b.description_01 = text;
    });
    return fLastError == 0;
}

bool TFPStatuses::saveToFile(const QString& targetFileName)
{
    if (fFileFormat != sft_INI)
        return false;
    fLastError = 0;
    TIniFile ini(statusFilePath(targetFileName));
    // Of each bit, only the end-user flag and text 1 are stored, under keys such as
    // "Bit[2,7].Check".
    forEachFileBit([&](TBitStauts& b, const QString& name, int, int) {
        ini.WriteBool(kCheckSection, name + QStringLiteral(".Check"), b.itIsError_ForEndUser);
        ini.WriteString(kDescriptionSection, name + QStringLiteral(".Description"), b.description_01);
    });
    if (!ini.UpdateFile())
        fLastError = rc::FileLoadFailed;
    return fLastError == 0;
}
