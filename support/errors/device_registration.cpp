// Error texts. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

// errors.fd.PLU: group 10, codes -103008..-103000
static const TErrorRow rows_10[] = {
    {-103008, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_PLU{10, "errors.fd.PLU", -103008, -103000, langAll5, rows_10};

// errors.fd.Service: group 11, codes -104012..-104000
static const TErrorRow rows_11[] = {
    {-104012, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_Service{11, "errors.fd.Service", -104012, -104000, langAll5, rows_11};

// errors.fd.EJ: group 12, codes -105013..-105000
static const TErrorRow rows_12[] = {
    {-105013, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_EJ{12, "errors.fd.EJ", -105013, -105000, langAll5, rows_12};

// errors.fd.ClientsDB: group 13, codes -106004..-106000
static const TErrorRow rows_13[] = {
    {-106004, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_ClientsDB{13, "errors.fd.ClientsDB", -106004, -106000, langAll5, rows_13};

// errors.fd.CertificatesDB: group 14, codes -107007..-107001
static const TErrorRow rows_14[] = {
    {-107007, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_CertificatesDB{14, "errors.fd.CertificatesDB", -107007, -107001, langAll5, rows_14};

// errors.fd.SAMModule: group 16, codes -110025..-110000
static const TErrorRow rows_16[] = {
    {-110025, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_SAMModule{16, "errors.fd.SAMModule", -110025, -110000, langAll5, rows_16};

// errors.fd.ExtFD: group 17, codes -110112..-110100
static const TErrorRow rows_17[] = {
    {-110112, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_ExtFD{17, "errors.fd.ExtFD", -110112, -110100, langAll5, rows_17};

// errors.fd.RegMode: group 26, codes -111094..-111000
static const TErrorRow rows_26[] = {
    {-111094, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_RegMode{26, "errors.fd.RegMode", -111094, -111000, langAll5, rows_26};

// errors.fd.CryptoModule: group 33, codes -117999..-114998
static const TErrorRow rows_33[] = {
    {-117999, {nullptr, "", nullptr, nullptr, nullptr}, 0}, // placeholder until the table is filled
};
const TErrorTable tbl_fd_CryptoModule{33, "errors.fd.CryptoModule", -117999, -114998, langAll5, rows_33};
