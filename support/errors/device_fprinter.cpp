// Error texts. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

// errors.fd.OldStyle: group 2, codes -150608..-150001
static const TErrorRow rows_2[] = {
    {-150608, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_OldStyle{2, "errors.fd.OldStyle", -150608, -150001, langNoPolish, rows_2};

// errors.fd.FPrinter: group 28, codes -112008..-112000
static const TErrorRow rows_28[] = {
    {-112008, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_FPrinter{28, "errors.fd.FPrinter", -112008, -112000, langAll5, rows_28};

// errors.fd.FPrinter.Syntax: group 29, codes -112199..-112100
static const TErrorRow rows_29[] = {
    {-112199, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_FPrinter_Syntax{29, "errors.fd.FPrinter.Syntax", -112199, -112100, langAll5, rows_29};

// errors.fd.FPrinter.Values: group 30, codes -112299..-112200
static const TErrorRow rows_30[] = {
    {-112299, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_FPrinter_Values{30, "errors.fd.FPrinter.Values", -112299, -112200, langAll5, rows_30};
