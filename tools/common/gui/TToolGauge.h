#pragma once
// What a tool's long work shows in the window: the gauge that follows it and the stop
// that ends it.
//
// A gauge takes the work's done and total only when the work's rows are shown
// (TLongWork::showing) and when a run starts and ends, never per step, and only when
// what it shows changes, since a progress bar repaints itself and what lies under it at
// once on every value it is given.
//
// A gauge and a stop follow the runs that start while their place is shown (their page
// the current one, their tab chosen): a run started on another page leaves a gauge as
// it was, makes no gauge appear and no stop live out of sight, and of a page's two
// stops on two tabs only the one beside the reading that runs is.
#include "tools/common/TLongWork.h"
#include "tools/common/gui/TOwnBackground.h"

#include <QAbstractButton>
#include <QProgressBar>

#include <algorithm>
#include <memory>
#include <utility>

// Puts `value` of `maximum` on the bar when the bar would show it otherwise than it
// does: another percentage or another length of its filled part. A maximum of 0 is a
// bar of unknown length.
inline void showProgress(QProgressBar* bar, int value, int maximum)
{
    if (bar->minimum() != 0 || bar->maximum() != maximum || bar->value() < 0 || maximum <= 0) {
        bar->setRange(0, maximum);
        bar->setValue(value);
        return;
    }
    const auto shown = [bar, maximum](int v) {
        return std::pair{qint64(v) * 100 / maximum, qint64(v) * bar->width() / maximum};
    };
    if (value == maximum || shown(value) != shown(bar->value()))
        bar->setValue(value);
}

// A gauge shown only while a work runs keeps its room while hidden, so the controls
// around it stay where they are when it comes up (the stop button under the pointer).
inline void keepRoomWhenHidden(QProgressBar* bar)
{
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    bar->setSizePolicy(policy);
}

// True when the place of `w` in its window is shown: the page it stands on is the
// current one, and so is its tab (`w` itself may be hidden).
inline bool placeShown(const QWidget* w)
{
    const QWidget* place = w->parentWidget();
    return place && place->isVisibleTo(place->window());
}

// How a gauge shows the work.
struct TGaugeShape {
    // The bar's length while the work tells no total; 0: a bar of unknown length.
    int lengthUnknown = 100;
    // Shown only while a run goes that started with the bar's place shown, hidden else
    // (hidden and shown, so that a layout keeping a hidden bar's room keeps it).
    bool onlyWhileRunning = false;
    // Empty once the run has ended; else the bar keeps the run's last values.
    bool emptiedAtTheEnd = false;
};

inline void followWork(QProgressBar* bar, TLongWork& work, TGaugeShape shape = {})
{
    fillOwnBackground(bar);
    const auto length = [&work, shape] { return work.total() > 0 ? work.total() : shape.lengthUnknown; };
    const auto value = [&work, shape, length] {
        const int n = length();
        return n <= 0 || (shape.emptiedAtTheEnd && !work.running()) ? 0 : std::min(work.done(), n);
    };
    // True while a run goes that started with the bar's place shown: the bar's own.
    const auto own = std::make_shared<bool>(work.running() && placeShown(bar));
    QObject::connect(&work, &TLongWork::showing, bar, [bar, own, length, value] {
        if (*own)
            showProgress(bar, value(), length());
    });
    // The exact values at the start and at the end.
    QObject::connect(&work, &TLongWork::runningChanged, bar, [bar, shape, own, length, value](bool running) {
        if (running)
            *own = placeShown(bar);
        if (*own) {
            bar->setRange(0, length());
            bar->setValue(value());
        }
        if (shape.onlyWhileRunning)
            bar->setVisible(running && *own);
        if (!running)
            *own = false;
    });
    if (shape.onlyWhileRunning)
        bar->setVisible(work.running() && placeShown(bar));
}

// A stop of the work ("Стоп", "Прекратяване на операцията"): it takes clicks exactly
// while a run goes that started with its place shown, and a click asks that run to stop,
// straight and not as an operation of its own (one is going). A button then turns
// itself off; a check box stays ticked until it is live again for the next run.
inline void followWork(QAbstractButton* stop, TLongWork& work)
{
    stop->setEnabled(work.running() && placeShown(stop));
    QObject::connect(&work, &TLongWork::runningChanged, stop, [stop](bool running) {
        const bool live = running && placeShown(stop);
        if (live && stop->isCheckable())
            stop->setChecked(false);
        stop->setEnabled(live);
    });
    if (stop->isCheckable()) {
        QObject::connect(stop, &QAbstractButton::toggled, stop, [&work](bool ticked) {
            if (ticked)
                work.requestStop();
        });
    } else {
        QObject::connect(stop, &QAbstractButton::clicked, stop, [stop, &work] {
            work.requestStop();
            stop->setEnabled(false);
        });
    }
}
