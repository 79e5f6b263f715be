#pragma once
// Small helpers of the settings pages: grids of plain text rows and combo boxes by
// item text.
#include "tools/cash_register/gui/TRecordGrid.h"

#include <QString>
#include <QStringList>
#include <vector>

class QTableWidget;
class QComboBox;

namespace ka21page {

// Fills a grid: the headers, then one row per entry; the columns in `readOnly` cannot be
// edited. The columns are fitted to the grid's view (TRecordGrid::fitPlainColumns).
void fillGrid(QTableWidget* grid, const QStringList& headers, const std::vector<QStringList>& rows,
              const std::vector<int>& readOnly = {});
// The grid's rows as texts, in the grid's order.
std::vector<QStringList> gridRows(const QTableWidget* grid);
// The texts of that column are typed with at most maxLength characters (the field's
// size); the column grows up to their width, or always has it.
void limitText(QTableWidget* grid, int column, int maxLength, TTextWidth width = TTextWidth::UpToField);
// Selects the item with that text; none when no item has it.
void selectText(QComboBox* box, const QString& text);

} // namespace ka21page
