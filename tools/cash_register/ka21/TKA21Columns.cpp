#include "tools/cash_register/ka21/TKA21Columns.h"

#include "tools/cash_register/TCrColumns.h"

namespace {

using T = TFieldType;
using V = TCsvValue;
using C = TCsvClean;
using S = TKA21Source;

// The item table (table 0). Its device row is written as Name, VAT, Barcode,
// Price, TypePrice, Departament, Stock and a closing "0"; a row read back carries
// the table and the item number before it.
// clang-format off
const TKA21Column kItems[] = {
//   name           caption            type        min max              size default refused csv value        clean      blank when  row source        info
    {"PLU",         u"ПЛУ",            T::Int64,    1, 999999999999999, 0,  nullptr, nullptr, 0, V::Integer,  C::Number, nullptr, nullptr, -1, S::None,      -1},
    {"Name",        u"Име на артикул", T::String,   1, 0,               22, nullptr, ";",     1, V::Text,     C::Text,   nullptr, nullptr,  0, S::Row,       -1},
    {"VAT",         u"Дан. група",     T::Integer,  1, 8,               0,  "1",     nullptr, 2, V::Integer,  C::Number, "1",     "1",      1, S::InfoGroup,  1},
    {"Stock",       u"Ст. група",      T::Integer,  1, 9,               0,  "1",     nullptr, 3, V::Integer,  C::Number, "1",     nullptr,  6, S::Info,       2},
    {"Price",       u"Цена",           T::Currency, 1, 0,               2,  "0",     nullptr, 6, V::Money,    C::Number, "0",     nullptr,  3, S::Info,       3},
    {"Turnover",    u"Оборот",         T::Currency, 1, 0,               2,  "0",     nullptr, 7, V::Money,    C::Number, "0",     nullptr, -1, S::Info,       4},
    {"SoldQty",     u"Прод. к-во",     T::Currency, 1, 0,               3,  "0",     nullptr, 8, V::Quantity, C::Number, "0",     nullptr, -1, S::Info,       5},
    {"Departament", u"Департамент",    T::Integer,  0, 9,               0,  "0",     nullptr, 4, V::Integer,  C::Number, "0",     nullptr,  5, S::Row,       -1},
    {"TypePrice",   u"Тип цена",       T::Integer,  0, 2,               0,  "0",     nullptr, 5, V::Integer,  C::Number, "0",     nullptr,  4, S::Row,       -1},
    {"Barcode",     u"Баркод",         T::String,   1, 0,               15, nullptr, ";",     9, V::Text,     C::Text,   nullptr, nullptr,  2, S::Row,       -1},
};

// The client records of command 140: fields between TABs, in the row's order both ways.
const TKA21Column kClients[] = {
//   name        caption       type       min max size default refused csv value       clean      blank  when     row source  info
    {"EIK",      u"ЕИК",       T::String,  1, 0, 14, nullptr, "\t",  0, V::Text,    C::Text,   nullptr, nullptr, 0, S::Row, -1},
    {"Receiver", u"Получател", T::String,  1, 0, 36, nullptr, "\t",  2, V::Text,    C::Text,   nullptr, nullptr, 2, S::Row, -1},
    {"Client",   u"Клиент",    T::String,  1, 0, 36, nullptr, "\t",  3, V::Text,    C::Text,   nullptr, nullptr, 3, S::Row, -1},
    {"TaxNO",    u"ЗДДС",      T::String,  1, 0, 14, nullptr, "\t",  4, V::Text,    C::Text,   nullptr, nullptr, 4, S::Row, -1},
    {"Address1", u"Адрес 1",   T::String,  1, 0, 36, nullptr, "\t",  5, V::Text,    C::Text,   nullptr, nullptr, 5, S::Row, -1},
    {"Address2", u"Адрес 2",   T::String,  1, 0, 36, nullptr, "\t",  6, V::Text,    C::Text,   nullptr, nullptr, 6, S::Row, -1},
    {"EIK_Type", u"ЕИК вид",   T::Integer, 0, 3, 0,  nullptr, nullptr, 1, V::Integer, C::Number, "0",    "0",     1, S::Row, -1},
};
// clang-format on

QString textOf(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

TFieldDef fieldOf(const TKA21Column& c)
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
    return textField(name, caption, c.size, textOf(c.refused));
}

} // namespace

namespace ka21columns {

std::span<const TKA21Column> items()
{
    return kItems;
}

std::span<const TKA21Column> clients()
{
    return kClients;
}

std::vector<TFieldDef> fields(std::span<const TKA21Column> columns)
{
    return crcolumns::fieldsOf(columns, fieldOf);
}

std::span<const TCsvColumn> csv(std::span<const TKA21Column> columns)
{
    static const std::vector<TCsvColumn> itemsCsv = crcolumns::csvOf(items());
    static const std::vector<TCsvColumn> clientsCsv = crcolumns::csvOf(clients());
    if (columns.data() == std::data(kItems))
        return itemsCsv;
    if (columns.data() == std::data(kClients))
        return clientsCsv;
    return {};
}

QStringList gridOrder(std::span<const TKA21Column> columns)
{
    QStringList names;
    for (const TCsvColumn& c : csv(columns))
        names << QLatin1String(c.field);
    return names;
}

std::vector<const TKA21Column*> rowOrder(std::span<const TKA21Column> columns)
{
    return crcolumns::ordered(columns, [](const TKA21Column& c) { return c.rowPosition; });
}

QStringList rowFields(const TRecordTable& table, int row, std::span<const TKA21Column> columns, bool zeroForEmpty,
                      const QStringList& tail)
{
    QStringList fields;
    for (const TKA21Column* c : rowOrder(columns)) {
        const QString name = QLatin1String(c->name);
        const QString text = table.text(row, name);
        if (c->type == T::Currency)
            fields << QString::number(table.value(row, name).toDouble(), 'f', c->size);
        else if (c->type == T::String)
            fields << text;
        else
            fields << (text.isEmpty() && zeroForEmpty ? QStringLiteral("0") : text);
    }
    return fields + tail;
}

QStringList rowTitles(std::span<const TKA21Column> columns, int tail)
{
    QStringList titles;
    for (const TKA21Column* c : rowOrder(columns))
        titles << QString::fromUtf16(c->caption);
    for (int i = 0; i < tail; ++i)
        titles << QString();
    return titles;
}

} // namespace ka21columns
