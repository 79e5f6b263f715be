#pragma once
// What the fiscalisation page (jvpg_05_Fiscalization) holds: the serial and fiscal-memory
// numbers, the identification number with its kind and designation, and which of its
// buttons take a click. The page copies its controls into it before an operation and
// shows it afterwards.
#include <QString>

struct TQuillonFiscalizationData {
    enum Field { None, Serial, Value, Name };

    QString serial; // ed_SERNUM_BUL
    QString memory; // ed_FMNumber_BUL
    int kind = -1; // cbx_EIK_TYPE: 0 БУЛСТАТ, 1 ЕГН, 2 ЛНЧ, 3 service number
    QString value; // ed_EIK_VALUE
    QString name; // ed_EIK_NAME
    bool valueEnabled = true; // ed_EIK_VALUE
    bool fiscalizeEnabled = true; // bbtn_Fiscalization_BUL
    bool setNumberEnabled = true; // bbtn_SET_BULSTAT
    bool readEnabled = true; // btn_ReadFiscalize
    Field refused = None; // the field refused by the last check: its control takes the focus
};
