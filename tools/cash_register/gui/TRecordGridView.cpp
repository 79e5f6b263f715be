/*
 * Keeps a grid's columns as wide as their texts need without measuring or painting everything anew
 * at each change. The widest text of each column is kept in measures_, so added or changed rows
 * are measured alone and the columns are refitted only when one of them needs more width. Removed
 * rows or a reset drop the measures, and rooms() builds them again when TColumnFit next asks. Two
 * flags, grownOutOfSight_ and changed_, gather what happened since the last layout and let
 * doItemsLayout() skip the full one. The row number header reserves its width ahead in a similar
 * spirit.
 */
#include "tools/cash_register/gui/TRecordGridView.h"

#include "tools/cash_register/TRecordTable.h"
#include "tools/cash_register/gui/TRecordGrid.h"
#include "tools/common/gui/TOwnBackground.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

TRecordGridView::TRecordGridView(QWidget* parent) : QTableView(parent)
{
    auto* rows = new TRowNumbersHeader(this);
    // A plain QHeaderView is neither clickable nor highlighted by default, unlike the header
    // QTableView makes for itself; without these two lines a click on a row number would not
    // select the row.
    rows->setSectionsClickable(true);
    rows->setHighlightSections(true);
    setVerticalHeader(rows);
    fillScrollBarsBackground(this);
}

void TRecordGridView::setModel(QAbstractItemModel* model)
{
    if (model == this->model())
        return;
    // Drops just the connections made below; QTableView handles its own when the model changes.
    for (const QMetaObject::Connection& c : watched_)
        disconnect(c);
    watched_.clear();
    QTableView::setModel(model);
    grownOutOfSight_ = false;
    changed_ = true;
    // Null for a model of another kind: texts then come from data(), and no column may grow past
    // its least width.
    table_ = dynamic_cast<const TRecordTable*>(model);
    if (auto* rows = dynamic_cast<TRowNumbersHeader*>(verticalHeader()))
        rows->setRoomForRows(table_ ? std::min(table_->rowLimit(), kNumberedRows) : 0);
    measures_.clear();
    if (!model)
        return;
    const auto changed = [this] { changed_ = true; };
    // Rows gone (or all rows replaced) may have taken the widest texts with them: every
    // row is measured again at the next fit, after a replacement at once.
    const auto remeasure = [this] {
        changed_ = true;
        measures_.clear();
    };
    watched_ = {connect(model, &QAbstractItemModel::dataChanged, this,
                        [this](const QModelIndex& from, const QModelIndex& to) {
                            changed_ = true;
                            if (fitted_ && from.isValid() && measure(from.row(), to.row()))
                                fitColumns();
                        }),
                connect(model, &QAbstractItemModel::headerDataChanged, this, changed),
                connect(model, &QAbstractItemModel::layoutChanged, this, changed),
                // Rows replaced (a read): the columns fitted afresh, the user's widths forgotten.
                connect(model, &QAbstractItemModel::modelReset, this,
                        [this, remeasure] {
                            // The old measures must go before fit(), which calls rooms() right
                            // away, and rooms() reuses whatever measure it finds.
                            remeasure();
                            if (fitted_)
                                TColumnFit::fit(this, [this] { return rooms(); });
                        }),
                connect(model, &QAbstractItemModel::rowsRemoved, this, remeasure),
                connect(model, &QAbstractItemModel::rowsMoved, this, changed),
                connect(model, &QAbstractItemModel::columnsInserted, this, remeasure),
                connect(model, &QAbstractItemModel::columnsRemoved, this, remeasure),
                connect(model, &QAbstractItemModel::columnsMoved, this, remeasure)};
}

void TRecordGridView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    // Out of sight: after the last row, which reaches the grid's bottom edge or below.
    const int before = start - 1;
    // With a viewport 200 high and rows of 20, a last row at 185 ends at 205, so rows added after
    // it cannot be seen. If it stood at 100 it would end at 120, and the new rows need painting.
    const bool outOfSight = !parent.isValid() && before >= 0 && end == model()->rowCount() - 1 &&
                            rowViewportPosition(before) + rowHeight(before) >= viewport()->height();
    if (outOfSight)
        grownOutOfSight_ = true;
    else
        changed_ = true;
    if (fitted_ && !parent.isValid() && measure(start, end)) {
        fitColumns();
        changed_ = true; // the columns moved: every cell shown is painted anew
    }
}

void TRecordGridView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Both caches hold widths in the old font. Emptying advances_ also makes advance() fetch
        // the new font's metrics.
        measures_.clear();
        advances_.clear();
        if (fitted_)
            fitColumns();
    }
}

void TRecordGridView::fitColumns()
{
    fitted_ = true;
    TColumnFit::refit(this, [this] { return rooms(); });
}

QString TRecordGridView::text(int row, int column) const
{
    return table_ ? table_->text(row, column) : model()->index(row, column).data().toString();
}

