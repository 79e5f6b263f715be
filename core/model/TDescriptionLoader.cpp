#include "core/model/TDescriptionLoader.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"

#include <QString>

namespace {

constexpr TErrorChecking kLevels[] = {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser};

QString text(QStringView view)
{
    return view.toString();
}

// The four error flags of a row; a kept flag is not written.
bool setErrorFlags(TLowLevel& low, const TStatusBitRow& row)
{
    for (int level = 0; level < 4; ++level) {
        const TRowFlag flag = row.errorFor[level];
        if (!flag.isKept() && !low.set_sBytesChecking(row.byteIndex, row.bitIndex, kLevels[level], flag.value()))
            return false;
    }
    return true;
}

} // namespace

bool TDescriptionLoader::load_Commands(std::span<const TCommandRow> rows)
{
    for (const TCommandRow& row : rows) {
        if (!load_Command(row))
            return false;
    }
    return true;
}

bool TDescriptionLoader::add_Command(const TCommandRow& row)
{
    if (row.group.isEmpty())
        return fCore.add_DDCommand(row.code, row.variant, row.version, text(row.name));
    return fCore.add_DDCommand(row.code, row.variant, row.version, text(row.group), text(row.name), row.visible);
}

bool TDescriptionLoader::load_Command(const TCommandRow& row)
{
    if (!add_Command(row))
        return false;
    TCommandsItem* command = fCore.dd().cmds().last();
    if (!command)
        return false;
    command->ParsingCase = row.parsing;
    for (const TParamRow& param : row.params) {
        if (!add_Param(*command, param))
            return false;
    }
    return true;
}

bool TDescriptionLoader::add_Param(TCommandsItem& command, const TParamRow& row)
{
    if (row.fragment)
        return row.fragment(fCore, command);
    const TSeparatorRow& sep = row.sep;
    bool added = false;
    if (sep.adder == TParamAdder::DDParam) {
        added = fCore.add_DDParam(&command, row.list, text(row.value), text(row.name), row.type, text(row.low),
                                  text(row.upp), row.minLength, row.maxLength, row.checks, sep.side, sep.type,
                                  text(sep.text), sep.position, sep.length, row.valueLength);
    } else {
        const auto adder =
            sep.adder == TParamAdder::FirstR ? &TFiscalDevice::add_DDP_FirstR : &TFiscalDevice::add_DDP_NextR;
        added = (fCore.*adder)(&command, row.list, text(row.value), text(row.name), row.type, text(row.low),
                               text(row.upp), row.minLength, row.maxLength, row.checks, sep.type, text(sep.text),
                               sep.position, sep.length, row.valueLength);
    }
    if (!added)
        return false;
    // Allowed values join the list the parameter joined: pedal outputs are outputs.
    const TParamCase list = row.list == inputParam ? inputParam : outputParam;
    const QString name = text(row.name);
    for (QStringView value : row.enums) {
        if (!fCore.add_EnumValue(&command, list, name, text(value)))
            return false;
    }
    if (row.presetAllowed && !fCore.add_EnumValue(&command, list, name, text(row.value)))
        return false;
    if (!row.canBeGenerated) {
        TIOParameters& params = list == inputParam ? command.iParams : command.oParams;
        params.last()->Properties.CanBeGenerated = false;
    }
    return true;
}

bool TDescriptionLoader::load_StatusBits(std::span<const TStatusBitRow> rows)
{
    TLowLevel& low = fCore.dd().LowLevel();
    for (const TStatusBitRow& row : rows) {
        const QStringView texts[3] = {row.text0, row.text1, row.text2};
        bool ok = row.inUse.isKept() || low.set_sBytesBitInUse(row.byteIndex, row.bitIndex, row.inUse.value());
        // A text the row does not give stays as it is.
        for (int slot = 0; ok && slot < 3; ++slot) {
            if (!texts[slot].isNull())
                ok = low.set_sBytesDescription(row.byteIndex, row.bitIndex, slot, text(texts[slot]));
        }
        if (!ok || !setErrorFlags(low, row))
            return false;
    }
    return true;
}

bool TDescriptionLoader::load_StatusErrors(std::span<const TStatusBitRow> rows, int byteIndex)
{
    TLowLevel& low = fCore.dd().LowLevel();
    for (const TStatusBitRow& row : rows) {
        if (row.byteIndex == byteIndex && !setErrorFlags(low, row))
            return false;
    }
    return true;
}

bool TDescriptionLoader::load_PCRs(std::span<const TPCRRow> rows)
{
    for (const TPCRRow& r : rows) {
        if (!fCore.add_PCR(text(r.code), text(r.name), r.itIs, r.mayUseAfter, r.rwType, r.valueType, text(r.value),
                           r.sourceIndex1, r.sourceIndex2, text(r.version)))
            return false;
    }
    return true;
}

bool TDescriptionLoader::load_OPOS(std::span<const TOPOSRow> rows)
{
    for (const TOPOSRow& r : rows) {
        if (!fCore.opos_AddProperties(r.dCode, text(r.name), text(r.value), text(r.version), r.useAfter, r.mutability))
            return false;
    }
    return true;
}
