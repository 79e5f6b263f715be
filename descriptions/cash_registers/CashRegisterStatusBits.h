#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>

namespace cash_registers {

// 48 rows each, bytes 0 to 5, bits 7 down to 0 in each byte.
std::span<const TStatusBitRow> groupAStatusBits();
std::span<const TStatusBitRow> noCustomerDisplayStatusBits();
std::span<const TStatusBitRow> straightQuotesStatusBits();
std::span<const TStatusBitRow> ka12StatusBits();

} // namespace cash_registers
