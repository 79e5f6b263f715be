#pragma once
// Inside the library: the builders the dispatchers run, one per group and series.
#include "core/model/TDescriptionLoader.h"
#include "core/model/TDescriptionRows.h"
#include "descriptions/series/TSeria.h"

#include <span>

class TFiscalDevice;

// A builder appends its group's commands for one series. It stops at the first
// building operation that answers False, and at an exception, keeping what it
// added; the result names the row where it stopped.
using TStdBuilder = TLoadResult (*)(TFiscalDevice& core);

// Loads a series table through the description loader, the rule above included.
TLoadResult build_FromRows(TFiscalDevice& core, std::span<const TCommandRow> rows);
