#pragma once
// Where the main window goes on the screen at first show, from the position and
// size stored in the registry and the work area of the primary screen. Edges are
// given the Windows way: right = left + width, bottom = top + height.
#include <QRect>

struct TWorkArea {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    static TWorkArea of(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }
};

struct TFormPosition {
    int top = 0, left = 0, width = 0, height = 0;
    bool operator==(const TFormPosition&) const = default;

    // A stored top or left outside the work area becomes 10; a size larger than
    // the work area shrinks to it less 10 (a too tall window also moves to top 10).
    static TFormPosition clamped(const TFormPosition& stored, const TWorkArea& w);
};
