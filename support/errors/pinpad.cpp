// Error texts. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

// errors.PinPadEngine: group 1, codes 1..52
static const TErrorRow rows_1[] = {
    {1, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_PinPadEngine{1, "errors.PinPadEngine", 1, 52, langThree, rows_1};

// errors.sf.Mifare: group 38, codes -10014..-10000
static const TErrorRow rows_38[] = {
    {-10014, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_Mifare{38, "errors.sf.Mifare", -10014, -10000, langAll5, rows_38};

// errors.sf.PinPadThread: group 40, codes -16517..-16500
static const TErrorRow rows_40[] = {
    {-16517, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_PinPadThread{40, "errors.sf.PinPadThread", -16517, -16500, langAll5, rows_40};