bool TRecordGridView::measure(int first, int last)
{
    bool wider = false;
    const int margin = TRecordGrid::cellMargin(this);
    // A column with a negative widest has not been measured yet and is left to rooms(). Measuring
    // just these rows would mark it as done, and its other rows would never be counted.
    for (int column = 0; column < int(measures_.size()); ++column)
        if (measures_[size_t(column)].widest >= 0 && !isColumnHidden(column)) {
            measureColumn(column, first, last);
            wider = wider || measures_[size_t(column)].widest + margin > columnWidth(column);
        }
    return wider;
}

void TRecordGridView::measureColumn(int column, int first, int last)
{
    Measure& m = measures_[size_t(column)];
    // Marks the column as measured even when there are no rows, so that an empty table is not
    // taken for an unmeasured one.
    m.widest = std::max(m.widest, 0);
    const bool number = table_ && table_->fields()[size_t(column)].type != TFieldType::String;
    for (int row = first; row <= last; ++row) {
        const QString t = text(row, column);
        const int length = int(t.size());
        // After 12 has been measured, 15 is skipped as no longer, and 120 is measured.
        if (number) {
            // numbers: the longest text is the widest
            if (length <= m.longest)
                continue;
            m.longest = length;
        }
        m.widest = std::max(m.widest, advance(t));
    }
}

int TRecordGridView::advance(const QString& text)
{
    // The sum of the characters' advances, each measured once: laying out every text
    // whole would cost more than reading its row. Kerning aside, the width laid out.
    if (advances_.empty()) {
        // The table and the metrics are renewed together so that they belong to the same font; -1
        // stands for a character not measured yet.
        advances_.assign(kMeasuredCharacters, -1);
        metrics_ = QFontMetrics(font());
    }
    int width = 0;
    for (const QChar c : text) {
        // A character outside the table has the whole text laid out instead, and the sum so far is
        // dropped.
        if (c.unicode() >= kMeasuredCharacters)
            return metrics_.horizontalAdvance(text);
        int& a = advances_[c.unicode()];
        if (a < 0)
            a = metrics_.horizontalAdvance(c);
        width += a;
    }
    return width;
}

std::vector<TColumnRoom> TRecordGridView::rooms()
{
    std::vector<TColumnRoom> rooms;
    if (!model())
        return rooms;
    const int columns = model()->columnCount();
    if (int(measures_.size()) != columns)
        measures_.assign(size_t(columns), Measure{});
    const int margin = TRecordGrid::cellMargin(this);
    for (int column = 0; column < columns; ++column) {
        TColumnRoom room;
        if (!isColumnHidden(column)) {
            const Measure& m = measures_[size_t(column)];
            // The model's row count leaves out rows the table still holds back; they are measured
            // in rowsInserted() when they are shown. m refers to the element measureColumn()
            // fills, so the line below sees the new width.
            if (m.widest < 0)
                measureColumn(column, 0, model()->rowCount() - 1);
            room.least = std::max(horizontalHeader()->sectionSizeHint(column), m.widest + margin);
            room.most = room.least;
            // Only a text column with a size may grow. With digits 8 wide, a margin of 12 and a
            // size of 20, it can reach 172.
            if (table_) {
                const TFieldDef& f = table_->fields()[size_t(column)];
                if (f.type == TFieldType::String && f.size > 0)
                    room.most = std::max(room.least, TRecordGrid::textWidth(this, f.size));
            }
        }
        // Hidden columns get an empty room too, because TColumnFit finds a room by its column
        // number.
        rooms.push_back(room);
    }
    return rooms;
}

void TRecordGridView::doItemsLayout()
{
    // The short way is taken only if all that was noted since the last layout is rows added out of
    // sight. A layout asked for with neither flag set is done in full.
    const bool quiet = grownOutOfSight_ && !changed_;
    grownOutOfSight_ = changed_ = false;
    if (quiet)
        updateGeometries(); // the scroll bar and the headers; the cells shown stay as they are
    else
        QTableView::doItemsLayout();
}

void TRowNumbersHeader::setRoomForRows(int rows)
{
    if (rows == roomForRows_)
        return;
    // With room for 5000 rows the header is as wide as that number from the start, so it does not
    // widen, and push the columns aside, at rows 10, 100 and 1000.
    roomForRows_ = rows;
    updateGeometry();
}

QSize TRowNumbersHeader::sectionSizeFor(const QString& text) const
{
    ensurePolished();
    QStyleOptionHeader option;
    initStyleOption(&option);
    // Measured in bold because a style may draw the numbers of selected rows so, and they must
    // still fit.
    QFont bold = font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    option.text = text;
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

QSize TRowNumbersHeader::sizeHint() const
{
    const QSize room = roomForRows_ > 0 ? sectionSizeFor(QString::number(roomForRows_)) : QSize(0, 0);
    // Hidden rows at either end are passed over. With no rows, or all of them hidden, first ends
    // up past last and the base class gives the size.
    int first = 0, last = count() - 1;
    while (first <= last && isSectionHidden(first))
        ++first;
    while (last >= first && isSectionHidden(last))
        --last;
    if (first > last)
        return QHeaderView::sizeHint().expandedTo(room);
    // numbers grow downwards: the widest is the last one
    return sectionSizeFromContents(first).expandedTo(sectionSizeFromContents(last)).expandedTo(room);
}
