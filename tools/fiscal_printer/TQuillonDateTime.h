#pragma once
// The printer's clock in the pickers dtp_BUL_DATE and dtp_BUL_TIME: read with
// command 62, set with command 61 ("DD-MM-YY HH:MM:SS").
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <QDateTime>

class TQuillonDateTime : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    bool read_DateTime();
    // The device text of the pickers; empty (after an alert) when none can be made.
    QString get_DateTimeText();
    bool write_DateTime();
    void bbtn_PC_TIME_BULClick();

    // The pickers' date and time as one value.
    QDateTime pickers() const;
    void set_Pickers(const QDateTime& when);
};
