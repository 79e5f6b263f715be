#pragma once
// What the first report page (jvpg_08_Otcheti_01) holds: the service contracts read and
// the date range of the report of decimal and rate changes. The page copies its controls
// into it before an operation and shows it afterwards.
#include <QDateTime>
#include <QString>

#include <array>

struct TQuillonContractsData {
    bool toPrint = false; // chbx_22H_TOPRINT
    // lb_22H_LEFT_1, lb_22H_REGDATE_1, lb_22H_EIK_1, lb_22H_END_DATE_1: the answer's fields 0 to 3.
    std::array<QString, 4> contract;
    QDateTime start, end; // dtp_32H_REPSTART, dtp_32H_REPEND
    bool idle = true; // the page's controls take input (off while a report runs)
};
