// Error texts. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

// errors.sf.ClientServer: group 41, codes -23007..-23000
static const TErrorRow rows_41[] = {
    {-23007, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_ClientServer{41, "errors.sf.ClientServer", -23007, -23000, langAll5, rows_41};

// errors.sf.HTTPS.VaucherServer: group 43, codes -20566..-20500
static const TErrorRow rows_43[] = {
    {-20566, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_HTTPS_VaucherServer{43, "errors.sf.HTTPS.VaucherServer", -20566, -20500, langAll5, rows_43};

// errors.sf.UpdateServerDevice: group 44, codes -26017..-26000
static const TErrorRow rows_44[] = {
    {-26017, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_UpdateServerDevice{44, "errors.sf.UpdateServerDevice", -26017, -26000, langAll5, rows_44};

// errors.sf.UpdateServerList: group 45, codes -27015..-27000
static const TErrorRow rows_45[] = {
    {-27015, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_UpdateServerList{45, "errors.sf.UpdateServerList", -27015, -27000, langAll5, rows_45};

// errors.sf.ServerFile: group 47, codes -29010..-29000
static const TErrorRow rows_47[] = {
    {-29010, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_ServerFile{47, "errors.sf.ServerFile", -29010, -29000, langAll5, rows_47};

// errors.sf.TaskDate: group 48, codes -35006..-35000
static const TErrorRow rows_48[] = {
    {-35006, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_sf_TaskDate{48, "errors.sf.TaskDate", -35006, -35000, langAll5, rows_48};
