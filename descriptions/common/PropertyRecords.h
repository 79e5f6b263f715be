#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>

namespace common {

// The property records every model description gives its core: 132 named, coded
// slots with empty values, the same rows in the same order in every family.
// Codes and names repeat on purpose (two "000021003", two `sdn_Sum_InOut`, two
// `nre_Service_EIK`): each row is a record of its own.
std::span<const TPCRRow> pcrRows();

} // namespace common
