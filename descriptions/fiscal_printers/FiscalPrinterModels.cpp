#include "descriptions/fiscal_printers/FiscalPrinterModels.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "descriptions/fiscal_printers/FiscalPrinterStatusBits.h"

using namespace fiscal_printers;

namespace {

// These descriptions name row 55 of the UnifiedPOS table `CapEmptySensor`.
constexpr common::TOposFlavour kOpos{common::TEmptySensorName::CapEmptySensor};

TOlderModelDescription::TOlderModel model(const char16_t* name, TFiscalDeviceType type,
                                          std::span<const TStatusBitRow> bits)
{
    return {QString::fromUtf16(name), type, protocol_Type1, bits, kOpos};
}

} // namespace

TFiscalPrinterDescription::TFiscalPrinterDescription(TOlderModel model, TFiscalPrinterTable table)
    : TOlderModelDescription(std::move(model)), fTable(table)
{
}

std::vector<std::span<const TCommandRow>> TFiscalPrinterDescription::commandTables() const
{
    return fiscal_printers::commandTables(fTable);
}

TBGR_KD61_KL::TBGR_KD61_KL()
    : TFiscalPrinterDescription(model(u"KD-61 KL", FiscalPrinter, kd61_klStatusBits()), TFiscalPrinterTable::KD61_KL)
{
}

TBGR_KC49_KL::TBGR_KC49_KL()
    : TFiscalPrinterDescription(model(u"KC-49 KL", ElectronicCashRegister, kc49_klStatusBits()),
                                TFiscalPrinterTable::KC49_KL)
{
}

TBGR_KC41_KL::TBGR_KC41_KL()
    : TFiscalPrinterDescription(model(u"KC-41 KL", ElectronicCashRegister, kc41_klStatusBits()),
                                TFiscalPrinterTable::KC41_KL)
{
}

TBGR_KC43_KL::TBGR_KC43_KL()
    : TFiscalPrinterDescription(model(u"KC-43 KL", FiscalPrinter, kc43_klStatusBits()), TFiscalPrinterTable::KC43_KL)
{
}

TBGR_KC48_DV::TBGR_KC48_DV()
    : TFiscalPrinterDescription(model(u"KC-48 DV", FiscalPrinter, kc48_dvStatusBits()), TFiscalPrinterTable::KC48_DV)
{
}

void TBGR_KC48_DV::set_sByteErrors(int byteIndex)
{
    TFiscalDevice* core = fCore();
    if (!core || byteIndex < 0 || byteIndex > 5)
        return;
    // Bits 7 to 0 of each byte; byte 4 has bit 2 out of use.
    static constexpr unsigned char kInUse[6] = {0x7F, 0x7F, 0x7F, 0x7F, 0x3B, 0x3F};
    TLowLevel& low = core->dd().LowLevel();
    for (int bit = 7; bit >= 0; --bit)
        low.set_sBytesBitInUse(byteIndex, bit, (kInUse[byteIndex] >> bit) & 1);
}
