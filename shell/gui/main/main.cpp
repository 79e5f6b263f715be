// The program: the application, then the main data module, the second data
// module and the main window, in this order, and the message loop.
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TfmMainForm.h"
#include "support/MessageBoxes.h"
#include "support/gui/TMessageBoxAlerts.h"
#include "support/gui/TQtTranslation.h"
#include "tools/gui/TDeviceTools.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// With TILSET_QUIT_AFTER_SHOW set the program ends once its window has been
// painted for the first time: start-up can then be measured as a whole.
class TQuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // exit, not quit: quit would ask the window whether it may close
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tilset"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tilset"));
    const TQtTranslation bulgarianButtons;
    install_DeviceTools();
    TMessageBoxAlerts alerts;
    TAlertsScope alertsScope(alerts);
    Tdm dm;
    Tsdm sdm(dm);
    TfmMainForm fmMainForm(dm, sdm);
    TQuitAfterFirstPaint quitAfterShow;
    if (qEnvironmentVariableIsSet("TILSET_QUIT_AFTER_SHOW"))
        fmMainForm.installEventFilter(&quitAfterShow);
    fmMainForm.show();
    return QApplication::exec();
}
