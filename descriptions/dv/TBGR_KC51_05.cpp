#include "descriptions/dv/TBGR_KC51_05.h"

#include "descriptions/dv/DvCommandTables.h"
#include "descriptions/dv/DvStatusBits.h"

TBGR_KC51_05::TBGR_KC51_05()
    : TOlderModelDescription({QStringLiteral("KC-51 05"), ElectronicCashRegister, protocol_Type1, dv::kc51StatusBits()})
{
}

std::span<const TCommandRow> TBGR_KC51_05::commandRows() const
{
    return dv::kc51Commands();
}
