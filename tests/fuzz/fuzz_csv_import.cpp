// Reads arbitrary bytes as the item and client CSV files of the cash-register tools
// (the four layouts, and the X-series client list with each foreign program's header
// line in place of its first line), imports them into a table of the layout's
// columns, exports what was taken and imports that again. The table never holds more
// rows than its limit, every row exported comes back, and the second export is the
// first one as read back from its file.
#include "support/TSingleByteCodePage.h"
#include "tools/cash_register/TCrCsv.h"
#include "tools/common/TLongWork.h"
#include "tools/cash_register/TRecordTable.h"
#include "tools/cash_register/ka21/TKA21Columns.h"
#include "tools/cash_register/kb32/TKB32Columns.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int kRowLimit = 40; // small, so that inputs of a few lines reach it


// The file's columns, typed as the tools' tables type them.
std::vector<TFieldDef> fieldsOf(std::span<const TCsvColumn> layout)
{
    std::vector<TFieldDef> fields;
    for (const TCsvColumn& c : layout) {
        const QString name = QLatin1String(c.field);
        const QString title = QString::fromUtf16(c.title);
        switch (c.value) {
        case TCsvValue::Integer:
            fields.push_back(intField(name, title, 0, 99999));
            break;
        case TCsvValue::Money:
            fields.push_back(currencyField(name, title, 2));
            break;
        case TCsvValue::Quantity:
            fields.push_back(currencyField(name, title, 3));
            break;
        case TCsvValue::Text:
            fields.push_back(textField(name, title, 36, QStringLiteral("\t")));
            break;
        }
    }
    return fields;
}

QByteArray fileOf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += TSingleByteCodePage::find(1251)->encode(line) + "\r\n";
    return bytes;
}

void check(std::span<const TCsvColumn> layout, const QStringList& lines, TCsvRows kind = TCsvRows::AsFiled)
{
    TLongWork work;
    TRecordTable table(fieldsOf(layout), kRowLimit);
    const TCsvImportResult first = TCrCsv::importLines(table, layout, lines, work, kind);
    if (table.rowCount() > kRowLimit || first.imported != table.rowCount())
        __builtin_trap();

    std::vector<int> rows(std::size_t(table.rowCount()));
    for (int row = 0; row < table.rowCount(); ++row)
        rows[std::size_t(row)] = row;
    const QStringList readBack = TCrCsv::linesOf(fileOf(TCrCsv::exportLines(table, layout, rows)));

    TRecordTable again(fieldsOf(layout), kRowLimit);
    const TCsvImportResult second = TCrCsv::importLines(again, layout, readBack, work, kind);
    if (!second.errors.isEmpty() || !second.stopped.isEmpty() || second.imported != table.rowCount())
        __builtin_trap(); // a row the tool wrote itself was refused
    if (TCrCsv::exportLines(again, layout, rows) != readBack)
        __builtin_trap(); // a value changed on its way through the file
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const QStringList lines = TCrCsv::linesOf(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (std::span<const TCsvColumn> columns : {ka21columns::csv(ka21columns::items()), ka21columns::csv(ka21columns::clients())})
        check(columns, lines);
    check(kb32columns::itemsCsv(), lines);
    check(kb32columns::clientsCsv(), lines, TCsvRows::NumberedClients);
    for (const char16_t* header : {u"VAT_No;Name;Address", u"Номер;ЕИК1;Получател;Клиент;ЗДДС;Адрес 1"}) {
        QStringList foreign = lines.isEmpty() ? QStringList{QString()} : lines;
        foreign[0] = QString::fromUtf16(header);
        if (!TCrCsv::isForeignClientHeader(foreign[0]))
            __builtin_trap();
        check(kb32columns::clientsCsv(), foreign, TCsvRows::NumberedClients);
    }
    return 0;
}
