#include "descriptions/dv/TBGR_KC41_DV.h"

#include "core/model/TDescriptionLoader.h"
#include "descriptions/dv/DvCommandTables.h"
#include "descriptions/dv/DvStatusBits.h"

TBGR_KC41_DV::TBGR_KC41_DV()
    : TOlderModelDescription({QStringLiteral("KC-41DV"), ElectronicCashRegister, protocol_Type1, dv::kc41StatusBits()})
{
}

void TBGR_KC41_DV::add_DDCommands()
{
    if (!fCore())
        return;
    clear_DDCommands();
    TDescriptionLoader loader(*fCore());
    for (const dv::TCommandTablePiece& piece : dv::kc41Commands()) {
        const TLoadResult r = piece.family ? loader.load_Family(*piece.family) : loader.load_Commands(common::rowsOf(piece.rows));
        if (!report_Load(r))
            return;
    }
}
