/*
 * Moves plain texts between vectors of rows and table widgets, and selects combo items by text. A
 * page fills its grid with fillGrid(), lets the user edit, and takes the cells back with
 * gridRows(), where row and column positions are the only link to its data.
 */
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"

#include "tools/cash_register/gui/TRecordGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

namespace ka21page {

void limitText(QTableWidget* grid, int column, int maxLength, TTextWidth width)
{
    // The grid is the delegate's parent and deletes it, since setting a delegate does not pass
    // ownership.
    grid->setItemDelegateForColumn(column, new TLengthDelegate(maxLength, grid, width));
}

void fillGrid(QTableWidget* grid, const QStringList& headers, const std::vector<QStringList>& rows,
              const std::vector<int>& readOnly)
{
    // Drops old items and headings but not the size, so both counts are set anew below, the
    // columns before their labels.
    grid->clear();
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(int(rows.size()));
    grid->verticalHeader()->setVisible(false);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < int(headers.size()); ++c) {
            // A short row is padded: 3 texts under 5 headers leave columns 3 and 4 empty. Texts
            // beyond the headers are dropped.
            auto* item = new QTableWidgetItem(rows[r].value(c));
            if (std::find(readOnly.begin(), readOnly.end(), c) != readOnly.end())
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid->setItem(r, c, item);
        }
    // Comes after the filling, so that the fitting finds the new texts.
    TRecordGrid::fitPlainColumns(grid);
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0); // a read stands on the first row
}

std::vector<QStringList> gridRows(const QTableWidget* grid)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid->columnCount(); ++c) {
            // A cell that was never given an item is null here and counts as empty text, which
            // keeps each row as long as the column count.
            const QTableWidgetItem* item = grid->item(r, c);
            row << (item ? item->text() : QString());
        }
        rows.push_back(row);
    }
    return rows;
}

void selectText(QComboBox* box, const QString& text)
{
    // findText gives -1 when nothing matches, and index -1 clears the selection.
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
}

} // namespace ka21page
