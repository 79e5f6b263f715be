// Error texts. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

// errors.sf.FirmwareHeader: group 46, codes -28025..-28000
static const TErrorRow rows_46[] = {
    {-28025, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_FirmwareHeader{46, "errors.sf.FirmwareHeader", -28025, -28000, langAll5, rows_46};

// errors.sf.LogoReadBack: group 51, codes -42005..-42000
static const TErrorRow rows_51[] = {
    {-42005, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_LogoReadBack{51, "errors.sf.LogoReadBack", -42005, -42000, langAll5, rows_51};
