#pragma once
// The settings keep colours as blue-green-red integers (0x0000FF is red); the
// widgets take QColor.
#include "shell/TTilset_GlobalSettings.h"

#include <QColor>

inline QColor toQColor(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline TColor toTColor(const QColor& c)
{
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}
