#pragma once
// What the item and operator report page (jvpg_08_Otcheti_03) holds: the report type, the
// optional item range and group, and which of its controls take input. The page copies its
// controls into it before an operation and shows it afterwards.
#include <QString>

struct TQuillonItemReportsData {
    enum Field { None, Group, RangeStart, RangeEnd };

    int type = -1; // cbx_6FH_ReportType: 0 "S", 1 "P"
    bool rangeOnly = false; // chbx_6FH_RANGEONLY
    bool groupOnly = false; // chbx_6FH_GROUPONLY
    QString rangeStart, rangeEnd, group; // ed_6FH_RANGE_START, ed_6FH_RANGE_END, ed_6FH_GROUP
    bool rangeEnabled = false; // lb_/ed_6FH_RANGE_START and _END
    bool groupOnlyEnabled = false; // chbx_6FH_GROUPONLY
    bool groupEnabled = false; // lb_6FH_GROUP, ed_6FH_GROUP
    bool idle = true; // the list, the range box and both buttons (off while a report runs)
    Field refused = None; // the field refused by the last check: its control takes the focus
};
