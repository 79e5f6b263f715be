// Error texts. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

// errors.fd.Generic: group 3, codes -100008..-100001
static const TErrorRow rows_3[] = {
    {-100008, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Generic{3, "errors.fd.Generic", -100008, -100001, langAll5, rows_3};

// errors.fd.FM: group 4, codes -100116..-100100
static const TErrorRow rows_4[] = {
    {-100116, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_FM{4, "errors.fd.FM", -100116, -100100, langAll5, rows_4};

// errors.fd.PrinterDrivers: group 5, codes -100414..-100400
static const TErrorRow rows_5[] = {
    {-100414, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_PrinterDrivers{5, "errors.fd.PrinterDrivers", -100414, -100400, langAll5, rows_5};

// errors.fd.System: group 6, codes -100511..-100500
static const TErrorRow rows_6[] = {
    {-100511, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_System{6, "errors.fd.System", -100511, -100500, langAll5, rows_6};

// errors.fd.Common: group 7, codes -101016..-101000
static const TErrorRow rows_7[] = {
    {-101016, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Common{7, "errors.fd.Common", -101016, -101000, langAll5, rows_7};

// errors.fd.Update: group 8, codes -101500..-101500
static const TErrorRow rows_8[] = {
    {-101500, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Update{8, "errors.fd.Update", -101500, -101500, langAll5, rows_8};

// errors.fd.Battery: group 9, codes -102018..-102000
static const TErrorRow rows_9[] = {
    {-102018, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Battery{9, "errors.fd.Battery", -102018, -102000, langAll5, rows_9};

// errors.fd.SmartCard: group 15, codes -109986..-109981
static const TErrorRow rows_15[] = {
    {-109986, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_SmartCard{15, "errors.fd.SmartCard", -109986, -109981, langAll5, rows_15};

// errors.fd.Work: group 20, codes -110301..-110300
static const TErrorRow rows_20[] = {
    {-110301, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Work{20, "errors.fd.Work", -110301, -110300, langAll5, rows_20};

// errors.fd.FlashMemory: group 31, codes -113001..-113000
static const TErrorRow rows_31[] = {
    {-113001, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_FlashMemory{31, "errors.fd.FlashMemory", -113001, -113000, langAll5, rows_31};

// errors.fd.PenDrive: group 35, codes -170005..-170000
static const TErrorRow rows_35[] = {
    {-170005, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_PenDrive{35, "errors.fd.PenDrive", -170005, -170000, langAll5, rows_35};

// errors.fd.Programming: group 36, codes -120003..-120000
static const TErrorRow rows_36[] = {
    {-120003, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Programming{36, "errors.fd.Programming", -120003, -120000, langAll5, rows_36};
