#pragma once
// What the header page (jvpg_01_Clishe) holds: the header and footer memos and the
// clock's pickers. The page copies its controls into it before an operation and shows
// it afterwards; the header-and-footer and clock logic work on it alone.
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

struct TQuillonClisheData {
    QString header; // mem_Header_BUL, lines joined with "\n"
    QString footer; // mem_Foother_BUL
    QDate date; // dtp_BUL_DATE
    QTime time; // dtp_BUL_TIME
    // The lines (from 0) of each memo whose reading failed: empty in their place, they
    // are no text the printer gave and are not written while they stay empty.
    QList<int> headerUnread, footerUnread;
    bool operator==(const TQuillonClisheData&) const = default;
};
