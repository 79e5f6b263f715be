#pragma once
// The grid of a record table (QTableView) as the pages place it. A table read from the
// device grows by a few rows at a time, a few times a second: rows added after the last
// one while the rows already there fill the grid's height change nothing shown but the
// scroll bar and the row numbers' column, so the grid then brings its geometry up to
// date without repainting its cells. The row numbers' column takes its width from the
// first and the last number instead of measuring a hundred of each end each time, and
// has room from the start for the numbers of as many rows as its table may hold (at most
// kNumberedRows), so that the columns stay where they stand as the rows come.
//
// The columns are fitted to the view (TColumnFit): each as wide as its title and its
// widest text, a text column of a sized field growing up to its characters' width while
// the others still fit. The widest texts are measured as rows come (only the rows added
// or changed); rows removed, or a new font, have every row measured again at the next fit.
// Rows that bring a text wider than its column fit the columns again at once.
#include "tools/cash_register/gui/TColumnFit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

#include <vector>

class TRecordTable;

class TRecordGridView : public QTableView {
public:
    // The most rows whose numbers the row numbers' column has room for before they come.
    static constexpr int kNumberedRows = 100000;

    explicit TRecordGridView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void doItemsLayout() override;
    // Fits the columns to the view now, and to its width from now on; a column the user
    // sized keeps its width until the rows are replaced (TColumnFit::refit).
    void fitColumns();

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void changeEvent(QEvent* event) override;

private:
    // The widest text of each column, and the most characters of its texts; a widest
    // below 0: not measured yet.
    struct Measure {
        int widest = -1;
        int longest = 0;
    };
    std::vector<TColumnRoom> rooms();
    // Measures the texts of rows first..last into the columns measured; true when one is
    // wider than its column.
    bool measure(int first, int last);
    void measureColumn(int column, int first, int last);
    // A text's width in the grid's font.
    int advance(const QString& text);
    QString text(int row, int column) const;

    const TRecordTable* table_ = nullptr;
    std::vector<Measure> measures_;
    // The advances of the Latin and Cyrillic characters met so far (-1: not measured).
    static constexpr char16_t kMeasuredCharacters = 0x500;
    std::vector<int> advances_;
    QFontMetrics metrics_{QFont()};
    bool fitted_ = false; // fitColumns() was called: rows wider than a column fit again
    // Since the last layout: rows were added out of sight, and anything else changed.
    bool grownOutOfSight_ = false;
    bool changed_ = false;
    std::vector<QMetaObject::Connection> watched_;
};

// The row numbers' column of a record grid: as wide as its widest number, and at least
// as the number of the last of the rows it is to have room for.
class TRowNumbersHeader : public QHeaderView {
public:
    explicit TRowNumbersHeader(QWidget* parent = nullptr) : QHeaderView(Qt::Vertical, parent) {}
    void setRoomForRows(int rows);
    QSize sizeHint() const override;

private:
    // The size of a section that shows `text`, measured as the header measures its own
    // (in bold, as a highlighted section shows its number).
    QSize sectionSizeFor(const QString& text) const;

    int roomForRows_ = 0;
};
