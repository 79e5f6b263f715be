#pragma once
// A gauge that follows a tool's long work: it takes the work's done and total only when
// the work's rows are shown (TLongWork::showing) and when the work ends, never per step,
// and only when what it shows changes, since a progress bar repaints itself and what
// lies under it at once on every value it is given.
#include "tools/common/TLongWork.h"
#include "tools/common/gui/TOwnBackground.h"

#include <QProgressBar>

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

inline void followWork(QProgressBar* bar, TLongWork& work)
{
    fillOwnBackground(bar);
    QObject::connect(&work, &TLongWork::showing, bar,
                     [bar, &work] { showProgress(bar, work.done(), work.total() > 0 ? work.total() : 100); });
    // The exact values at the start and at the end.
    QObject::connect(&work, &TLongWork::runningChanged, bar, [bar, &work] {
        bar->setMaximum(work.total() > 0 ? work.total() : 100);
        bar->setValue(work.done());
    });
}
