#pragma once
// The printer's LAN settings through command 36 (page jvpg_10_Other_06_TCPIP).
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QString>

class TQuillon_Network {
public:
    explicit TQuillon_Network(TQuillon_Exchange& io) : io_(io) {}

    QString ed_IPAddr, ed_SubnetMask, ed_TCPPort, ed_DefGateway, ed_MACAddr;
    bool chbx_DHCPEnabled = false;
    bool chbx_ServiceMode = false; // enables ed_MACAddr and lb_MACAddr
    QString focus;

    void clear_NetworkView();
    void parse_NetworkAnswer();
    bool read_Network(); // btn_GET_TCPIP
    // The four texts joined with "," never carry a "," or a control character.
    bool check_NetworkInput();
    QString build_NetworkInput() const;
    bool write_Network(); // btn_SET_TCPIP

private:
    TQuillon_Exchange& io_;
};
