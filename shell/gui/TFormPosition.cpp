#include "shell/gui/TFormPosition.h"

TFormPosition TFormPosition::clamped(const TFormPosition& stored, const TWorkArea& w)
{
    TFormPosition p{10, 10, stored.width, stored.height};
    if (stored.top <= w.bottom - 30 && stored.top >= w.top)
        p.top = stored.top;
    if (stored.left <= w.right - 10 && stored.left >= w.left)
        p.left = stored.left;
    if (w.width() < stored.width)
        p.width = w.width() - 10;
    if (w.height() < stored.height) {
        p.top = 10;
        p.height = w.height() - 10;
    }
    return p;
}
