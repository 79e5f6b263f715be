// Error texts. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

// errors.fd.NREServer: group 18, codes -110226..-110200
static const TErrorRow rows_18[] = {
    {-110226, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_NREServer{18, "errors.fd.NREServer", -110226, -110200, langAll5, rows_18};

// errors.fd.NREConnection: group 19, codes -110496..-110400
static const TErrorRow rows_19[] = {
    {-110496, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_NREConnection{19, "errors.fd.NREConnection", -110496, -110400, langAll5, rows_19};

// errors.fd.Modem: group 21, codes -110511..-110500
static const TErrorRow rows_21[] = {
    {-110511, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Modem{21, "errors.fd.Modem", -110511, -110500, langAll5, rows_21};

// errors.fd.ModemAP: group 22, codes -110601..-110601
static const TErrorRow rows_22[] = {
    {-110601, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_ModemAP{22, "errors.fd.ModemAP", -110601, -110601, langAll5, rows_22};

// errors.fd.Network: group 23, codes -110706..-110700
static const TErrorRow rows_23[] = {
    {-110706, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Network{23, "errors.fd.Network", -110706, -110700, langAll5, rows_23};

// errors.fd.TAXTerminal: group 24, codes -110855..-110800
static const TErrorRow rows_24[] = {
    {-110855, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_TAXTerminal{24, "errors.fd.TAXTerminal", -110855, -110800, langAll5, rows_24};

// errors.fd.FNakopitel: group 25, codes -110979..-110900
static const TErrorRow rows_25[] = {
    {-110979, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_FNakopitel{25, "errors.fd.FNakopitel", -110979, -110900, langAll5, rows_25};

// errors.fd.EcrInPinPadMode: group 27, codes -111703..-111500
static const TErrorRow rows_27[] = {
    {-111703, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_EcrInPinPadMode{27, "errors.fd.EcrInPinPadMode", -111703, -111500, langAll5, rows_27};

// errors.fd.POSTerminal: group 32, codes -114000..-114000
static const TErrorRow rows_32[] = {
    {-114000, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_POSTerminal{32, "errors.fd.POSTerminal", -114000, -114000, langAll5, rows_32};

// errors.fd.Online: group 34, codes -118007..-118000
static const TErrorRow rows_34[] = {
    {-118007, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Online{34, "errors.fd.Online", -118007, -118000, langAll5, rows_34};
