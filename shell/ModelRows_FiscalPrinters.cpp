#include "descriptions/fiscal_printers/FiscalPrinterModels.h"
#include "shell/ModelFamilies.h"

// clang-format off
static const TModelRow kFiscalPrinterModelRows[] = {
    {dm_KL_KD61,  "KD61_KL", makeModel<TBGR_KD61_KL>, use_ByRow | use_Init},
    {dm_KL_KC49,  "KC49_KL", makeModel<TBGR_KC49_KL>, use_ByRow | use_Init},
    {dm_KL_KC41,  "KC41_KL", makeModel<TBGR_KC41_KL>, use_ByRow | use_Init},
    {dm_UNKNOWN,  "KC48_DV", makeModel<TBGR_KC48_DV>, use_None}, // held, bound for no code
    {dm_KL_KC43,  "KC43_KL", makeModel<TBGR_KC43_KL>, use_ByRow | use_Init},
    {dm_KL_KC43D, "KC43_KL", makeModel<TBGR_KC43_KL>, use_ByRow}, // the second code of one object
};
// clang-format on

std::span<const TModelRow> fiscalPrinterModelRows()
{
    return kFiscalPrinterModelRows;
}
