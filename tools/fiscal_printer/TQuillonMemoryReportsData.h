#pragma once
// What the fiscal-memory report page (jvpg_08_Otcheti_02) holds: the block range and the
// date range with the kind of each report. The page copies its controls into it before an
// operation and shows it afterwards.
#include <QDateTime>
#include <QString>

struct TQuillonMemoryReportsData {
    enum Field { None, BlockStart, BlockEnd, DateEnd };

    QString blockStart, blockEnd; // ed_49H_START, ed_49H_END
    int blockKind = -1; // rg_49H: 0 short (73), 1 detailed (95); -1 none chosen
    QDateTime dateStart, dateEnd; // dtp_5EH_START, dtp_5EH_END
    int dateKind = -1; // rg_5EH: 0 short (94), 1 detailed (79); -1 none chosen
    bool idle = true; // the page's controls take input (off while a report runs)
    Field refused = None; // the field refused by the last check: its control takes the focus
};
