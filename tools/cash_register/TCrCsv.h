#pragma once
// The item and client CSV files of both cash-register tools. One line per row
// ending in CR LF, a header row of the column titles first, every value between
// double quotes and followed by ";" (a quote inside a value doubled, as RFC 4180
// does, so that names with ";" or quotes come back), written in code page 1251;
// on import a UTF-8 or UTF-16 byte-order mark selects that encoding.
//
// An import replaces the table's rows. A line whose value the table refuses is
// reported by its line number and left out; the lines before and after it are
// kept. Blank lines are skipped. The table's row limit ends the import with its
// message.
#include "tools/cash_register/TRecordTable.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class TLongWork;
class TToolMessages;

// Each tool hands its own columns (tools/cash_register/ka21/TKA21Columns.h,
// tools/cash_register/kb32/TKB32Columns.h). The X-series client file numbers its rows
// on import (1, 2, 3 ... in file order) and takes other programs' client lists.
enum class TCsvRows { AsFiled, NumberedClients };

enum class TCsvValue { Integer, Money, Quantity, Text }; // written as: decimal, "%.2f", "%.3f", as it is
enum class TCsvClean { Text, Number }; // text: quotes only; number: first comma to a point, first blank removed

struct TCsvColumn {
    const char* field;
    const char16_t* title;
    TCsvValue value;
    TCsvClean clean;
    const char* defaultText; // taken for a blank value; nullptr: none
    const char* whenRefused; // taken for a value the table refuses; nullptr: the line is refused
};

// Which rows an export takes: those whose number lies in a range, every row, or the
// rows selected in the grid.
enum class TExportChoice { Range, All, Selected };

struct TCsvImportResult {
    int imported = 0;
    QStringList errors; // "Ред N: ..." for each line left out
    QString stopped; // the limit's message when the table filled up
};

class TCrCsv {
public:
    static QString quoted(const QString& value);
    // The values of one line split at ";" outside double quotes, the quotes of a
    // quoted value removed and its doubled quotes made single.
    static QStringList splitLine(const QString& line);

    static QStringList exportLines(const TRecordTable& table, std::span<const TCsvColumn> columns,
                                   const std::vector<int>& rows);
    static void save(const QString& path, const QStringList& lines); // throws EInOutError
    static QStringList load(const QString& path); // throws EInOutError
    // The lines of a file's bytes, its text read as toolFileText reads it; CR LF, LF
    // and CR end a line.
    static QStringList linesOf(const QByteArray& bytes);
    static TCsvImportResult importLines(TRecordTable& table, std::span<const TCsvColumn> columns,
                                        const QStringList& lines, TLongWork& work, TCsvRows rows = TCsvRows::AsFiled);

    // X-series client lists of other programs, chosen by their header line.
    static bool isForeignClientHeader(const QString& header);

    // What the export buttons do once the rows and the file are chosen: a blank file
    // name is refused ("Грешно име на файл"), an empty choice of rows said, the file
    // written whole or not at all, "Успешен експорт към" and the file name shown.
    // True when the file was written.
    static bool exportFile(const TRecordTable& table, std::span<const TCsvColumn> columns, const std::vector<int>& rows,
                           const QString& path, TToolMessages& messages);
    // The rows of a choice: every row whatever its number, the selected ones, or those
    // whose `field` lies in from..to.
    static std::vector<int> exportRows(const TRecordTable& table, TExportChoice choice, const std::vector<int>& selected,
                                       const QString& field, qint64 from, qint64 to);
    // What the import buttons do once the file is chosen: "Файлът не съществува" for a
    // missing file, else the import and a report of the lines left out and of the limit.
    static TCsvImportResult importFile(TRecordTable& table, std::span<const TCsvColumn> columns, const QString& path,
                                       TToolMessages& messages, TLongWork& work, TCsvRows rows = TCsvRows::AsFiled);

private:
    static bool blankFileName(const QString& path);
};
