#pragma once
// What the two cash-register tools' column tables share: the columns that have a
// place in one order (the grid's, the file's, the device row's) taken in that order,
// and the CSV layout and the grid model built from a table. A table's row type has
// the CSV members name, caption, csvPosition, csvValue, csvClean, csvBlank and
// csvWhenRefused.
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/TRecordTable.h"

#include <algorithm>
#include <span>
#include <vector>

namespace crcolumns {

// The columns whose key is a place (not negative), by that place.
template <class Column, class Key>
std::vector<const Column*> ordered(std::span<const Column> columns, Key key)
{
    std::vector<const Column*> out;
    for (const Column& c : columns)
        if (key(c) >= 0)
            out.push_back(&c);
    std::stable_sort(out.begin(), out.end(), [&key](const Column* a, const Column* b) { return key(*a) < key(*b); });
    return out;
}

// The CSV file's columns, in file order.
template <class Column>
std::vector<TCsvColumn> csvOf(std::span<const Column> columns)
{
    std::vector<TCsvColumn> out;
    for (const Column* c : ordered(columns, [](const Column& c) { return c.csvPosition; }))
        out.push_back({c->name, c->caption, c->csvValue, c->csvClean, c->csvBlank, c->csvWhenRefused});
    return out;
}

// The grid model's fields, in table order, each made by `fieldOf`.
template <class Column, class FieldOf>
std::vector<TFieldDef> fieldsOf(std::span<const Column> columns, FieldOf fieldOf)
{
    std::vector<TFieldDef> out;
    for (const Column& c : columns)
        out.push_back(fieldOf(c));
    return out;
}

} // namespace crcolumns
