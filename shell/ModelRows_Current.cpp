#include "descriptions/current/CurrentModels.h"
#include "shell/ModelFamilies.h"

// clang-format off
static const TModelRow kCurrentModelRows[] = {
    {dm_KA13, "KA_13", makeModel<TBGR_KA_13>, use_All},
    {dm_KA21, "KA_21", makeModel<TBGR_KA_21>, use_All},
    {dm_KB31, "KB_31", makeModel<TBGR_KB_31>, use_All},
    {dm_KA11, "KA_11", makeModel<TBGR_KA_11>, use_All},
    {dm_KC49, "KC_49", makeModel<TBGR_KC_49>, use_All},
    {dm_KC44, "KC_44", makeModel<TBGR_KC_44>, use_All},
    {dm_KC47, "KC_47", makeModel<TBGR_KC_47>, use_All},
    {dm_KE71F, "KE_71F", makeModel<TBGR_KE_71F>, use_All},
    {dm_KE72F, "KE_72F", makeModel<TBGR_KE_72F>, use_All},
    {dm_KD61, "KD_61", makeModel<TBGR_KD_61>, use_All},
    {dm_KD63X, "KD_63X", makeModel<TBGR_KD_63X>, use_All},
    {dm_KC45X, "KC_45X", makeModel<TBGR_KC_45X>, use_All},
    {dm_KA14, "KA_14", makeModel<TBGR_KA_14>, use_All},
    {dm_KA12, "KA_12", makeModel<TBGR_KA_12>, use_All},
    {dm_KA13X, "KA_13X", makeModel<TBGR_KA_13X>, use_All},
    {dm_KB32X, "KB_32X", makeModel<TBGR_KB_32X>, use_All},
    {dm_KD62X, "KD_62X", makeModel<TBGR_KD_62X>, use_All},
    {dm_KB31X, "KB_31X", makeModel<TBGR_KB_31X>, use_All},
    {dm_KA11B, "KA_11B", makeModel<TBGR_KA_11B>, use_All},
    {dm_KC45, "KC_45", makeModel<TBGR_KC_45>, use_All},
    {dm_KA11C, "KA_11C", makeModel<TBGR_KA_11C>, use_All},
    {dm_KC45XE, "KC_45XE", makeModel<TBGR_KC_45XE>, use_All},
    {dm_KC45XR, "KC_45XR", makeModel<TBGR_KC_45XR>, use_All},
    {dm_KA21X, "KA_21X", makeModel<TBGR_KA_21X>, use_All},
    {dm_KL_KA19, "KA19_KL_", makeModel<TBGR_KA19_KL>, use_ByRow | use_Init},
    {dm_KL_KA19_S, "KA19_SKL_", makeModel<TBGR_KA19_SKL>, use_ByRow | use_Init},
    {dm_UNKNOWN, "KC_43", makeModel<TBGR_KC_43>, use_None},
    {dm_UNKNOWN, "KF_81", makeModel<TBGR_KF_81>, use_None},
};
// clang-format on

std::span<const TModelRow> currentModelRows()
{
    return kCurrentModelRows;
}
