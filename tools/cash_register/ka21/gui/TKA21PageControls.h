#pragma once
// Small helpers of the settings pages: grids of plain text rows and combo boxes by
// item text.
#include <QString>
#include <QStringList>
#include <vector>

class QTableWidget;
class QComboBox;

namespace ka21page {

// Fills a grid: the headers, then one row per entry; the columns in `readOnly` cannot be
// edited. The columns are as wide as their titles and texts, a limited text column at
// least as wide as its field's characters.
void fillGrid(QTableWidget* grid, const QStringList& headers, const std::vector<QStringList>& rows,
              const std::vector<int>& readOnly = {});
// The grid's rows as texts, in the grid's order.
std::vector<QStringList> gridRows(const QTableWidget* grid);
// The texts of that column are typed with at most maxLength characters (the field's size).
void limitText(QTableWidget* grid, int column, int maxLength);
// Selects the item with that text; none when no item has it.
void selectText(QComboBox* box, const QString& text);

} // namespace ka21page
