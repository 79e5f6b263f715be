#pragma once
// A traffic log pane as the data module's handlers write it: coloured pieces of
// text appended to the current row. The main window's readable and hexadecimal
// panes implement it; tests use a pane that records the pieces.
#include "shell/TTilset_GlobalSettings.h"

#include <QString>

class TLogPane {
public:
    virtual ~TLogPane() = default;
    // Appends `text` at the end of the pane in `color` (0xBBGGRR).
    virtual void add_Text(const QString& text, TColor color) = 0;
    // Scrolls to the last line.
    virtual void scrollToEnd() = 0;
    // Ends the row: the next text starts a new line (none on an empty pane).
    virtual void initForSniff() = 0;
    // Caret to the end and, when the pane is the one shown, the focus.
    virtual void focus_End() { }
};
