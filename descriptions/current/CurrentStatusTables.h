#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>

namespace current {

// The in-use marks and the error flags (ccProduction, ccDevelopmentAndTest,
// ccService, ccEndUser) of status bytes 0..5 that the series-A and the series-B
// descriptions write themselves; series C takes both from the series library.
// One row per bit, bit 7 down to 0 in each byte. The rows carry no texts: those
// come from the series library too. A `kept` flag is not written.
std::span<const TStatusBitRow> seriesAStatusBits();
std::span<const TStatusBitRow> seriesBStatusBits();

} // namespace current
