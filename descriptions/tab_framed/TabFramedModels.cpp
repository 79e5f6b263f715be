#include "descriptions/tab_framed/TabFramedModels.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDescriptionLoader.h"
#include "descriptions/tab_framed/TabFramedStatusBits.h"

using namespace tab_framed;

namespace {

// These descriptions name row 55 of the UnifiedPOS table `CapEmptySensor`.
constexpr common::TOposFlavour kOpos{common::TEmptySensorName::CapEmptySensor};

TOlderModelDescription::TOlderModel model(const char16_t* name, TFiscalDeviceType type,
                                          std::span<const TStatusBitRow> bits)
{
    return {QString::fromUtf16(name), type, protocol_Type2, bits, kOpos};
}

QString text(QStringView view)
{
    return view.toString();
}

} // namespace

TTabFramedDescription::TTabFramedDescription(TOlderModel model, TTabFramedTable table)
    : TOlderModelDescription(std::move(model)), fTable(table)
{
}

std::vector<std::span<const TCommandRow>> TTabFramedDescription::commandTables() const
{
    return tab_framed::commandTables(fTable);
}

void TTabFramedDescription::add_DDCommands()
{
    if (!fCore())
        return;
    TOlderModelDescription::add_DDCommands();
    if (loadReport().ok && fTable != TTabFramedTable::KB32)
        add_DeviceVariables();
}

// Every write first, then every read, as the generators number them: a write takes
// the count of reads made so far as its variant, so the writes share the key
// 255/0/1 and are told apart by their names ("write_" + variable).
bool TTabFramedDescription::add_DeviceVariables()
{
    TFiscalDevice& core = *fCore();
    for (const TDeviceVariableRow& v : deviceVariables()) {
        const TVariableValue& w = v.write;
        if (w.written &&
            !core.add_Write_255(text(v.name), 0, QString(), w.type, text(w.low), text(w.upp), w.minLength, w.maxLength,
                                w.checks))
            return report_Load(
                TLoadResult::failed(QStringLiteral("device variables"), QStringLiteral("write_") + v.name.toString()));
    }
    for (const TDeviceVariableRow& v : deviceVariables()) {
        const TVariableValue& r = v.read;
        if (!core.add_Read_255_ErrCode(text(v.name), 0, r.type, text(r.low), text(r.upp), true))
            return report_Load(
                TLoadResult::failed(QStringLiteral("device variables"), QStringLiteral("read_") + v.name.toString()));
    }
    return true;
}

TBGR_KC46::TBGR_KC46()
    : TTabFramedDescription(model(u"KC-46 KL", FiscalPrinter, fiscalPrinterStatusBits()), TTabFramedTable::KC46)
{
}

TBGR_KD63_D::TBGR_KD63_D()
    : TTabFramedDescription(model(u"KD-63D KL", FiscalPrinter, fiscalPrinterStatusBits()), TTabFramedTable::KD_printers)
{
}

TBGR_KD64::TBGR_KD64()
    : TTabFramedDescription(model(u"KD-64 KL", FiscalPrinter, fiscalPrinterStatusBits()), TTabFramedTable::KD_printers)
{
}

TBGR_KB32::TBGR_KB32()
    : TTabFramedDescription(model(u"KB-32 KL", ElectronicCashRegister, cashRegisterStatusBits()), TTabFramedTable::KB32)
{
}
