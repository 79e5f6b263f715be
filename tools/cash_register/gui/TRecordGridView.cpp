#include "tools/cash_register/gui/TRecordGridView.h"

#include "tools/common/gui/TOwnBackground.h"

TRecordGridView::TRecordGridView(QWidget* parent) : QTableView(parent)
{
    auto* rows = new TRowNumbersHeader(this);
    rows->setSectionsClickable(true);
    rows->setHighlightSections(true);
    setVerticalHeader(rows);
    fillScrollBarsBackground(this);
}

void TRecordGridView::setModel(QAbstractItemModel* model)
{
    if (model == this->model())
        return;
    for (const QMetaObject::Connection& c : watched_)
        disconnect(c);
    watched_.clear();
    QTableView::setModel(model);
    grownOutOfSight_ = false;
    changed_ = true;
    if (!model)
        return;
    const auto changed = [this] { changed_ = true; };
    watched_ = {connect(model, &QAbstractItemModel::dataChanged, this, changed),
                connect(model, &QAbstractItemModel::headerDataChanged, this, changed),
                connect(model, &QAbstractItemModel::layoutChanged, this, changed),
                connect(model, &QAbstractItemModel::modelReset, this, changed),
                connect(model, &QAbstractItemModel::rowsRemoved, this, changed),
                connect(model, &QAbstractItemModel::rowsMoved, this, changed),
                connect(model, &QAbstractItemModel::columnsInserted, this, changed),
                connect(model, &QAbstractItemModel::columnsRemoved, this, changed),
                connect(model, &QAbstractItemModel::columnsMoved, this, changed)};
}

void TRecordGridView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    // Out of sight: after the last row, which reaches the grid's bottom edge or below.
    const int before = start - 1;
    const bool outOfSight = !parent.isValid() && before >= 0 && end == model()->rowCount() - 1 &&
                            rowViewportPosition(before) + rowHeight(before) >= viewport()->height();
    if (outOfSight)
        grownOutOfSight_ = true;
    else
        changed_ = true;
}

void TRecordGridView::doItemsLayout()
{
    const bool quiet = grownOutOfSight_ && !changed_;
    grownOutOfSight_ = changed_ = false;
    if (quiet)
        updateGeometries(); // the scroll bar and the headers; the cells shown stay as they are
    else
        QTableView::doItemsLayout();
}

QSize TRowNumbersHeader::sizeHint() const
{
    int first = 0, last = count() - 1;
    while (first <= last && isSectionHidden(first))
        ++first;
    while (last >= first && isSectionHidden(last))
        --last;
    if (first > last)
        return QHeaderView::sizeHint();
    // numbers grow downwards: the widest is the last one
    return sectionSizeFromContents(first).expandedTo(sectionSizeFromContents(last));
}
