#pragma once
// A grid (QTableView) over a record table: columns in the page's order, a list
// for the columns with a pick list, several rows selectable, a refused value or
// row shown to the user.
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <vector>

class TRecordTable;
class TToolMessages;

class TRecordGrid {
public:
    // Shows `table` in `view` with the columns in `order` (the others hidden). Insert
    // adds a row at the end (refused with the table's message when it is full);
    // Ctrl+Delete deletes the current row, after a question when `askBeforeDelete`.
    static void attach(QTableView* view, TRecordTable& table, const QStringList& order, TToolMessages& messages,
                       bool askBeforeDelete = false);
    // Every shown column as wide as its title and its widest value (a text column at
    // least as wide as the characters its field holds): after a read or an import.
    static void fitColumns(QTableView* view, const TRecordTable& table);
    // The width of a column that shows a text of that many characters of the view's
    // font in full, with the cell's margins.
    static int textWidth(const QAbstractItemView* view, int characters);
    // Every column typed through a TLengthDelegate at least as wide as its field's
    // characters (the grids of plain rows, after they are filled).
    static void widenLimitedColumns(QTableView* view);
    // The selected rows in the order they were selected.
    static std::vector<int> selectedRows(const QTableView* view);
};

// A text column typed with at most `maxLength` characters: the size of its field.
class TLengthDelegate : public QStyledItemDelegate {
public:
    TLengthDelegate(int maxLength, QObject* parent) : QStyledItemDelegate(parent), maxLength_(maxLength) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int maxLength() const { return maxLength_; }

private:
    int maxLength_;
};

// The list of a pick-list column.
class TPickListDelegate : public QStyledItemDelegate {
public:
    TPickListDelegate(QStringList items, QObject* parent) : QStyledItemDelegate(parent), items_(std::move(items)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList items_;
};
