#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>

namespace dv {

// 48 rows each, bytes 0 to 5, bits 7 down to 0 in each byte.
std::span<const TStatusBitRow> kc51StatusBits();
std::span<const TStatusBitRow> kc43StatusBits();
std::span<const TStatusBitRow> kc41StatusBits();

} // namespace dv
