/*
 * Moves the rows of a record table to and from semicolon-separated files in code page 1251. On
 * export the cells become text, are quoted and joined in the order of the given columns, and are
 * then saved. On import the file is split into lines, each line is split into values by position,
 * and a record is appended only when its values were accepted. Two known headers switch a client
 * import to other layouts, whose lines go through their own identifier checks. Refused lines are
 * collected in the result and do not stop the import; importFile shows them to the user.
 */
#include "tools/cash_register/TCrCsv.h"

#include "shell/Tdm.h"
#include "support/MiscExceptions.h"
#include "support/TCodePageLines.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/common/TLongWork.h"
#include "tools/common/TToolMessages.h"
#include "tools/common/TToolTextFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

using V = TCsvValue;
using C = TCsvClean;

const QString kLayout1 = QStringLiteral("VAT_No;Name;Address");
const QString kLayout2 = QStringLiteral("Номер;ЕИК1;Получател;Клиент;ЗДДС;Адрес 1");

QString exported(const TRecordTable& table, int row, const TCsvColumn& c)
{
    // An unknown field and a null value both give an empty text. The caller still writes the
    // quotes and the separator, so the later columns keep their places.
    const int field = table.fieldIndex(QLatin1String(c.field));
    if (field < 0)
        return {};
    const QVariant v = table.value(row, field);
    if (v.isNull())
        return {};
    switch (c.value) {
    // Amounts go out with fixed decimals and a point whatever the locale: 1.5 is written as 1.50
    // for money and 1.500 for a quantity.
    case V::Money:
        return QString::asprintf("%.2f", v.toDouble());
    case V::Quantity:
        return QString::asprintf("%.3f", v.toDouble());
    default:
        return table.text(row, field);
    }
}

QString cleaned(QString v, const TCsvColumn& c)
{
    if (c.clean == C::Number) {
        CommaToPoint(v);
        StripSpaces(v);
    }
    // Comes after the number cleaning, so a value of a single blank also takes the default.
    if (c.defaultText && v.trimmed().isEmpty())
        v = QLatin1String(c.defaultText);
    return v;
}

void take(const TRecordTable& table, TRecordTable::Record& r, const TCsvColumn& c, const QString& value)
{
    const QString field = QLatin1String(c.field);
    try {
        table.setText(r, field, cleaned(value, c));
    } catch (const TRecordError&) {
        // With no replacement text the error goes on to importLines, which reports the line and
        // leaves the row out. With one, the bad value is replaced and the row is kept.
        if (!c.whenRefused)
            throw;
        table.setText(r, field, QLatin1String(c.whenRefused));
    }
}

// An address longer than 36 characters continues in the second address line.
void splitAddress(const TRecordTable& table, TRecordTable::Record& r, const QString& address)
{
    // The length is tested without the outer blanks, so trailing blanks alone do not open a second
    // line. The cut itself is made in the text as it came: 40 characters become 36 and 4.
    if (address.trimmed().size() > 36) {
        table.setText(r, QStringLiteral("Address1"), address.left(36));
        table.setText(r, QStringLiteral("Address2"), address.mid(36));
    } else {
        table.setText(r, QStringLiteral("Address1"), address);
    }
}

bool isEik(const QString& v)
{
    return Tdm::check_Correct_EIK(v);
}

// A client of another program's list, before it becomes a row.
struct TForeignClient {
    QString eik, vat, receiver, client, address, kind;
};

// "VAT_No;Name;Address": a number (with "BG" before it for a VAT number), the name
// and the address; false when the line is skipped.
bool foreignLayout1(const QStringList& v, TForeignClient& c)
{
    const QString first = v.value(0).trimmed();
    if (first.size() < 2)
        return false;
    // "BG123456789" is kept whole as the VAT number, and 123456789 goes on as the number to check.
    if (first.startsWith(QLatin1String("BG"))) {
        c.vat = first;
        c.eik = first.mid(2);
    } else {
        c.eik = first;
    }
    if (isEik(c.eik))
        c.kind = QStringLiteral("0");
    else if (c.vat.isEmpty() && Tdm::check_Correct_EGN(c.eik))
        c.kind = QStringLiteral("1");
    else
        return false;
    c.client = v.value(1);
    c.address = v.value(2);
    return true;
}

// The VAT number of the second layout must agree with its number and look like one.
bool foreignVatRefused(const TForeignClient& c, const QString& z)
{
    // When the VAT number came from the ЕИК1 column, the ЗДДС column must repeat it exactly. When
    // it was taken from the ЗДДС column, the two are equal already and only the tests below count.
    if (z != c.vat)
        return true;
    for (const QString& bad : {QStringLiteral("BG"), QStringLiteral("0"), QStringLiteral("БГ")})
        if (c.vat == bad || z == bad)
            return true;
    return c.eik == QLatin1String("000000000");
}

