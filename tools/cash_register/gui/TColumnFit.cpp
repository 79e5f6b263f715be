/*
 * Fits a grid's columns to its viewport and refits them as things change. One TColumnFit lives as
 * a child of the view and asks its stored function for the columns' rooms at each fitting. fit()
 * and refit() reach it through of() and end in apply(), as do a viewport resize and a typed text
 * too wide for its column. Widths dragged by the user go into hand_, and while it holds one,
 * apply() stops sharing out the room.
 */
#include "tools/cash_register/gui/TColumnFit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <numeric>

// With 300 pixels and columns of 50 to 60, 50 to 200 and 100 to 100, 100 pixels are left over. The
// first growing column is offered 50 and takes 10, the second takes the other 90, and the widths
// come to 60, 140 and 100.
std::vector<int> spreadColumns(const std::vector<TColumnRoom>& columns, int room)
{
    std::vector<int> widths;
    widths.reserve(columns.size());
    for (const TColumnRoom& c : columns)
        widths.push_back(c.least);
    // Negative when the least widths alone exceed the room; the sharing loop then does not run and
    // the columns keep their least.
    int left = room - std::accumulate(widths.begin(), widths.end(), 0);
    // The columns that may grow, the one wanting least first: each takes its share of
    // what is left, and what a column does not take goes to the ones after it.
    std::vector<size_t> growing;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].most > columns[i].least)
            growing.push_back(i);
    std::stable_sort(growing.begin(), growing.end(), [&](size_t a, size_t b) {
        return columns[a].most - columns[a].least < columns[b].most - columns[b].least;
    });
    for (size_t k = 0; k < growing.size() && left > 0; ++k) {
        const TColumnRoom& c = columns[growing[k]];
        // Dividing by the columns still to be served gives the last one all that is left,
        // including what integer division dropped before.
        const int share = left / int(growing.size() - k);
        const int grow = std::min(c.most - c.least, share);
        widths[growing[k]] += grow;
        left -= grow;
    }
    return widths;
}

TColumnFit::TColumnFit(QTableView* view) : QObject(view), view_(view)
{
    view->viewport()->installEventFilter(this);
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int before, int after) {
        // hiding or showing a column sizes it from or to 0
        if (applying_ || before <= 0 || after <= 0)
            return;
        if (int(hand_.size()) <= column)
            hand_.resize(size_t(column) + 1, 0);
        hand_[size_t(column)] = after;
    });
}

TColumnFit& TColumnFit::of(QTableView* view, Rooms rooms)
{
    auto* fit = view->findChild<TColumnFit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fit)
        fit = new TColumnFit(view);
    fit->rooms_ = std::move(rooms);
    // Connecting again for the same model would run typed() several times for one change, so the
    // connection is made only when the model differs.
    if (fit->model_ != view->model()) {
        if (fit->model_)
            fit->model_->disconnect(fit);
        fit->model_ = view->model();
        if (fit->model_)
            connect(fit->model_, &QAbstractItemModel::dataChanged, fit, &TColumnFit::typed);
    }
    return *fit;
}

void TColumnFit::fit(QTableView* view, Rooms rooms)
{
    TColumnFit& fit = of(view, std::move(rooms));
    fit.hand_.clear();
    fit.typed_.clear();
    fit.apply();
}

void TColumnFit::refit(QTableView* view, Rooms rooms)
{
    of(view, std::move(rooms)).apply();
}

void TColumnFit::typed(const QModelIndex& from, const QModelIndex& to)
{
    if (from != to || !from.isValid() || byHand(from.column()))
        return; // one cell at a time, as typed
    const int column = from.column();
    const int need = view_->sizeHintForIndex(from).width();
    if (need <= view_->columnWidth(column))
        return;
    if (int(typed_.size()) <= column)
        typed_.resize(size_t(column) + 1, 0);
    // apply() takes this as the column's least width, so a later refit() does not cut the text
    // again.
    typed_[size_t(column)] = need;
    apply();
}

bool TColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    // A change of height alone, or a resize to the width last fitted, needs no new widths.
    if (event->type() == QEvent::Resize && hand_.empty() && view_->viewport()->width() != width_)
        apply();
    return QObject::eventFilter(watched, event);
}

void TColumnFit::apply()
{
    if (!rooms_ || !view_->model())
        return;
    const std::vector<TColumnRoom> rooms = rooms_();
    std::vector<int> shown;
    std::vector<TColumnRoom> shownRooms;
    for (int c = 0; c < int(rooms.size()) && c < view_->model()->columnCount(); ++c)
        if (!view_->isColumnHidden(c)) {
            TColumnRoom room = rooms[size_t(c)];
            if (c < int(typed_.size())) {
                room.least = std::max(room.least, typed_[size_t(c)]);
                room.most = std::max(room.most, room.least);
            }
            shown.push_back(c);
            shownRooms.push_back(room);
        }
    std::vector<int> widths;
    if (hand_.empty()) {
        width_ = view_->viewport()->width();
        widths = spreadColumns(shownRooms, width_);
    } else {
        // Sized by the user: each column as it is, one sized by hand as the user left it,
        // another as wide as its texts need at least.
        for (size_t i = 0; i < shown.size(); ++i)
            widths.push_back(byHand(shown[i]) ? hand_[size_t(shown[i])]
                                              : std::max(view_->columnWidth(shown[i]), shownRooms[i].least));
    }
    // setColumnWidth() emits sectionResized at once; without this flag our own widths would be
    // stored as the user's and end the fitting to the view.
    applying_ = true;
    for (size_t i = 0; i < shown.size(); ++i)
        if (view_->columnWidth(shown[i]) != widths[i])
            view_->setColumnWidth(shown[i], widths[i]);
    applying_ = false;
}
