#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>

namespace tab_framed {

// 64 rows each, bytes 0 to 7, bits 7 down to 0 in each byte.
std::span<const TStatusBitRow> fiscalPrinterStatusBits();
std::span<const TStatusBitRow> cashRegisterStatusBits();

} // namespace tab_framed
