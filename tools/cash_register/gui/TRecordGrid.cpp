#include "tools/cash_register/gui/TRecordGrid.h"

#include "tools/cash_register/TRecordTable.h"
#include "tools/common/TToolMessages.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>

void TRecordGrid::attach(QTableView* view, TRecordTable& table, const QStringList& order, TToolMessages& messages)
{
    view->setModel(&table);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < table.columnCount(); ++column)
        view->setColumnHidden(column, !order.contains(table.fields()[size_t(column)].name));
    for (int i = 0; i < order.size(); ++i) {
        const int column = table.fieldIndex(order[i]);
        if (column >= 0)
            header->moveSection(header->visualIndex(column), i);
    }
    for (int column = 0; column < table.columnCount(); ++column) {
        const TFieldDef& f = table.fields()[size_t(column)];
        if (!f.pickList.isEmpty())
            view->setItemDelegateForColumn(column, new TPickListDelegate(f.pickList, view));
    }
    QObject::connect(&table, &TRecordTable::refused, view, [&messages](const QString& text) { messages.alert(text); });
}

std::vector<int> TRecordGrid::selectedRows(const QTableView* view)
{
    std::vector<int> rows;
    if (!view->selectionModel())
        return rows;
    for (const QModelIndex& i : view->selectionModel()->selectedRows())
        rows.push_back(i.row());
    return rows;
}

QWidget* TPickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    list->addItems(items_);
    return list;
}

void TPickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}
