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

QString statusBitKey(const TStatusBitRow& row)
{
    return QStringLiteral("%1.%2").arg(row.byteIndex).arg(row.bitIndex);
}

const QString kCommands = QStringLiteral("commands");

// A command row as reports name it: "CCC/V/R name", or the key alone without a name.
QString rowKey(int code, int variant, int version, QStringView name)
{
    QString key = commandKey(code, variant, version);
    if (!name.isEmpty())
        key += QLatin1Char(' ') + name.toString();
    return key;
}
const QString kStatusBits = QStringLiteral("status bits");

} // namespace

QString TLoadResult::text() const
{
    if (ok)
        return table.isEmpty() ? QStringLiteral("loaded") : table + QStringLiteral(": loaded");
    QString line = table + QStringLiteral(": row ") + row;
    if (!parameter.isEmpty())
        line += QStringLiteral(", parameter ") + parameter;
    return line + QStringLiteral(": not loaded");
}

TLoadResult TLoadResult::failed(QString table, QString row, QString parameter)
{
    return {false, std::move(table), std::move(row), std::move(parameter)};
}

QString commandKey(int code, int variant, int version)
{
    return QStringLiteral("%1/%2/%3").arg(code, 3, 10, QLatin1Char('0')).arg(variant).arg(version);
}

TLoadResult TDescriptionLoader::load_Commands(std::span<const TCommandRow> rows)
{
    for (const TCommandRow& row : rows) {
        if (TLoadResult r = load_Command(row); !r)
            return r;
    }
    return {};
}

bool TDescriptionLoader::add_Command(const TCommandRow& row)
{
    if (row.group.isEmpty())
        return fCore.add_DDCommand(row.code, row.variant, row.version, text(row.name));
    return fCore.add_DDCommand(row.code, row.variant, row.version, text(row.group), text(row.name), row.visible);
}

TLoadResult TDescriptionLoader::load_Command(const TCommandRow& row)
{
    const auto failed = [&row](QString parameter = {}) {
        return TLoadResult::failed(kCommands, rowKey(row.code, row.variant, row.version, row.name),
                                   std::move(parameter));
    };
    if (!add_Command(row))
        return failed();
    TCommandsItem* command = fCore.dd().cmds().last();
    if (!command)
        return failed();
    command->ParsingCase = row.parsing;
    command->LastOutputTakesRest = row.lastOutputTakesRest;
    int index = 0;
    for (const TParamRow& param : row.params) {
        ++index;
        if (!add_Param(*command, param)) {
            // A fragment row has no name of its own: name it by its place.
            return failed(param.name.isEmpty() ? QStringLiteral("#%1").arg(index) : param.name.toString());
        }
    }
    return {};
}

bool TDescriptionLoader::load_Params(TCommandsItem& command, std::span<const TParamRow> rows)
{
    for (const TParamRow& row : rows) {
        if (!add_Param(command, row))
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

TLoadResult TDescriptionLoader::load_Family(const TCommandFamily& family)
{
    for (const TFamilyMember& member : family.members) {
        const auto failed = [&member](QString parameter = {}) {
            return TLoadResult::failed(kCommands, rowKey(member.code, member.variant, member.version, member.name),
                                       std::move(parameter));
        };
        if (!fCore.add_DDCommand(member.code, member.variant, member.version, text(member.name)))
            return failed();
        TCommandsItem* command = fCore.dd().cmds().last();
        if (!command)
            return failed();
        int index = 0;
        for (std::uint8_t form : member.forms) {
            ++index;
            if (form >= family.forms.size())
                return failed(QStringLiteral("#%1").arg(index));
            const TParamRow& param = family.forms[form];
            if (!add_Param(*command, param))
                return failed(param.name.toString());
        }
    }
    return {};
}

TLoadResult TDescriptionLoader::load_StatusBits(std::span<const TStatusBitRow> rows)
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
            return TLoadResult::failed(kStatusBits, statusBitKey(row));
    }
    return {};
}

TLoadResult TDescriptionLoader::load_StatusErrors(std::span<const TStatusBitRow> rows, int byteIndex)
{
    TLowLevel& low = fCore.dd().LowLevel();
    for (const TStatusBitRow& row : rows) {
        if (row.byteIndex == byteIndex && !setErrorFlags(low, row))
            return TLoadResult::failed(kStatusBits, statusBitKey(row));
    }
    return {};
}

TLoadResult TDescriptionLoader::load_PCRs(std::span<const TPCRRow> rows)
{
    for (const TPCRRow& r : rows) {
        if (!fCore.add_PCR(text(r.code), text(r.name), r.itIs, r.mayUseAfter, r.rwType, r.valueType, text(r.value),
                           r.sourceIndex1, r.sourceIndex2, text(r.version)))
            return TLoadResult::failed(QStringLiteral("property records"),
                                       text(r.code) + QLatin1Char(' ') + text(r.name));
    }
    return {};
}

TLoadResult TDescriptionLoader::load_OPOS(std::span<const TOPOSRow> rows)
{
    for (const TOPOSRow& r : rows) {
        if (!fCore.opos_AddProperties(r.dCode, text(r.name), text(r.value), text(r.version), r.useAfter, r.mutability))
            return TLoadResult::failed(QStringLiteral("UnifiedPOS properties"), text(r.name));
    }
    return {};
}
