// Error texts. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

// errors.sf.Generic: group 37, codes -25..-1
static const TErrorRow rows_37[] = {
    {-25, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_Generic{37, "errors.sf.Generic", -25, -1, langAll5, rows_37};

// errors.sf.ParamCheck: group 39, codes -10530..-10500
static const TErrorRow rows_39[] = {
    {-10530, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_ParamCheck{39, "errors.sf.ParamCheck", -10530, -10500, langAll5, rows_39};

// errors.sf.Program: group 49, codes -33062..-33000
static const TErrorRow rows_49[] = {
    {-33062, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_Program{49, "errors.sf.Program", -33062, -33000, langAll5, rows_49};
