#pragma once
// A grid (QTableView) over a record table: columns in the page's order, a list
// for the columns with a pick list, several rows selectable, a refused value or
// row shown to the user.
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <vector>

class TRecordGridView;
class TRecordTable;
class TToolMessages;

class TRecordGrid {
public:
    // Shows `table` in `view` with the columns in `order` (the others hidden), the
    // columns fitted to the view (TRecordGridView::fitColumns). Insert adds a row at the
    // end (refused with the table's message when it is full); Ctrl+Delete deletes the
    // current row, after a question when `askBeforeDelete`.
    static void attach(TRecordGridView* view, TRecordTable& table, const QStringList& order, TToolMessages& messages,
                       bool askBeforeDelete = false);
    // The width of a column that shows a text of that many characters of the view's
    // font in full, with the cell's margins.
    static int textWidth(const QAbstractItemView* view, int characters);
    // The room a cell takes beside its text: the focus frame and the text margins.
    static int cellMargin(const QAbstractItemView* view);
    // The columns of a grid of plain rows fitted to its view (TColumnFit), after it is
    // filled: each as wide as its title and texts; a column typed through a
    // TLengthDelegate grows up to its field's characters, or has their whole width.
    static void fitPlainColumns(QTableView* view);
    // The selected rows in the order they were selected.
    static std::vector<int> selectedRows(const QTableView* view);
};

// How wide a column of a limited text stands: up to its field's characters while the
// grid's other columns fit, or always their whole width (a header or footer line,
// which the user reads as the device prints it).
enum class TTextWidth { UpToField, WholeField };

// A text column typed with at most `maxLength` characters: the size of its field.
class TLengthDelegate : public QStyledItemDelegate {
public:
    TLengthDelegate(int maxLength, QObject* parent, TTextWidth width = TTextWidth::UpToField)
        : QStyledItemDelegate(parent), maxLength_(maxLength), width_(width)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int maxLength() const { return maxLength_; }
    TTextWidth width() const { return width_; }

private:
    int maxLength_;
    TTextWidth width_;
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
