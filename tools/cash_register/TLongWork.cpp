/*
 * The first Run on a TLongWork becomes its owner and alone resets the flags and counters; a Run
 * made while it lives changes nothing at its start or end. next() first handles the pending
 * events, since a click on stop can set the flag only there, and then reads it.
 */
#include "tools/cash_register/TLongWork.h"

#include <QCoreApplication>

void TLongWork::setTotal(int total)
{
    total_ = total;
    Q_EMIT progress(done_, total_);
}

void TLongWork::setDone(int done)
{
    done_ = done;
    Q_EMIT progress(done_, total_);
}

TLongWork::Run::Run(TLongWork& work, int total) : work_(work), owner_(!work.running_)
{
    if (!owner_)
        return;
    work_.running_ = true;
    work_.stop_ = false;
    work_.done_ = 0;
    work_.total_ = total;
    Q_EMIT work_.runningChanged(true);
    Q_EMIT work_.progress(0, total);
}

TLongWork::Run::~Run()
{
    if (!owner_)
        return;
    work_.running_ = false;
    work_.stop_ = false; // a stop request never outlives the run it was meant for
    Q_EMIT work_.runningChanged(false);
}

bool TLongWork::Run::next()
{
    QCoreApplication::processEvents();
    if (!work_.stop_)
        return false;
    work_.stop_ = false;
    return true;
}
