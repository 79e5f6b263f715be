#pragma once
// Writes rows as a small RTF 1.x document that word processors open: one font
// (the panes' fixed-pitch font), a colour table of the colours used, and one
// paragraph per row, each run in a group with its colour, weight and size.
// Characters beyond ASCII are written as \u escapes, so no code page is needed;
// runs without text are left out.
#include "shell/gui/RtfRows.h"

#include <QByteArray>

class TRtfWriter {
public:
    // The name written into the document's generator group; the reader takes a
    // document carrying it as one of its own.
    static constexpr const char* generatorName = "Tilset";

    static QByteArray write(const TRtfRows& rows);

private:
    static QByteArray escaped(const QString& text);
};
