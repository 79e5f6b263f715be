#pragma once
// What the X-series settings pages do alike with their controls: grids filled from rows
// and read back, text columns limited to the device's field, list boxes set from values.
#include "tools/cash_register/gui/TRecordGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class TRecordTable;
class QLineEdit;
class QObject;
class TfmKB32;

namespace kb32page {

// A text column taking no more characters than the device's field holds; the column
// grows up to their width, or always has it.
void limitColumn(QTableWidget* grid, int column, int maxLength, TTextWidth width = TTextWidth::UpToField);
// A column whose texts are passwords: shown as "*", typed unseen, at most 8 characters.
void secretColumn(QTableWidget* grid, int column);
// A column picked from its list: the list opens when the column is entered.
void pickFrom(QTableWidget* grid, int column, const QStringList& items);

// The columns fitted to the grid's view (TRecordGrid::fitPlainColumns): after the grid's
// texts change.
void fitColumns(QTableWidget* grid);
// The grid holding these rows, the readOnly columns not editable; after a read it stands
// on its first row, scrolled to the top.
void setRows(QTableWidget* grid, const QList<QStringList>& rows, const QList<int>& readOnly);
QString cell(const QTableWidget* grid, int row, int column);
// The first column of a grid row as the number it shows (0 for a text that is none).
int number(const QString& text);

// A read grid's rows, each shown as the cells gives it, the number column not editable.
template <typename Row, typename Cells>
void showRows(QTableWidget* grid, const std::vector<Row>& rows, Cells cells)
{
    QList<QStringList> table;
    for (const Row& r : rows)
        table << cells(r);
    setRows(grid, table, {0});
}

// The rows of a grid of a number and a text (keys, stock groups, units).
template <typename Row>
std::vector<Row> numberedRows(const QTableWidget* grid)
{
    std::vector<Row> rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows.push_back({number(cell(grid, r, 0)), cell(grid, r, 1)});
    return rows;
}

void selectText(QComboBox* box, const QString& text);
void selectIndex(QComboBox* box, int index);
// The shown text of a list box; empty when nothing is chosen.
QString text(const QComboBox* box);

// The page's controls follow the table's rows (added, removed, all replaced) while no
// operation of the tool runs; during one they stay as the operation set them.
void followRows(TfmKB32& tool, TRecordTable& table, QObject* context, std::function<void()> controls);
// A pop-up menu and its entries, named so the window's tests can reach them.
QMenu* namedMenu(QWidget* parent, const char* name);
QAction* namedAction(QMenu* menu, const QString& text, const char* name);

void digitsOnly(QLineEdit* edit);
// An edit that takes only positive numbers: anything else is told, cleared and focused
// when the user leaves it.
void positiveOnly(TfmKB32& tool, QLineEdit* edit, QObject* context);

} // namespace kb32page
