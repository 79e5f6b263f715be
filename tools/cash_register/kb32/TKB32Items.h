#pragma once
// The items page of the X-series tool below its grid: the item table `fdmt_Articles`
// and what the page does with the device through command 107 in its TAB form (read,
// write, delete one, a range, all or the selected rows, change a stock quantity), with
// the progress and stop of long work.
#include "tools/cash_register/TCrCsv.h"
#include "tools/common/TLongWork.h"
#include "tools/cash_register/TRecordTable.h"

#include <QString>

#include <vector>

class TKB32Device;
struct TKB32Column;
struct TTallionSett;

class TKB32Items {
public:
    TKB32Items(TKB32Device& device, TLongWork& work);

    TRecordTable& fdmt_Articles() { return table_; }
    TLongWork& work() { return work_; }
    // The default expressions of VAT, Stock, Dept, PriceType and mUnit from the settings.
    void set_Defaults(const TTallionSett& tallion);

    bool readItem(int id);
    void ReadItems_inRange(int fromPlu, int toPlu);
    // First and last programmed item; false (nothing found) when the device reports no first item.
    bool items_findFirstAndLast(qint64& first, qint64& last);
    // "Всички" for reading: the first to the last item, nothing when there is no first one.
    void readAll();
    bool SaveItem(int row);
    // The rows of a write all checked before the first is sent: false (alerted) for the
    // first row whose texts may not go out.
    bool rowsSound(const std::vector<int>& rows) const;
    void SaveAllInGrid();
    void SaveInRange(int fromID, int toID);
    void SaveSelected_inGrid(const std::vector<int>& rows);
    bool DeleteItem(int id);
    void DelAll();
    // Deletes the typed range, smallest to largest number, on the device and in the grid.
    void DelInRange(int fromID, int toID);
    void DelSelectedInGrid(const std::vector<int>& rows);
    // "+ - Количество...": adds q to the row's stock quantity on the device and, rounded
    // to two decimals, in the grid.
    bool changeQuantity(int row, double q);

    // The items file (CSV): the rows whose numbers lie in the range, every row, or the
    // selected rows; true when the file was written. Exceptions reported as "CreateCSV".
    using ExportChoice = TExportChoice;
    bool CreateCSV(const QString& path, ExportChoice choice, int from, int to, const std::vector<int>& selected);
    // Replaces the grid by the file's rows; exceptions reported as "importFromXml".
    void importFromCsv(const QString& path);

    // The request of a row's write ("P" ...); empty with `problem` set when a text would shift the fields.
    QString writeText(int row, QString& problem) const;

    static const QString kDeletedText; // "Артикулите са изтрити"

private:
    QString text(int row, const char* field) const { return table_.text(row, QLatin1String(field)); }
    int plu(int row) const { return table_.value(row, QStringLiteral("PLU")).toInt(); }
    void saved();

    TKB32Device& device_;
    TLongWork& work_;
    TRecordTable table_;
    // The columns an item's answer fills, in answer order, each with its place in the table.
    struct AnswerColumn {
        const TKB32Column* column;
        int field;
    };
    std::vector<AnswerColumn> answerColumns_;
};
