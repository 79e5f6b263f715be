// Error texts. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

// errors.sf.ServerDB: group 42, codes -43145..-43001
static const TErrorRow rows_42[] = {
    {-43145, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_ServerDB{42, "errors.sf.ServerDB", -43145, -43001, langAll5, rows_42};

// errors.sf.ProductionDB: group 50, codes -38014..-38000
static const TErrorRow rows_50[] = {
    {-38014, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_ProductionDB{50, "errors.sf.ProductionDB", -38014, -38000, langAll5, rows_50};
