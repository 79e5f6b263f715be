#pragma once
// What the departments page (jvpg_10_Other_01_Departments) holds: the department's number,
// tax group and two lines, and its sales read. The page copies its controls into it before
// an operation and shows it afterwards.
#include <QString>

struct TQuillonDepartmentData {
    enum Field { None, Number, Group, Line1, Line2 };

    QString number; // ed_DEPT_NUMB
    bool numberEditable = true; // ed_DEPT_NUMB is on and shown: a refused number is reset to "1"
    int group = -1; // cbx_DEPT_TOTAX: the place in TQuillonDepartments::kTaxGroups; -1 none
    QString line1, line2; // ed_DEPNAME_1, ed_DEPNAME_2
    QString sales; // lb_DEP_RecSum_1
    QString sum; // lb_DEP_TotSum_1
    Field refused = None; // the field refused by the last check: its control takes the focus
};
