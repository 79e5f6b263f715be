// The program: the application, then the main data module, the second data
// module and the main window, in this order, and the message loop.
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TAppStyle.h"
#include "shell/gui/TQuitAfterFirstPaint.h"
#include "shell/gui/TfmMainForm.h"
#include "support/MessageBoxes.h"
#include "support/gui/TMessageBoxAlerts.h"
#include "support/gui/TQtTranslation.h"
#include "tools/gui/TDeviceTools.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new TAppStyle);
    QApplication::setApplicationName(QStringLiteral("Tilset"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tilset"));
    const TQtTranslation bulgarianButtons;
    install_DeviceTools();
    TMessageBoxAlerts alerts;
    TAlertsScope alertsScope(alerts);
    Tdm dm;
    Tsdm sdm(dm);
    TfmMainForm fmMainForm(dm, sdm);
    // for start-up measurements: the program ends after its first paint
    TQuitAfterFirstPaint quitAfterShow;
    if (qEnvironmentVariableIsSet("TILSET_QUIT_AFTER_SHOW"))
        fmMainForm.installEventFilter(&quitAfterShow);
    fmMainForm.show();
    return QApplication::exec();
}
