#pragma once
// The step check of the scans that cost one exchange per number (items, client
// places): a stop asked for is seen at every step, while the window gets its turn
// (paint, clicks) at most every 20 ms instead of between every two exchanges.
#include "tools/common/TLongWork.h"

#include <QElapsedTimer>

class TKB32Pump {
public:
    TKB32Pump(TLongWork& work, TLongWork::Run& run) : work_(work), run_(run) { timer_.start(); }

    // True when the run is to stop.
    bool stop()
    {
        if (work_.stopRequested())
            return true;
        if (timer_.elapsed() < kIntervalMs)
            return false;
        timer_.restart();
        return run_.next();
    }

private:
    static constexpr qint64 kIntervalMs = 20;
    TLongWork& work_;
    TLongWork::Run& run_;
    QElapsedTimer timer_;
};
