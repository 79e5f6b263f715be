#include "tools/cash_register/kb32/TKB32Columns.h"

#include "tools/cash_register/TCrColumns.h"

namespace {

using T = TFieldType;
using V = TCsvValue;
using C = TCsvClean;
using W = TKB32Wire;

// The item records of command 107: read back as "R" answers them (fields 1..15), written
// as "P" takes them (the turnover's place sent empty, the unit code only when set).
// clang-format off
const TKB32Column kItems[] = {
//   name         caption            type        min max     size default grid csv value        clean      blank    answer write wire
    {"PLU",       u"ПЛУ",            T::Integer,  1, 100000, 0,   nullptr, 0,  0,  V::Integer,  C::Number, nullptr,  1,     1, W::Number},
    {"VAT",       u"Дан. група",     T::Integer,  1, 8,      0,   nullptr, 1,  2,  V::Integer,  C::Number, "1",      2,     2, W::Number},
    {"Name",      u"Име на артикул", T::String,   0, 0,      72,  nullptr, 2,  1,  V::Text,     C::Text,   nullptr, 14,    13, W::Text},
    {"Dept",      u"Деп.",           T::Integer,  0, 99,     0,   "0",     3,  3,  V::Integer,  C::Number, "1",      3,     3, W::Number},
    {"Stock",     u"Ст. група",      T::Integer,  1, 99,     0,   "1",     4,  4,  V::Integer,  C::Number, "1",      4,     4, W::Number},
    {"mUnit",     u"Код за мярка",   T::Integer,  1, 20,     0,   "1",     8,  14, V::Integer,  C::Number, "0",     15,    14, W::UnitCode},
    {"PriceType", u"Тип цена",       T::Integer,  0, 2,      0,   "0",     5,  5,  V::Integer,  C::Number, "0",      5,     5, W::Number},
    {"Price",     u"Цена",           T::Currency, 0, 0,      2,   "0",     6,  6,  V::Money,    C::Number, "0",      6,     6, W::Fixed},
    {"Turnover",  u"Оборот",         T::Currency, 0, 0,      2,   "0",     10, 7,  V::Money,    C::Number, "0",      7,     7, W::Empty},
    {"StockQty",  u"Налично к-во",   T::Currency, 0, 0,      3,   "0",     7,  9,  V::Quantity, C::Number, "0",      9,     8, W::Fixed},
    {"SoldQty",   u"Прод. к-во",     T::Currency, 0, 0,      3,   nullptr, 9,  8,  V::Quantity, C::Number, "0",      8,    -1, W::None},
    {"Barcode1",  u"Баркод 1",       T::String,   0, 0,      13,  nullptr, 11, 10, V::Text,     C::Text,   nullptr, 10,     9, W::Text},
    {"Barcode2",  u"Баркод 2",       T::String,   0, 0,      13,  nullptr, 12, 11, V::Text,     C::Text,   nullptr, 11,    10, W::Text},
    {"Barcode3",  u"Баркод 3",       T::String,   0, 0,      13,  nullptr, 13, 12, V::Text,     C::Text,   nullptr, 12,    11, W::Text},
    {"Barcode4",  u"Баркод 4",       T::String,   0, 0,      13,  nullptr, 14, 13, V::Text,     C::Text,   nullptr, 13,    12, W::Text},
};

// The client places of command 140: read as "F" and "N" answer them, written as "P" takes
// them after the number. The client file numbers its rows on import (TCsvRows::NumberedClients).
const TKB32Column kClients[] = {
//   name        caption       type       min max     size default grid csv value       clean      blank    answer write wire
    {"ID",       u"Номер",     T::Integer, 1, 100000, 0,   nullptr, 0, 0,  V::Integer, C::Number, nullptr, -1,     1, W::Number},
    {"EIK",      u"ЕИК",       T::String,  0, 0,      14,  nullptr, 1, 1,  V::Text,    C::Text,   nullptr,  2,     4, W::Text},
    {"Receiver", u"Получател", T::String,  0, 0,      36,  nullptr, 3, 3,  V::Text,    C::Text,   nullptr,  6,     5, W::Text},
    {"Client",   u"Клиент",    T::String,  0, 0,      36,  nullptr, 4, 4,  V::Text,    C::Text,   nullptr,  5,     2, W::Text},
    {"TaxNO",    u"ЗДДС",      T::String,  0, 0,      14,  nullptr, 5, 5,  V::Text,    C::Text,   nullptr,  4,     6, W::Text},
    {"Address1", u"Адрес 1",   T::String,  0, 0,      36,  nullptr, 6, 6,  V::Text,    C::Text,   nullptr,  7,     7, W::Text},
    {"Address2", u"Адрес 2",   T::String,  0, 0,      36,  nullptr, 7, 7,  V::Text,    C::Text,   nullptr,  8,     8, W::Text},
    {"EIK_Type", u"ЕИК вид",   T::Integer, 0, 3,      0,   nullptr, 2, 2,  V::Integer, C::Number, "0",      3,     3, W::Text, "0"},
};
// clang-format on

QString textOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

TFieldDef fieldOf(const TKB32Column& c)
{
    const QString name = QLatin1String(c.name);
    const QString caption = QString::fromUtf16(c.caption);
    switch (c.type) {
    case T::Integer:
        return intField(name, caption, c.min, c.max, textOf(c.defaultText));
    case T::Int64:
        return int64Field(name, caption, c.min, c.max);
    case T::Currency:
        return currencyField(name, caption, c.size, textOf(c.defaultText));
    case T::String:
        break;
    }
    return textField(name, caption, c.size, QStringLiteral("\t"));
}

} // namespace

namespace kb32columns {

std::span<const TKB32Column> items()
{
    return kItems;
}

std::span<const TKB32Column> clients()
{
    return kClients;
}

std::vector<TFieldDef> fields(std::span<const TKB32Column> columns)
{
    return crcolumns::fieldsOf(columns, fieldOf);
}

QStringList gridOrder(std::span<const TKB32Column> columns)
{
    QStringList names;
    for (const TKB32Column* c : crcolumns::ordered(columns, [](const TKB32Column& c) { return c.gridPosition; }))
        names << QLatin1String(c->name);
    return names;
}

std::span<const TCsvColumn> itemsCsv()
{
    static const std::vector<TCsvColumn> csv = crcolumns::csvOf(items());
    return csv;
}

std::span<const TCsvColumn> clientsCsv()
{
    static const std::vector<TCsvColumn> csv = crcolumns::csvOf(clients());
    return csv;
}

std::vector<const TKB32Column*> answerOrder(std::span<const TKB32Column> columns)
{
    return crcolumns::ordered(columns, [](const TKB32Column& c) { return c.answerField; });
}

std::vector<const TKB32Column*> writeOrder(std::span<const TKB32Column> columns)
{
    return crcolumns::ordered(columns, [](const TKB32Column& c) { return c.writePosition; });
}

} // namespace kb32columns
