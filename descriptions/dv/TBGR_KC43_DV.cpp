#include "descriptions/dv/TBGR_KC43_DV.h"

#include "descriptions/dv/DvCommandTables.h"
#include "descriptions/dv/DvStatusBits.h"

TBGR_KC43_DV::TBGR_KC43_DV()
    : TOlderModelDescription({QStringLiteral("KC-43 DV"), ElectronicCashRegister, protocol_Type1, dv::kc43StatusBits()})
{
}

std::span<const TCommandRow> TBGR_KC43_DV::commandRows() const
{
    return dv::kc51Commands();
}
