#pragma once
// What the journal's print and reading pages both hold: the document type, the
// date-time range (a date picker and a time picker at each end), the document numbers
// (optionally of one Z report) and the field a check refused.
#include <QDateTime>
#include <QString>

// The field a check refused: its control takes the focus.
enum class TQuillonJournalField { None, RangeEnd, ZNumber, From, To };

struct TQuillonJournalRange {
    QDateTime startDate, startTime, endDate, endTime; // each picker's date-time

    QDateTime start() const { return QDateTime(startDate.date(), startTime.time()); }
    QDateTime end() const { return QDateTime(endDate.date(), endTime.time()); }
};

struct TQuillonJournalNumbers {
    bool withZ = false; // the Z box: the documents of that Z report
    QString zNumber, from, to; // the Z report's number, the from and to document numbers
};

struct TQuillonJournalChoice {
    int type = -1; // the document type list: the place in TQuillonJournal::kDocumentTypes
    TQuillonJournalRange range;
    TQuillonJournalNumbers numbers;
    TQuillonJournalField refused = TQuillonJournalField::None; // its control takes the focus
};
