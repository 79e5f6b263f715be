#include "descriptions/cash_registers/CashRegisterModels.h"
#include "shell/ModelFamilies.h"

// clang-format off
static const TModelRow kCashRegisterModelRows[] = {
    {dm_KL_KA21,  "KA21_KL",   makeModel<TBGR_KA21_KL>,   use_ByRow | use_Init},
    {dm_KL_KA16,  "KA16_KL",   makeModel<TBGR_KA16_KL>,   use_ByRow | use_Init},
    {dm_KL_KA14,  "KA14_KL",   makeModel<TBGR_KA14_KL>,   use_ByRow | use_Init},
    {dm_KL_KA13,  "KA13_KL",   makeModel<TBGR_KA13_KL>,   use_ByRow | use_Init},
    {dm_KL_KA11,  "KA11_KL",   makeModel<TBGR_KA11_KL>,   use_ByRow | use_Init},
    {dm_KL_KA11B, "KA11_B_KL", makeModel<TBGR_KA11_B_KL>, use_ByRow | use_Init},
    {dm_KL_KA12,  "KA12_KL",   makeModel<TBGR_KA12_KL>,   use_ByRow | use_Init},
    {dm_TKL_KA14, "KA14_TKL",  makeModel<TBGR_KA14_TKL>,  use_ByRow | use_Init},
    {dm_TKL_KB31, "KB31_TKL",  makeModel<TBGR_KB31_TKL>,  use_ByRow | use_Init},
    {dm_TKL_KA13, "KA13_TKL",  makeModel<TBGR_KA13_TKL>,  use_ByRow | use_Init},
    {dm_TKL_KA12, "KA12_TKL",  makeModel<TBGR_KA12_TKL>,  use_ByRow | use_Init},
    {dm_TKL_KA21, "KA21_TKL",  makeModel<TBGR_KA21_TKL>,  use_ByRow},
};
// clang-format on

std::span<const TModelRow> cashRegisterModelRows()
{
    return kCashRegisterModelRows;
}
