#include "descriptions/tab_framed/TabFramedModels.h"
#include "shell/ModelFamilies.h"

// clang-format off
static const TModelRow kTabFramedModelRows[] = {
    {dm_KC_46,     "KC_46_KL",  makeModel<TBGR_KC46>,   use_ByRow | use_Init},
    {dm_KD_63,     "KD_63_KL",  makeModel<TBGR_KD63_D>, use_ByRow | use_Init},
    {dm_KD_63D_KL, "KD_63D_KL", makeModel<TBGR_KD63_D>, use_ByRow | use_Init}, // a second object of the class
    {dm_KD_64_KL,  "KD_64_KL",  makeModel<TBGR_KD64>,   use_ByRow | use_Init},
    {dm_KB_32,     "KB32_KL",   makeModel<TBGR_KB32>,   use_ByRow | use_Init},
};
// clang-format on

std::span<const TModelRow> tabFramedModelRows()
{
    return kTabFramedModelRows;
}
