// The floor of the start-up benchmark: an empty window with five tabs, ended
// the way the program ends with TILSET_QUIT_AFTER_SHOW, after its first paint.
#include "shell/gui/TQuitAfterFirstPaint.h"

#include <QApplication>
#include <QTabWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTabWidget window;
    for (int i = 1; i <= 5; ++i)
        window.addTab(new QWidget, QStringLiteral("Page %1").arg(i));
    window.resize(1000, 700);
    TQuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
