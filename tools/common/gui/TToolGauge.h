#pragma once
// A gauge that follows a tool's long work: it takes the work's done and total only when
// the window gets its turn (TLongWork::pumping) and when the work ends, never per step,
// since a progress bar repaints itself at once on every value it is given.
#include "tools/common/TLongWork.h"

#include <QProgressBar>

inline void followWork(QProgressBar* bar, TLongWork& work)
{
    const auto show = [bar, &work] {
        bar->setMaximum(work.total() > 0 ? work.total() : 100);
        bar->setValue(work.done());
    };
    QObject::connect(&work, &TLongWork::pumping, bar, show);
    QObject::connect(&work, &TLongWork::runningChanged, bar, show);
}
