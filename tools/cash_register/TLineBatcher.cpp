/*
 * Gathers lines and hands them to the callback as one list, checking the interval only when a line
 * arrives.
 */
#include "tools/cash_register/TLineBatcher.h"

TLineBatcher::TLineBatcher(Flush flush, int intervalMs) : flush_(std::move(flush)), intervalMs_(intervalMs)
{
    since_.start();
}

void TLineBatcher::add(const QString& line)
{
    pending_ << line;
    if (since_.elapsed() >= intervalMs_)
        flush();
}

void TLineBatcher::flush()
{
    since_.restart();
    if (pending_.isEmpty())
        return;
    const QStringList lines = std::move(pending_);
    // Emptied before the callback runs, so that lines it adds are kept.
    pending_.clear();
    flush_(lines);
}
