/*
 * Sends command 90 twice through the core, first with the special parameter and then plain, and
 * sorts the answers into fSharp and fPlain. The packet format decides the input text, how the
 * plain answer is taken apart and whether the first read may fail. Both reads work through the
 * core's shared answer and delimiter lists, which are reset before each command.
 */
#include "core/model/TI90.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "support/TFDMisc.h"

#include <exception>

namespace {

constexpr std::uint16_t kIdentification = 90;

TPacketFormat formatOf(TFiscalDevice& core)
{
    return core.dd().LowLevel().ProtocolType();
}

QString defaultDelimiter(TPacketFormat format)
{
    return format == protocol_Type2 ? QStringLiteral("\t") : QStringLiteral(",");
}

void resetLists(TFiscalDevice& core)
{
    core.answerFieldsList.clear();
    core.delimitersList.clear();
    core.delimitersList.append(defaultDelimiter(formatOf(core)));
}

// The text before the first `separator`, taken off `rest` with the separator; a
// separator that does not occur takes everything.
QString cut(QString& rest, QChar separator)
{
    // The separator itself is dropped: "A,B,C" cut at "," gives "A" and leaves "B,C".
    const qsizetype p = rest.indexOf(separator);
    QString value = p < 0 ? rest : rest.left(p);
    rest = p < 0 ? QString() : rest.mid(p + 1);
    return value;
}

QString fieldOr(const QStringList& fields, int index, const QString& current)
{
    return index < fields.size() ? fields.at(index) : current;
}

} // namespace

bool TI90::set_FiscalMemoryNumber(const QString& FM_Number)
{
    fPlain.fiscalMemoryNumber = FM_Number;
    return true;
}

bool TI90::getFromDevice()
{
    if (!fOwner)
        return false;
    TFiscalDevice& core = *fOwner;
    // Emptied before reading, so a failed read leaves no values of an earlier device behind.
    fSharp = T90Sharp{};
    fPlain = T90{};
    // The mode is off for both reads; the caller's setting is put back below, also after a caught
    // exception.
    const bool ocoec = core.ocoecModeOn();
    core.set_ocoecModeOn(false);
    bool result = false;
    try {
        if (formatOf(core) == protocol_Type1) {
            // With protocol_Type1 the extended answer is optional: its result is ignored and the
            // plain read alone decides. The other branch needs both and skips the plain read if
            // the first fails.
            read_90Sharp(core);
            result = read_90Plain(core);
        } else {
            result = read_90Sharp(core) && read_90Plain(core);
        }
    } catch (const std::exception&) {
        result = false;
    }
    core.set_ocoecModeOn(ocoec);
    core.delimitersList.clear();
    core.delimitersList.append(defaultDelimiter(formatOf(core)));
    return result;
}

bool TI90::read_90Sharp(TFiscalDevice& core)
{
    resetLists(core);
    const bool wide = formatOf(core) == protocol_Type2;
    const QString input =
        TFDMisc::prepare_InputForSpecialSymbols(wide ? fSpecialParam + QStringLiteral("[\\t]") : fSpecialParam);
    QString answer;
    if (!core.customCommand(kIdentification, input, answer) || core.answerFieldsList.isEmpty())
        return false;
    // protocol_Type2 answers carry the device's result code in field 0.
    const int first = wide ? 1 : 0;
    // This refers to the core's own list, so the values have to be copied out before another
    // command refills it.
    const QStringList& f = core.answerFieldsList;
    QString* values[] = {&fSharp.DTP, &fSharp.CCC, &fSharp.NNNNNN, &fSharp.DD, &fSharp.OMV,
                         &fSharp.OBV, &fSharp.IBV, &fSharp.SN,     &fSharp.HV, &fSharp.BLV};
    // The pointer order is the field order. A short answer fills what it has and leaves the rest
    // empty.
    for (int i = 0; i < 10; ++i)
        *values[i] = fieldOr(f, first + i, *values[i]);
    // All ten values must be there: at least 10 fields, or 11 when field 0 is the result code.
    return f.size() > first + 9;
}

bool TI90::read_90Plain(TFiscalDevice& core)
{
    resetLists(core);
    const bool wide = formatOf(core) == protocol_Type2;
    const QString input = wide ? TFDMisc::prepare_InputForSpecialSymbols(QStringLiteral("[\\t]")) : QString();
    QString answer;
    if (!core.customCommand(kIdentification, input, answer) || core.answerFieldsList.isEmpty())
        return false;
    if (wide)
        fill_PlainType2(core.answerFieldsList);
    else
        fill_PlainType1(answer);
    return true;
}

void TI90::fill_PlainType1(QString answer)
{
    // The separators change along the way, so the order of the cuts matters: "DEV,1.0 0101
    // 1200,AB,00,S1,F1" gives name DEV, revision 1.0, date 0101, time 1200, checksum AB, switches
    // 00, serial S1 and fiscal memory F1.
    fPlain.deviceName = cut(answer, QLatin1Char(','));
    fPlain.firmwareRevision = cut(answer, QLatin1Char(' '));
    fPlain.firmwareDate = cut(answer, QLatin1Char(' '));
    fPlain.firmwareTime = cut(answer, QLatin1Char(','));
    fPlain.checkSum = cut(answer, QLatin1Char(','));
    fPlain.softwareSwitches = cut(answer, QLatin1Char(','));
    fPlain.serialNumber = cut(answer, QLatin1Char(','));
    fPlain.fiscalMemoryNumber = answer;
}

void TI90::fill_PlainType2(const QStringList& fields)
{
    QString* values[] = {&fPlain.deviceName,   &fPlain.firmwareRevision,  &fPlain.firmwareDate,
                         &fPlain.firmwareTime, &fPlain.checkSum,          &fPlain.softwareSwitches,
                         &fPlain.serialNumber, &fPlain.fiscalMemoryNumber};
    // Field 0 is the result code, so the eight values are fields 1 to 8.
    for (int i = 0; i < 8; ++i)
        *values[i] = fieldOr(fields, 1 + i, *values[i]);
}
