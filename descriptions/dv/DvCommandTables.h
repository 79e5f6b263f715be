#pragma once
#include "core/model/TDescriptionRows.h"
#include "descriptions/common/TableStretch.h"

#include <span>

namespace dv {

// The one table of the KC-51 05 and KC-43 DV models: 107 commands.
std::span<const TCommandRow> kc51Commands();
// Its rows, for the KC-41DV table, which shares stretches of them.
extern const TCommandRow kKC51Rows[];

// A piece of a table: a stretch of rows, or one family of commands.
struct TCommandTablePiece {
    common::TTableStretch rows{};
    const TCommandFamily* family = nullptr;
};

// The table of the KC-41DV model, 187 commands, in the pieces it is added in.
std::span<const TCommandTablePiece> kc41Commands();

} // namespace dv