// "Номер;ЕИК1;Получател;Клиент;ЗДДС;Адрес 1"; false when the line is skipped.
bool foreignLayout2(const QStringList& v, TForeignClient& c)
{
    c.eik = v.value(1).trimmed();
    if (c.eik.size() < 2)
        return false;
    if (c.eik.startsWith(QLatin1String("BG"))) {
        c.vat = c.eik;
        c.eik = c.eik.mid(2);
    }
    c.receiver = v.value(2).trimmed();
    c.client = v.value(3);
    const QString z = v.value(4);
    // The line needs a VAT number from one of the two columns: either ЕИК1 began with "BG" or this
    // value has at least two characters.
    if (z.size() < 2 && c.vat.isEmpty())
        return false;
    if (c.vat.isEmpty())
        c.vat = z;
    if (foreignVatRefused(c, z))
        return false;
    if (c.eik == c.vat)
        c.vat.clear();
    if (c.eik == QLatin1String("12121212121212121"))
        return false;
    // The length test must stay first, because the second part reads the character at index 1.
    if (c.vat.size() < 2 || (!c.vat.startsWith(u'B') && c.vat[1] != u'G'))
        return false;
    if (isEik(c.eik)) {
        c.kind = QStringLiteral("0");
    } else if (Tdm::check_Correct_EGN(c.eik)) {
        c.kind = QStringLiteral("1");
        // A person's row is stored without a VAT number, although the line needed one to get this
        // far.
        c.vat.clear();
    } else {
        return false;
    }
    c.address = v.value(5);
    return true;
}

// A line of another program's client list as a row; false when the line is skipped.
bool foreignClient(const TRecordTable& table, TRecordTable::Record& r, bool layout1, const QString& line)
{
    // These lists are split at every semicolon and quotes have no meaning in them, unlike in
    // splitLine. Values missing at the end read as empty through value().
    const QStringList v = line.split(u';');
    TForeignClient c;
    if (!(layout1 ? foreignLayout1(v, c) : foreignLayout2(v, c)))
        return false;
    table.setText(r, QStringLiteral("EIK"), c.eik);
    table.setText(r, QStringLiteral("EIK_Type"), c.kind);
    table.setText(r, QStringLiteral("Receiver"), c.receiver);
    table.setText(r, QStringLiteral("Client"), c.client);
    table.setText(r, QStringLiteral("TaxNO"), c.vat);
    splitAddress(table, r, c.address);
    return true;
}

} // namespace

QString TCrCsv::quoted(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

// Walks the line once, with a state for being inside quotes, where a semicolon is ordinary text.
// The line "a""b";"c;d"; gives the two values a"b and c;d. A quote opens a quoted value only at
// its start; later in an unquoted value it is kept as a character.
QStringList TCrCsv::splitLine(const QString& line)
{
    QStringList values;
    QString value;
    bool inQuotes = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes) {
            if (c != u'"') {
                value += c;
            } else if (i + 1 < line.size() && line[i + 1] == u'"') {
                value += c; // a doubled quote
                ++i;
            } else if (i + 1 >= line.size() || line[i + 1] == u';') {
                inQuotes = false; // the closing quote
            } else {
                value += c; // a lone quote inside (files written before quotes were doubled)
            }
        } else if (c == u';') {
            values << value;
            value.clear();
            wasQuoted = false;
        } else if (c == u'"' && value.isEmpty() && !wasQuoted) {
            inQuotes = wasQuoted = true;
        } else {
            value += c;
        }
    }
    // Exported lines end with a semicolon, which has already stored the last value, so nothing is
    // added here. `wasQuoted` keeps a final quoted empty value that has no semicolon after it.
    if (!value.isEmpty() || wasQuoted)
        values << value;
    return values;
}

QStringList TCrCsv::exportLines(const TRecordTable& table, std::span<const TCsvColumn> columns,
                                const std::vector<int>& rows)
{
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(rows.size()) + 1);
    QString header;
    // The titles are for the reader of the file: an import finds its columns by position and does
    // not compare these titles.
    for (const TCsvColumn& c : columns)
        header += quoted(QString::fromUtf16(c.title)) + u';';
    lines << header;
    for (int row : rows) {
        QString line;
        for (const TCsvColumn& c : columns)
            line += quoted(exported(table, row, c)) + u';';
        lines << line;
    }
    return lines;
}

void TCrCsv::save(const QString& path, const QStringList& lines)
{
    TCodePageLines::save(path, lines, 1251);
}

QStringList TCrCsv::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString()));
    return linesOf(file.readAll());
}

QStringList TCrCsv::linesOf(const QByteArray& bytes)
{
    return TCodePageLines::splitLines(toolFileText(bytes));
}

// The whole line must match, including case and blanks; otherwise the file is read in the table's
// own layout.
bool TCrCsv::isForeignClientHeader(const QString& header)
{
    return header == kLayout1 || header == kLayout2;
}

