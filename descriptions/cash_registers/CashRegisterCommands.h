#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>

namespace cash_registers {

// The 142 rows every comma-framed cash register adds, row n at index n - 1.
std::span<const TCommandRow> commandRows();

} // namespace cash_registers
