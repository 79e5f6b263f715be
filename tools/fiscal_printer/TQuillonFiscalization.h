#pragma once
// Fiscalisation and the tax identification number (page jvpg_05_Fiscalization, which
// the tree does not open): serial and fiscal-memory numbers, the identification
// number with its designation (commands 99 and 98), its check by kind, command 72
// and the diagnostic print (command 71).
#include "tools/fiscal_printer/TQuillonLogic.h"

class TQuillonFiscalization : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    bool is_Fiscalized();
    bool is_SerialNumberSet();
    bool read_FiscalData();
    void btn_ReadFiscalizeClick();
    // bbtn_Fiscalization_BUL: confirmation, then the fiscalisation.
    void bbtn_Fiscalization_BULClick();
    bool validate_EIK();
    bool check_BULSTAT(const QString& text);
    static bool check_EGN(const QString& text);
    // bbtn_SET_BULSTAT: the number's check, then save_EIK.
    void bbtn_SET_BULSTATClick();
    void print_Diagnostics();

private:
    // The status bit; false after the alert of an exception.
    bool statusBitAlerted(int byteIndex, int bitIndex);
    TQuillonFiscalizationData& d();
    // A validation alert; the refused field's control takes the focus afterwards.
    template <class F>
    void refuseField(const QString& text, F& refused, F field)
    {
        alert(text);
        refused = field;
    }
    bool read_EIK();
    void read_SerialNumbers();
    bool check_SerialNumberEntered();
    bool do_Fiscalization(QString& answer);
    void report_Failure();
    void enable_Buttons();
    bool check_EIKInput();
    bool write_EIK(QString& answer);
};
