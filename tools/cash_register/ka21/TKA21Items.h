#pragma once
// The items page of the comma-framed cash-register tool below its form: the item
// table (table 0 of the device, up to 2500 rows) read, written and deleted one by
// one, over a range of item numbers, all of them or the selected grid rows.
// Long runs report progress and honour the stop button between two exchanges.
#include "tools/cash_register/TCrCsv.h"
#include "tools/cash_register/TRecordTable.h"

#include <QString>

#include <vector>

struct TKA21Column;
struct TKA21Context;
struct TTallionSett;
class TCommandsItem;

class TKA21Items {
public:
    static constexpr int kRowLimit = 2500;
    static constexpr qint64 kMaxPlu = 999999999999999;
    // The actions of the page's menu (PopActionItems).
    enum Action { Read = 1, Write = 2, Delete = 4 };

    explicit TKA21Items(TKA21Context& context);
    // The columns of the table, in table order.
    static std::vector<TFieldDef> fields();

    TRecordTable& table() { return table_; }
    // The default item values of the settings become the defaults of a new row
    // (a value outside its column's range keeps the column's own default).
    void setDefaults(const TTallionSett& settings);

    // The menu's three entries, as the page's buttons run them; each reports its
    // own exceptions under the handler's name.
    void mniAllItems(Action action); // "Range1Click"
    void mniRangeItems(Action action, qint64 from, qint64 to); // "mniRangeItemsClick"
    void mniSelectedItems(Action action, const std::vector<int>& rows); // "mniSelectedItemsClick"

    bool readItem(qint64 id);
    // The same with the item's row already at hand (the find-next answer carries it).
    bool readItem(qint64 id, const QStringList& row);
    void ReadItems_inRange(qint64 fromPlu, qint64 toPlu);
    void items_findFirstAndLast(qint64& first, qint64& last);
    bool SaveItem(int row);
    void SaveAllInGrid();
    void SaveInRange(qint64 fromId, qint64 toId);
    bool DeleteItem(qint64 id);
    void DelAll();
    void DelInRange(qint64 fromId, qint64 toId);
    void Selected_function(const std::vector<int>& rows); // SaveItem on each selected row
    void delSelectedInGrid(const std::vector<int>& rows); // DeleteItem on each, then the grid row

    // The items file: "Всички" every row, "Избраните в таблица" the selected rows, or
    // the rows whose numbers lie in the typed range. Exceptions reported as "CreateCSV".
    using ExportChoice = TExportChoice;
    bool CreateCSV(const QString& path, ExportChoice choice, qint64 from, qint64 to, const std::vector<int>& selected);
    // Replaces the grid by the file's rows; exceptions reported as "importFromCsv".
    void importFromCsv(const QString& path);

    // The field titles of table 0's row in the device's order, for the refusal texts.
    static QStringList rowTitles();

private:
    // The row's fields in the device's write order, and their titles naming the item.
    QStringList rowFields(int row) const;
    QStringList titlesOf(int row) const;
    // Every field of these rows may be sent; else TRecordError naming the field and item.
    void checkRows(const std::vector<int>& rows) const;
    std::vector<int> allRows() const;
    // The rows written one by one (all checked first), "saved" at the end.
    bool saveRows(const std::vector<int>& rows);
    bool takeItem(qint64 id, const QStringList& row);
    // The last exchange got no answer for the link: an alert naming the item, true.
    bool linkLost(qint64 plu);
    int rowOf(qint64 plu) const { return table_.findRow(QStringLiteral("PLU"), plu); }

    TKA21Context& c_;
    TRecordTable& table_; // the context's
    // The columns an item's answers fill, each with its place in the table: those of the
    // information answer in table order, those of the row in row order.
    struct ReadColumn {
        const TKA21Column* column;
        int field;
    };
    int pluField_;
    std::vector<ReadColumn> infoColumns_, rowColumns_;
};
