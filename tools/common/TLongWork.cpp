/*
 * Keeps the counters of a long run and decides when the event loop gets its turn. A Run resets the
 * shared state, its next() goes through pumpDue(), which may call show() and then turn(), and its
 * destructor has what was held back shown before the state goes idle.
 */
#include "tools/common/TLongWork.h"

#include <QCoreApplication>

void TLongWork::tellProgress()
{
    Q_EMIT progress(done_, total_);
}

void TLongWork::setTotal(int total)
{
    total_ = total;
    tellProgress();
}

void TLongWork::setDone(int done)
{
    done_ = done;
    tellProgress();
}

void TLongWork::show()
{
    shown_.start();
    Q_EMIT showing();
}

void TLongWork::turn()
{
    Q_EMIT pumping();
    // Restarted before the events are handled, so a handler that comes back through pumpDue()
    // within kPumpMs starts no nested turn.
    pumped_.start();
    QCoreApplication::processEvents();
}

void TLongWork::pump()
{
    show();
    turn();
}

bool TLongWork::turnIsDue() const
{
    return !pumped_.isValid() || pumped_.elapsed() >= kPumpMs;
}

void TLongWork::turnDue(bool now)
{
    if (now || turnIsDue())
        turn();
}

bool TLongWork::pumpDue()
{
    if (!turnIsDue())
        return stop_;
    if (!shown_.isValid() || shown_.elapsed() >= kShowMs)
        show();
    turn();
    return stop_;
}

TLongWork::Run::Run(TLongWork& work, int total) : work_(work), owner_(!work.running_)
{
    if (!owner_)
        return;
    keep_ = work_.keepAlive();
    work_.running_ = true;
    work_.done_ = 0;
    work_.total_ = total;
    // With both timers invalid, the first next() shows and pumps at once.
    work_.pumped_.invalidate();
    work_.shown_.invalidate();
    Q_EMIT work_.runningChanged(true);
    work_.tellProgress();
}

TLongWork::Run::~Run()
{
    if (!owner_)
        return;
    work_.show();
    Q_EMIT work_.pumping();
    work_.running_ = false;
    work_.stop_ = work_.closing_; // a stop request never outlives the run it was meant for, a close does
    Q_EMIT work_.runningChanged(false);
}

bool TLongWork::Run::next()
{
    if (!work_.pumpDue())
        return false;
    work_.stop_ = work_.closing_;
    return true;
}
