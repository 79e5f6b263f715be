#pragma once
// One operator of the printer (1 to 16): name, password and the day's counters read
// with command 112; name (102) and password (101) written. Page
// jvpg_10_Other_04_Operators. The passwords appear as '*' in the traffic.
#include "tools/fiscal_printer/TQuillonLogic.h"

#include <array>

class TQuillonOperators : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    static constexpr int kMaxOperator = 16;
    // The nine counter labels, in the order of the answer's fields 0 to 8.
    static const std::array<const char*, 9> kCounterLabels;

    void btn_GET_OPRTRClick();
    void btn_SET_OPRTRClick();
    bool read_Operator();
    bool check_OperatorCode();
    void clear_OperatorView();
    bool check_OperatorInput();
    bool write_Operator();

private:
    void enable(bool on);
};
