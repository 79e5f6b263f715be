#pragma once
// What the day's end page (jvpg_07_ZXReports) holds: the N option and the totals of the
// last report as shown. The page copies its controls into it before an operation and
// shows it afterwards.
#include <QString>

#include <array>

struct TQuillonDailyReportsData {
    bool noClearing = false; // chbx_ZREP_NOPTION: a Z report with "N"
    QString closure; // lb_Closure_1
    QString fmTotal; // lb_FM_Total_1
    bool fmTotalShown = true; // lb_FM_Total_0 and lb_FM_Total_1 (not after a report of the fiscal memory)
    std::array<QString, 8> totals; // lb_TotA_1 .. lb_TotH_1
};
