#pragma once
// The grid of a record table (QTableView) as the pages place it. A table read from the
// device grows by a few rows at a time, a few times a second: rows added after the last
// one while the rows already there fill the grid's height change nothing shown but the
// scroll bar and the row numbers' column, so the grid then brings its geometry up to
// date without repainting its cells. The row numbers' column takes its width from the
// first and the last number instead of measuring a hundred of each end each time.
#include <QHeaderView>
#include <QTableView>

#include <vector>

class TRecordGridView : public QTableView {
public:
    explicit TRecordGridView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void doItemsLayout() override;

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    // Since the last layout: rows were added out of sight, and anything else changed.
    bool grownOutOfSight_ = false;
    bool changed_ = false;
    std::vector<QMetaObject::Connection> watched_;
};

// The row numbers' column of a record grid.
class TRowNumbersHeader : public QHeaderView {
public:
    explicit TRowNumbersHeader(QWidget* parent = nullptr) : QHeaderView(Qt::Vertical, parent) {}
    QSize sizeHint() const override;
};
