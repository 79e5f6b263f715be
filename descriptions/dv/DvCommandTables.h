#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>

namespace dv {

// The one table of the KC-51 05 and KC-43 DV models: 107 commands.
std::span<const TCommandRow> kc51Commands();

// A stretch of a table: plain rows, or one family of commands.
struct TCommandTablePiece {
    std::span<const TCommandRow> rows{};
    const TCommandFamily* family = nullptr;
};

// The table of the KC-41DV model, 187 commands, in the pieces it is added in.
std::span<const TCommandTablePiece> kc41Commands();

} // namespace dv
