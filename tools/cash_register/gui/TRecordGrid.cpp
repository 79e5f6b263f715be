/*
 * Wires a view to a record table and supplies the editors and width rules its columns need.
 * attach() sets the model first, then hides and orders the columns, installs the pick lists and
 * fits the widths last, when it is settled which columns show. Insert and Ctrl+Delete are caught
 * by an event filter on the view and act on the table directly, while refusals come back through
 * the table's refused signal as an alert. Grids of plain rows take another path,
 * fitPlainColumns(), which reads the text limits from the columns' delegates.
 */
#include "tools/cash_register/gui/TRecordGrid.h"

#include "tools/cash_register/TRecordTable.h"
#include "tools/cash_register/gui/TColumnFit.h"
#include "tools/cash_register/gui/TRecordGridView.h"
#include "tools/common/TToolMessages.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QKeyEvent>
#include <QLineEdit>
#include <QHeaderView>
#include <QItemSelectionModel>

namespace {

// The grid's keys for adding and deleting a row by hand.
class TRowKeys : public QObject {
public:
    TRowKeys(QTableView* view, TRecordTable& table, TToolMessages& messages, bool ask)
        : QObject(view), view_(view), table_(table), messages_(messages), ask_(ask)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
            // A refused insert leaves the current cell where it was. The key is consumed either
            // way, so the view does not handle it as well.
            if (table_.insertRows(table_.rowCount(), 1))
                view_->setCurrentIndex(table_.index(table_.rowCount() - 1, 0));
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            const QModelIndex current = view_->currentIndex();
            // Without a current row no question is asked. The row deleted is the current one,
            // however many are selected.
            if (current.isValid() && (!ask_ || messages_.question(QStringLiteral("Изтриване на реда?"), false)))
                table_.removeAt(current.row());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* view_;
    TRecordTable& table_;
    TToolMessages& messages_;
    bool ask_;
};

} // namespace

// Meant to run once for a view: each call adds another key filter and another connection to
// refused. The table and the messages are held by reference and must outlive their use by the
// view.
void TRecordGrid::attach(TRecordGridView* view, TRecordTable& table, const QStringList& order, TToolMessages& messages,
                         bool askBeforeDelete)
{
    view->installEventFilter(new TRowKeys(view, table, messages, askBeforeDelete));
    view->setModel(&table);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < table.columnCount(); ++column)
        view->setColumnHidden(column, !order.contains(table.fields()[size_t(column)].name));
    for (int i = 0; i < order.size(); ++i) {
        const int column = table.fieldIndex(order[i]);
        // The visual index is asked anew for each name because earlier moves shift the other
        // sections. With columns A, B, C and the order C, A, moving C to 0 gives C, A, B, and A
        // already stands at 1.
        if (column >= 0)
            header->moveSection(header->visualIndex(column), i);
    }
    for (int column = 0; column < table.columnCount(); ++column) {
        const TFieldDef& f = table.fields()[size_t(column)];
        // The view does not take ownership of a delegate set for a column; as the parent it
        // deletes it.
        if (!f.pickList.isEmpty())
            view->setItemDelegateForColumn(column, new TPickListDelegate(f.pickList, view));
    }
    QObject::connect(&table, &TRecordTable::refused, view, [&messages](const QString& text) { messages.alert(text); });
    view->fitColumns();
}

int TRecordGrid::cellMargin(const QAbstractItemView* view)
{
    return 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 8;
}

int TRecordGrid::textWidth(const QAbstractItemView* view, int characters)
{
    // A digit's advance for each character: about a line of ordinary text (the average
    // character width of a font is narrower than most letters and cuts such a line).
    const QFontMetrics cells(view->font());
    return cells.horizontalAdvance(QString(characters, QLatin1Char('0'))) + cellMargin(view);
}

void TRecordGrid::fitPlainColumns(QTableView* view)
{
    if (!view->model())
        return;
    // Sizes the columns to their contents so that columnWidth() below yields their least widths. A
    // TColumnFit already on the view records these sizes as the user's, which is why the end calls
    // fit(), which forgets them, and not refit().
    view->resizeColumnsToContents();
    std::vector<TColumnRoom> rooms;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        TColumnRoom room{view->columnWidth(column), view->columnWidth(column)};
        if (const auto* limited = dynamic_cast<const TLengthDelegate*>(view->itemDelegateForColumn(column))) {
            room.most = std::max(room.least, textWidth(view, limited->maxLength()));
            if (limited->width() == TTextWidth::WholeField)
                room.least = room.most;
        }
        rooms.push_back(room);
    }
    // The rooms are captured by value: later resizes of the view share out these same measures
    // until this function runs again.
    TColumnFit::fit(view, [rooms] { return rooms; });
}

QWidget* TLengthDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setMaxLength(maxLength_);
    return editor;
}

std::vector<int> TRecordGrid::selectedRows(const QTableView* view)
{
    std::vector<int> rows;
    // A view without a model has no selection model.
    if (!view->selectionModel())
        return rows;
    for (const QModelIndex& i : view->selectionModel()->selectedRows())
        rows.push_back(i.row());
    return rows;
}

QWidget* TPickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* list = new QComboBox(parent);
    // The user may also type a text that is not in the list; setModelData() passes it on, and the
    // model decides whether to take it.
    list->setEditable(true);
    list->addItems(items_);
    return list;
}

void TPickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // The cast relies on createEditor() above making a QComboBox and nothing else.
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}
