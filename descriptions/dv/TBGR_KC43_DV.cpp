#include "descriptions/dv/TBGR_KC43_DV.h"

#include "descriptions/dv/DvCommandTables.h"
#include "descriptions/dv/DvStatusBits.h"

TBGR_KC43_DV::TBGR_KC43_DV() : TDvDescription(QStringLiteral("KC-43 DV"), dv::kc43StatusBits())
{
}

std::span<const TCommandRow> TBGR_KC43_DV::commandRows() const
{
    return dv::kc51Commands();
}
