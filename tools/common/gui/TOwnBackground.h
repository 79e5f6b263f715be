#pragma once
// The parts a long work repaints while it runs (a gauge, the scroll bars of a grid or a
// memo) fill their own background, with the window's colour as the page under them
// has it. The window then repaints such a part alone, not the backgrounds of the
// panel, the page and the page stack beneath it as well (a tall scroll bar's worth of
// each, every time rows or lines are shown).
#include <QAbstractScrollArea>
#include <QScrollBar>

inline void fillOwnBackground(QWidget* part)
{
    part->setAutoFillBackground(true);
}

inline void fillScrollBarsBackground(QAbstractScrollArea* area)
{
    fillOwnBackground(area->horizontalScrollBar());
    fillOwnBackground(area->verticalScrollBar());
}
