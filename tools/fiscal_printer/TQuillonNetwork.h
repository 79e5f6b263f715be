#pragma once
// The printer's LAN settings through command 36, on the TCP/IP page's data
// (TQuillonNetworkData; the page jvpg_10_Other_06_TCPIP takes no input while it runs).
#include "tools/fiscal_printer/TQuillonLogic.h"

class TQuillonNetwork : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    void btn_GET_TCPIPClick();
    void btn_SET_TCPIPClick();
    void clear_NetworkView();
    void parse_NetworkAnswer();
    // The four texts joined with "," carry no "," or control character: refused with
    // an alert naming the field (its index in `refused`).
    bool check_NetworkInput();
    QString build_NetworkInput();
};
