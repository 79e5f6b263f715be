#pragma once
#include "core/model/TDescriptionRows.h"

#include <span>
#include <vector>

namespace common {

// A stretch of a command table: `count` rows of `rows` from `first` on. A model
// whose table is another model's with differences lists the stretches of the two
// tables in its own order.
struct TTableStretch {
    const TCommandRow* rows;
    int first;
    int count;
};

inline std::span<const TCommandRow> rowsOf(const TTableStretch& s)
{
    return {s.rows + s.first, std::size_t(s.count)};
}

template <std::size_t N>
std::vector<std::span<const TCommandRow>> stretches(const TTableStretch (&list)[N])
{
    std::vector<std::span<const TCommandRow>> tables;
    tables.reserve(N);
    for (const TTableStretch& s : list)
        tables.push_back(rowsOf(s));
    return tables;
}

} // namespace common
