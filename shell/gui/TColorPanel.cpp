#include "shell/gui/TColorPanel.h"

#include "shell/gui/TColorValue.h"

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
    setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(c.name(), text.name()));
}