TCsvImportResult TCrCsv::importLines(TRecordTable& table, std::span<const TCsvColumn> columns, const QStringList& lines,
                                     TLongWork& work, TCsvRows rows)
{
    const bool xClients = rows == TCsvRows::NumberedClients;
    TCsvImportResult result;
    // Comes before the test for an empty file, so importing one leaves the table empty.
    table.clear();
    if (lines.isEmpty())
        return result;
    TLongWork::Run run(work, int(lines.size())); // the gauge counts the file's lines, the header first
    if (run)
        run.setDone(1);
    const bool layout1 = xClients && lines[0] == kLayout1;
    const bool layout2 = xClients && lines[0] == kLayout2;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // A stop by the user keeps the rows already appended and leaves no note in the result.
        if (run && run.next())
            break;
        if (run)
            run.step();
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        // Tested after the blank-line check, so empty lines at the end of a file that just fills
        // the table do not report the limit.
        if (table.isFull()) {
            result.stopped = table.limitMessage();
            break;
        }
        try {
            TRecordTable::Record r = table.newRecord();
            if (layout1 || layout2) {
                if (!foreignClient(table, r, layout1, line))
                    continue;
            } else {
                const QStringList values = splitLine(line);
                int v = 0;
                for (const TCsvColumn& c : columns) {
                    // The position moves on before the ID column is skipped, so the next column
                    // still gets its own value. A line that is too short gives empty values for
                    // the rest.
                    const QString value = values.value(v++);
                    if (xClients && QLatin1String(c.field) == QLatin1String("ID"))
                        continue; // numbered below
                    take(table, r, c, value);
                }
            }
            // Numbers follow the rows kept, not the file's lines: if the second of three clients
            // is refused, the third gets ID 2.
            if (xClients)
                table.setText(r, QStringLiteral("ID"), QString::number(table.rowCount() + 1));
            // Reached only when the fields were accepted, so a refused line leaves no half-filled
            // row behind.
            table.append(r);
            ++result.imported;
        } catch (const TRecordError& e) {
            result.errors << QStringLiteral("Ред %1: %2").arg(i + 1).arg(e.text());
        }
    }
    return result;
}

bool TCrCsv::blankFileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // Looks at the part before the first point, so ".csv" is blank and "a.b.csv" is not. Without a
    // point indexOf gives -1, for which left returns the whole name.
    return name.left(name.indexOf(u'.')).trimmed().isEmpty();
}

// The field and its bounds matter only for a range; the rows come back as table indexes, which
// exportLines takes as they are.
std::vector<int> TCrCsv::exportRows(const TRecordTable& table, TExportChoice choice, const std::vector<int>& selected,
                                    const QString& field, qint64 from, qint64 to)
{
    switch (choice) {
    case TExportChoice::All: {
        std::vector<int> rows(std::size_t(table.rowCount()));
        for (int row = 0; row < table.rowCount(); ++row)
            rows[std::size_t(row)] = row;
        return rows;
    }
    case TExportChoice::Selected:
        return selected;
    case TExportChoice::Range:
        break;
    }
    return table.rowsInRange(field, from, to);
}

bool TCrCsv::exportFile(const TRecordTable& table, std::span<const TCsvColumn> columns, const std::vector<int>& rows,
                        const QString& path, TToolMessages& messages)
{
    // Both refusals come before the save, so an existing file at that path is not overwritten when
    // there is nothing to write.
    if (blankFileName(path)) {
        messages.information(QStringLiteral("Грешно име на файл"), crcaption::tallion);
        return false;
    }
    if (rows.empty()) {
        messages.information(QStringLiteral("Няма редове за експорт: файлът не е записан."), crcaption::tallion);
        return false;
    }
    save(path, exportLines(table, columns, rows));
    // An error while saving leaves the method as an exception, so the success message appears only
    // after save has returned.
    messages.information(QStringLiteral("Успешен експорт към\r\n") + path, crcaption::tallion);
    return true;
}

TCsvImportResult TCrCsv::importFile(TRecordTable& table, std::span<const TCsvColumn> columns, const QString& path,
                                    TToolMessages& messages, TLongWork& work, TCsvRows rows)
{
    if (!QFileInfo::exists(path)) {
        messages.information(QStringLiteral("Файлът не съществува"), crcaption::tallion);
        return {};
    }
    // The file is loaded before importLines starts and clears the table. A missing or unreadable
    // file therefore leaves the present rows as they were; the unreadable one raises EInOutError.
    TCsvImportResult result = importLines(table, columns, load(path), work, rows);
    QStringList report;
    if (!result.errors.isEmpty()) {
        report << QStringLiteral("Редове, които не бяха внесени:");
        // The message lists at most 20 lines to keep the box readable: with 25 errors it shows 20
        // and then "... и още 5". The returned result still holds the full list.
        report << result.errors.mid(0, 20);
        if (result.errors.size() > 20)
            report << QStringLiteral("... и още %1").arg(result.errors.size() - 20);
    }
    if (!result.stopped.isEmpty())
        report << result.stopped;
    if (!report.isEmpty())
        messages.alert(report.join(QStringLiteral("\r\n")));
    return result;
}
