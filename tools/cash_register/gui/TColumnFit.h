#pragma once
// How wide a grid's columns are. Each column is at least as wide as its title and the
// widest text it holds; a text column may grow up to the width of its field's characters
// with the room the view leaves, shared evenly among such columns, so that the columns
// stand within the view wherever they can. A grid whose least widths are more than its
// view scrolls sideways.
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QModelIndex;
class QTableView;

struct TColumnRoom {
    int least = 0; // its title and its widest text
    int most = 0; // the widest it grows to (no wider than least: it keeps least)
};

// The widths of columns standing side by side in `room` pixels: each its least, and the
// room left over shared evenly among the columns that may grow, none past its most.
std::vector<int> spreadColumns(const std::vector<TColumnRoom>& columns, int room);

// Keeps the columns of a grid fitted to its view: fit() sets them now, and they are set
// again each time the view's width changes, until the user sizes a column (dragging its
// edge); the next fit() takes the columns back. refit() fits them again keeping what the
// user sized: a column sized by hand keeps its width, and once one is, the others stay
// as they are unless their texts need more. A text typed into a cell that is wider than
// its column widens the column until the next fit(), unless the user sized it.
class TColumnFit : public QObject {
    Q_OBJECT
public:
    // The rooms of the model's columns, by column; hidden columns are left as they are.
    using Rooms = std::function<std::vector<TColumnRoom>()>;

    static void fit(QTableView* view, Rooms rooms);
    static void refit(QTableView* view, Rooms rooms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TColumnFit(QTableView* view);
    static TColumnFit& of(QTableView* view, Rooms rooms);
    void apply();
    bool byHand(int column) const { return column < int(hand_.size()) && hand_[size_t(column)] > 0; }
    void typed(const QModelIndex& from, const QModelIndex& to);

    QTableView* view_;
    Rooms rooms_;
    QPointer<QAbstractItemModel> model_; // the model whose typed texts are followed
    std::vector<int> typed_; // by column: the width of the widest text typed since fit()
    std::vector<int> hand_; // by column: the width the user gave it since fit(), 0 none
    bool applying_ = false; // our own sizing, not the user's
    int width_ = -1; // the view's width of the last fit
};
