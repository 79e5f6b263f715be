#pragma once
// Ends the application once the window it watches has been painted for the
// first time: start-up measured as a whole, the first paint included.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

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
