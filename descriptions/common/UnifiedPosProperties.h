#pragma once
#include "core/model/TDescriptionRows.h"

#include <cstdint>
#include <span>

namespace common {

// The name of the receipt-station empty sensor capability (row 55): most
// descriptions use the UnifiedPOS spelling, the TAB-framed and the comma-framed
// fiscal-printer descriptions the short one.
enum class TEmptySensorName : std::uint8_t { CapRecEmptySensor, CapEmptySensor };
// How the value text of `CapXReport` (row 78) is spelt. Both read as False: the
// core files the row as a Boolean either way.
enum class TXReportFalse : std::uint8_t { lowerCase, capitalised };

// The two spellings in which the families' copies of the UnifiedPOS table differ.
struct TOposFlavour {
    TEmptySensorName emptySensor = TEmptySensorName::CapRecEmptySensor;
    TXReportFalse xReport = TXReportFalse::lowerCase;
};

// The UnifiedPOS fiscal-printer properties every model description declares:
// 122 rows, dCode 1, the Boolean run first (78 rows), then the integer run (32
// rows of "0", `PhysicalDeviceName` included) and the text run (12 empty rows).
std::span<const TOPOSRow> oposRows(TOposFlavour flavour = {});

} // namespace common
