#pragma once
// The date-time range of a journal print or reading as its pickers hold it: a date
// picker and a time picker at each end.
#include <QDateTime>

struct TQuillonJournalRange {
    QDateTime startDate, startTime, endDate, endTime; // each picker's date-time

    QDateTime start() const { return QDateTime(startDate.date(), startTime.time()); }
    QDateTime end() const { return QDateTime(endDate.date(), endTime.time()); }
};
