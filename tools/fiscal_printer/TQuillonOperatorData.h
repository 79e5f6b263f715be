#pragma once
// What the operators page (jvpg_10_Other_04_Operators) holds: the operator's code, name
// and passwords and the day's counters read. The page copies its controls into it before
// an operation and shows it afterwards.
#include <QString>

#include <array>

struct TQuillonOperatorData {
    enum Field { None, Code, Name, Password, NewPassword };

    QString code; // cbx_OP_CODE, the list's text
    QString name; // ed_OP_NAME_1
    QString password; // ed_OP_PASS_1
    QString newPassword; // ed_OP_NEWPASS_1
    // lb_OP_BONS_1 .. lb_OP_KOREK_SALES_1, in the order of the answer's fields 0 to 8.
    std::array<QString, 9> counters;
    Field refused = None; // the field refused by the last check: its control takes the focus
};
