#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "tools/cash_register/TRecordTable.h"
#include "tools/cash_register/gui/TRecordGrid.h"
#include "tools/cash_register/kb32/TKB32Params.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include <QComboBox>
#include <QMenu>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// Passwords in a grid: shown as "*", typed unseen.
class TSecretDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        return QString(value.toString().size(), QLatin1Char('*'));
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setEchoMode(QLineEdit::Password);
            line->setMaxLength(8);
        }
        return editor;
    }
};

} // namespace

namespace kb32page {

void fitColumns(QTableWidget* grid)
{
    grid->horizontalHeader()->setResizeContentsPrecision(200);
    TRecordGrid::fitPlainColumns(grid);
}

void limitColumn(QTableWidget* grid, int column, int maxLength, TTextWidth width)
{
    grid->setItemDelegateForColumn(column, new TLengthDelegate(maxLength, grid, width));
}

void secretColumn(QTableWidget* grid, int column)
{
    grid->setItemDelegateForColumn(column, new TSecretDelegate(grid));
}

void pickFrom(QTableWidget* grid, int column, const QStringList& items)
{
    grid->setItemDelegateForColumn(column, new TPickListDelegate(items, grid));
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid,
                     [grid, column](const QModelIndex& current, const QModelIndex& previous) {
                         if (current.isValid() && current.column() == column && previous.column() != column &&
                             (current.flags() & Qt::ItemIsEditable))
                             grid->edit(current);
                     });
}

void setRows(QTableWidget* t, const QList<QStringList>& rows, const QList<int>& readOnly)
{
    t->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < t->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(c < rows[r].size() ? rows[r][c] : QString());
            if (readOnly.contains(c))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            t->setItem(r, c, item);
        }
    fitColumns(t);
    if (t->rowCount() > 0) {
        t->setCurrentCell(0, 0);
        t->scrollToTop();
    }
}

QString cell(const QTableWidget* t, int r, int c)
{
    const QTableWidgetItem* item = t->item(r, c);
    return item ? item->text() : QString();
}

int number(const QString& text)
{
    return text.trimmed().toInt();
}

void selectText(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text));
}

void selectIndex(QComboBox* box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

QString text(const QComboBox* box)
{
    return box->currentIndex() < 0 ? QString() : box->currentText();
}

void followRows(TfmKB32& tool, TRecordTable& table, QObject* context, std::function<void()> controls)
{
    const auto follow = [&tool, controls = std::move(controls)] {
        if (!tool.Working)
            controls();
    };
    for (auto signal : {&TRecordTable::rowsInserted, &TRecordTable::rowsRemoved})
        QObject::connect(&table, signal, context, follow);
    QObject::connect(&table, &TRecordTable::modelReset, context, follow);
}

QMenu* namedMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction* namedAction(QMenu* menu, const QString& text, const char* name)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

void digitsOnly(QLineEdit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
}

void positiveOnly(TfmKB32& tool, QLineEdit* edit, QObject* context)
{
    QObject::connect(edit, &QLineEdit::editingFinished, context, [&tool, edit] {
        if (TKB32Params::logicalValueValid(edit->text()))
            return;
        tool.messages().alert(TKB32Params::positiveOnlyText(), QStringLiteral("Error"));
        edit->clear();
        edit->setFocus();
    });
}

} // namespace kb32page
