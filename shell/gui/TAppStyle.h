#pragma once
// The program's style: the platform's own, except that the overflow arrows of
// menu bars and tool bars are drawn here. The platform reads them from pictures
// whose type it finds by asking every image-format plugin, so the first menu bar
// would load all of those plugins at start-up.
#include <QProxyStyle>

class TAppStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
