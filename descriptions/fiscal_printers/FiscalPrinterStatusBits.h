#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>

namespace fiscal_printers {

// 48 rows each, bytes 0 to 5, bits 7 down to 0 in each byte.
std::span<const TStatusBitRow> kc49_klStatusBits();
std::span<const TStatusBitRow> kc41_klStatusBits();
std::span<const TStatusBitRow> kc48_dvStatusBits();
std::span<const TStatusBitRow> kd61_klStatusBits();
std::span<const TStatusBitRow> kc43_klStatusBits();

} // namespace fiscal_printers
