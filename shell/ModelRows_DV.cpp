#include "descriptions/dv/TBGR_KC41_DV.h"
#include "descriptions/dv/TBGR_KC43_DV.h"
#include "descriptions/dv/TBGR_KC51_05.h"
#include "shell/ModelFamilies.h"

// clang-format off
static const TModelRow kDvModelRows[] = {
    {dm_DV_KC43_05, "KC43_DV", makeModel<TBGR_KC43_DV>, use_Init},
    {dm_DV_KC51_05, "KC51_05", makeModel<TBGR_KC51_05>, use_Init},
    {dm_KL_KC5253, "KC51_05", makeModel<TBGR_KC51_05>, use_ByRow | use_Init},
    {dm_UNKNOWN, "KC41_DV", makeModel<TBGR_KC41_DV>, use_None},
};
// clang-format on

std::span<const TModelRow> dvModelRows()
{
    return kDvModelRows;
}
