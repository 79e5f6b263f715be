#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>
#include <vector>

namespace fiscal_printers {

enum class TFiscalPrinterTable { KC41_KL, KC43_KL, KD61_KL, KC49_KL, KC48_DV };

// The command tables of a model, loaded one after the other: the whole table for
// KC-41 KL and KC-48 DV, stretches of the reference and of the model's own rows for
// the others.
std::vector<std::span<const TCommandRow>> commandTables(TFiscalPrinterTable table);

// A stretch of rows: `count` rows of `rows` from `first` on.
struct TTableStretch {
    const TCommandRow* rows;
    int first;
    int count;
};

template <std::size_t N>
std::vector<std::span<const TCommandRow>> stretches(const TTableStretch (&list)[N])
{
    std::vector<std::span<const TCommandRow>> tables;
    tables.reserve(N);
    for (const TTableStretch& s : list)
        tables.emplace_back(s.rows + s.first, std::size_t(s.count));
    return tables;
}

} // namespace fiscal_printers
