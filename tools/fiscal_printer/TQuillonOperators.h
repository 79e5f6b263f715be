#pragma once
// One operator of the printer (1 to 16): name, password and the day's counters read
// with command 112; name (102) and password (101) written. Page
// jvpg_10_Other_04_Operators. The passwords appear as '*' in the traffic.
#include "tools/fiscal_printer/TQuillonLogic.h"


class TQuillonOperators : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    static constexpr int kMaxOperator = 16;
    void btn_GET_OPRTRClick();
    void btn_SET_OPRTRClick();
    bool read_Operator();
    bool check_OperatorCode();
    void clear_OperatorView();
    bool check_OperatorInput();
    bool write_Operator();

private:
    bool refuse(const QString& text, TQuillonOperatorData::Field field);
};
