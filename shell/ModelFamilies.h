#pragma once
// The rows each family of model descriptions adds to the model table, one line a
// row, in the family's own file (ModelRows_<family>.cpp):
//
//   {dm_KC49, "KC_49", makeModel<TBGR_KC_49>, use_All},
//   {dm_KC43_KL, "KC43_KL", makeModel<TBGR_KC43_KL>, use_ByRow}, // a second code of one object
//   {dm_UNKNOWN, "KF_81", makeModel<TBGR_KF_81>, use_None},      // held, never bound
#include "shell/TModelTable.h"

#include <span>
#include <vector>

std::span<const TModelRow> currentModelRows();
std::span<const TModelRow> tabFramedModelRows();
std::span<const TModelRow> fiscalPrinterModelRows();
std::span<const TModelRow> cashRegisterModelRows();
std::span<const TModelRow> dvModelRows();

// Every family, in the order the main data module creates their objects.
std::vector<std::span<const TModelRow>> programModelFamilies();
