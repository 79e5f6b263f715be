#include "shell/gui/TColorPanel.h"

#include "shell/gui/TColorValue.h"

#include <QPalette>

TColorPanel::TColorPanel(const QString& objectName, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(objectName);
    setMinimumWidth(110);
    set_Color(0);
}

void TColorPanel::set_Color(TColor value)
{
    fColor = value;
    const QColor c = toQColor(value);
    const QColor text = c.lightness() > 128 ? Qt::black : Qt::white;
    // A palette, not a style sheet: a style sheet per panel costs the settings
    // page most of its creation time.
    QPalette p = palette();
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::ButtonText, text);
    setPalette(p);
}
