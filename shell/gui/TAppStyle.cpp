#include "shell/gui/TAppStyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWidget>
#include <QPixmap>

namespace {

// Two chevrons pointing right (or down), in the palette's text colour.
QIcon overflowArrows(bool horizontal, const QColor& colour)
{
    QIcon icon;
    for (const int side : {8, 16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour, side / 8.0));
        const double s = side;
        QPainterPath path;
        for (const double at : {0.2, 0.5}) {
            path.moveTo(s * at, s * 0.25);
            path.lineTo(s * (at + 0.25), s * 0.5);
            path.lineTo(s * at, s * 0.75);
        }
        if (!horizontal)
            path = QTransform(0, 1, 1, 0, 0, 0).map(path); // mirrored at the diagonal: pointing down
        painter.drawPath(path);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon TAppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
        const QPalette palette = option ? option->palette : widget ? widget->palette() : standardPalette();
        return overflowArrows(standardIcon == SP_ToolBarHorizontalExtensionButton,
                              palette.color(QPalette::ButtonText));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
