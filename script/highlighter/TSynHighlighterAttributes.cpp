#include "script/highlighter/TSynHighlighterAttributes.h"

#include <QFont>

TSynHighlighterAttributes::TSynHighlighterAttributes(const QString& name, const QString& friendlyName)
    : fName(name), fFriendlyName(friendlyName)
{
}

void TSynHighlighterAttributes::set_Style(int style)
{
    fStyle = style;
    changed();
}

void TSynHighlighterAttributes::set_Foreground(std::optional<QColor> color)
{
    fForeground = color;
    changed();
}

void TSynHighlighterAttributes::set_Background(std::optional<QColor> color)
{
    fBackground = color;
    changed();
}

QTextCharFormat TSynHighlighterAttributes::format() const
{
    QTextCharFormat f;
    if (fStyle & fsBold)
        f.setFontWeight(QFont::Bold);
    if (fStyle & fsItalic)
        f.setFontItalic(true);
    if (fStyle & fsUnderline)
        f.setFontUnderline(true);
    if (fForeground)
        f.setForeground(*fForeground);
    if (fBackground)
        f.setBackground(*fBackground);
    return f;
}

void TSynHighlighterAttributes::changed()
{
    if (fOnChange)
        fOnChange();
}
