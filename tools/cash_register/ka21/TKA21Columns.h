#pragma once
// The columns of the comma-framed tool's item and client tables, each described
// once: the grid's caption, type, range or length, default, its place in the CSV
// file and in the device's row. The grid model, the CSV layout and the device
// row's write and parse orders are all taken from these two tables.
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/TRecordTable.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// Where a read takes a column's value from.
enum class TKA21Source {
    None, // not read from the device (the item number is the one asked for)
    Row, // the device's row, at rowPosition (texts cut to their length, numbers checked)
    Info, // the item's information answer (command 107 "R"), at infoPosition
    InfoGroup, // the same, a group's letter ("А" is 1) turned into its number
};

struct TKA21Column {
    const char* name; // the field's name in code
    const char16_t* caption; // the grid's title, the CSV header, the refusals' field name
    TFieldType type;
    qint64 min, max; // the range of a number
    int size; // the length of a text; the decimals of a currency
    const char* defaultText; // a new row's value; nullptr: none
    const char* refused; // characters a text may not hold (the device row's separator)
    int csvPosition; // the column's place in the CSV file and in the grid
    TCsvValue csvValue;
    TCsvClean csvClean;
    const char* csvBlank; // taken for a blank CSV value; nullptr: none
    const char* csvWhenRefused; // taken for a CSV value the table refuses; nullptr: the line is refused
    int rowPosition; // the place in the device row as it is written; -1: not written
    TKA21Source source;
    int infoPosition; // the place in the information answer (TKA21Source::Info...)
};

namespace ka21columns {

std::span<const TKA21Column> items();
std::span<const TKA21Column> clients();

// The grid model's columns, in table order.
std::vector<TFieldDef> fields(std::span<const TKA21Column> columns);
// The CSV file's columns, in file order.
std::span<const TCsvColumn> csv(std::span<const TKA21Column> columns);
// The grid's columns: the file's order.
QStringList gridOrder(std::span<const TKA21Column> columns);
// The columns written to the device, in the row's order.
std::vector<const TKA21Column*> rowOrder(std::span<const TKA21Column> columns);

// A table row's fields in the device's write order: texts as they are, a currency
// with its decimals, an empty number as "0" when zeroForEmpty (else as it is); then
// the constant fields that close the row.
QStringList rowFields(const TRecordTable& table, int row, std::span<const TKA21Column> columns, bool zeroForEmpty,
                      const QStringList& tail = {});
// The captions in the device's write order, then one empty title per tail field.
QStringList rowTitles(std::span<const TKA21Column> columns, int tail = 0);

} // namespace ka21columns
