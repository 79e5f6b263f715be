// How a grid's columns share its view: each at least its least width, the room left
// shared evenly among the columns that may grow, none past its most; the fit follows
// the view's width until a column is sized otherwise, and a text typed wider than its
// column widens it.
#include "tools/cash_register/gui/TColumnFit.h"
#include "tools/cash_register/gui/TRecordGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <numeric>

TEST(ColumnFit, TheRoomLeftIsSharedEvenlyUpToEachColumnsMost)
{
    struct Case {
        const char* what;
        std::vector<TColumnRoom> columns;
        int room;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {"a name among numbers takes the room left", {{30, 30}, {100, 561}, {40, 40}, {70, 70}}, 700, {30, 560, 40, 70}},
        {"every column at its most, room to spare", {{30, 30}, {100, 200}, {40, 80}}, 700, {30, 200, 80}},
        {"the short field whole, the rest to the long one", {{100, 120}, {100, 600}}, 400, {120, 280}},
        {"an even share when both want more", {{100, 500}, {100, 600}}, 400, {200, 200}},
        {"what a share leaves goes to the others", {{100, 500}, {100, 600}, {100, 600}}, 401, {133, 134, 134}},
        {"least widths beyond the view stay", {{300, 300}, {300, 500}}, 400, {300, 300}},
        {"no columns", {}, 400, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spreadColumns(c.columns, c.room), c.widths) << c.what;
    }
}

namespace {

// A grid of a number and a limited name, filled and fitted.
struct NamesGrid {
    QTableWidget grid{3, 2};

    NamesGrid()
    {
        grid.setItemDelegateForColumn(1, new TLengthDelegate(72, &grid));
        for (int r = 0; r < 3; ++r) {
            grid.setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            grid.setItem(r, 1, new QTableWidgetItem(QStringLiteral("Department %1").arg(r + 1)));
        }
        grid.resize(400, 300);
        grid.show();
        QApplication::processEvents();
        TRecordGrid::fitPlainColumns(&grid);
    }
    int length() const { return grid.horizontalHeader()->length(); }
};

} // namespace

TEST(ColumnFit, AGridFollowsItsViewsWidthUntilAColumnIsSizedOtherwise)
{
    NamesGrid g;
    EXPECT_EQ(g.length(), g.grid.viewport()->width()); // the name takes the room left
    g.grid.resize(300, 300);
    QApplication::processEvents();
    EXPECT_EQ(g.length(), g.grid.viewport()->width());

    g.grid.horizontalHeader()->resizeSection(1, 150); // as the user's drag does
    g.grid.resize(350, 300);
    QApplication::processEvents();
    EXPECT_EQ(g.grid.columnWidth(1), 150);

    TRecordGrid::fitPlainColumns(&g.grid); // the next fill takes the columns back
    EXPECT_EQ(g.length(), g.grid.viewport()->width());
}

TEST(ColumnFit, ATextTypedWiderThanItsColumnWidensIt)
{
    NamesGrid g;
    const QString typed(60, QLatin1Char('W')); // wider than the view
    ASSERT_LT(g.grid.columnWidth(1), g.grid.fontMetrics().horizontalAdvance(typed));
    g.grid.item(0, 1)->setText(typed);
    EXPECT_GE(g.grid.columnWidth(1), g.grid.fontMetrics().horizontalAdvance(typed));
}
