#pragma once
#include "core/model/TDescriptionRows.h"
#include "descriptions/common/TableStretch.h"

#include <span>
#include <vector>

namespace fiscal_printers {

enum class TFiscalPrinterTable { KC41_KL, KC43_KL, KD61_KL, KC49_KL, KC48_DV };

// The command tables of a model, loaded one after the other: the whole table for
// KC-41 KL and KC-48 DV, stretches of the reference and of the model's own rows for
// the others.
std::vector<std::span<const TCommandRow>> commandTables(TFiscalPrinterTable table);

using common::stretches;
using common::TTableStretch;

} // namespace fiscal_printers
