#pragma once
// The printer's LAN settings through command 36 (page jvpg_10_Other_06_TCPIP).
#include "tools/fiscal_printer/TQuillonLogic.h"

class TQuillonNetwork : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    void btn_GET_TCPIPClick();
    void btn_SET_TCPIPClick();
    void clear_NetworkView();
    void parse_NetworkAnswer();
    // The four texts joined with "," carry no "," or control character: refused with
    // an alert naming the field.
    bool check_NetworkInput();
    QString build_NetworkInput();

private:
    void enable(bool on);
};
