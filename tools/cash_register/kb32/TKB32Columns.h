#pragma once
// The columns of the X-series tool's item and client tables, each described once: the
// grid's field (caption, type, range or length, default), its place in the grid and in
// the CSV file, the answer field it is read from and its place in the device's write.
// The grid model, the grid's order, the CSV layouts and the device row's
// write and parse orders are all taken from these two tables.
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/TRecordTable.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// How a column travels in the device's write.
enum class TKB32Wire {
    None, // not written
    Number, // the whole number
    Fixed, // the amount with the column's decimals
    Text, // the text as it is (checked before it goes)
    Empty, // its place is sent empty
    UnitCode, // the grid's unit code less one, last and only when one is set
};

struct TKB32Column {
    const char* name;
    const char16_t* caption;
    TFieldType type;
    qint64 min, max; // the range of a number
    int size; // the length of a text; the decimals of a currency
    const char* defaultText; // a new row's value; nullptr: none
    int gridPosition;
    int csvPosition; // -1: not in the tool's own file layout
    TCsvValue csvValue;
    TCsvClean csvClean;
    const char* csvBlank; // taken for a blank CSV value; nullptr: none
    int answerField; // the field of the device's answer it is read from; -1: none
    int writePosition; // its place in the write after the command letter; -1: not written
    TKB32Wire wire;
    const char* csvWhenRefused = nullptr; // taken for a CSV value the table refuses; nullptr: the line is refused
};

namespace kb32columns {

std::span<const TKB32Column> items();
std::span<const TKB32Column> clients();

// The grid model's columns, in table order (texts refuse the TAB that separates the fields).
std::vector<TFieldDef> fields(std::span<const TKB32Column> columns);
// The grid's columns, by their place in the grid.
QStringList gridOrder(std::span<const TKB32Column> columns);
// The CSV file's columns of the items, in file order.
std::span<const TCsvColumn> itemsCsv();
// The clients file: its number first (numbered in file order on import).
std::span<const TCsvColumn> clientsCsv();
// The columns read from the device's answer, in its field order.
std::vector<const TKB32Column*> answerOrder(std::span<const TKB32Column> columns);
// The columns written to the device, in the write's order.
std::vector<const TKB32Column*> writeOrder(std::span<const TKB32Column> columns);

} // namespace kb32columns
