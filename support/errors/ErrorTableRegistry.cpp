#include "support/errors/ErrorTables.h"

#include <algorithm>
#include <array>

namespace {

const std::array<const TErrorTable*, 52> kTables = {
    nullptr,
    &tbl_PinPadEngine, // 1
    &tbl_fd_OldStyle, // 2
    &tbl_fd_Generic, // 3
    &tbl_fd_FM, // 4
    &tbl_fd_PrinterDrivers, // 5
    &tbl_fd_System, // 6
    &tbl_fd_Common, // 7
    &tbl_fd_Update, // 8
    &tbl_fd_Battery, // 9
    &tbl_fd_PLU, // 10
    &tbl_fd_Service, // 11
    &tbl_fd_EJ, // 12
    &tbl_fd_ClientsDB, // 13
    &tbl_fd_CertificatesDB, // 14
    &tbl_fd_SmartCard, // 15
    &tbl_fd_SAMModule, // 16
    &tbl_fd_ExtFD, // 17
    &tbl_fd_NREServer, // 18
    &tbl_fd_NREConnection, // 19
    &tbl_fd_Work, // 20
    &tbl_fd_Modem, // 21
    &tbl_fd_ModemAP, // 22
    &tbl_fd_Network, // 23
    &tbl_fd_TAXTerminal, // 24
    &tbl_fd_FNakopitel, // 25
    &tbl_fd_RegMode, // 26
    &tbl_fd_EcrInPinPadMode, // 27
    &tbl_fd_FPrinter, // 28
    &tbl_fd_FPrinter_Syntax, // 29
    &tbl_fd_FPrinter_Values, // 30
    &tbl_fd_FlashMemory, // 31
    &tbl_fd_POSTerminal, // 32
    &tbl_fd_CryptoModule, // 33
    &tbl_fd_Online, // 34
    &tbl_fd_PenDrive, // 35
    &tbl_fd_Programming, // 36
    &tbl_sf_Generic, // 37
    &tbl_sf_Mifare, // 38
    &tbl_sf_ParamCheck, // 39
    &tbl_sf_PinPadThread, // 40
    &tbl_sf_ClientServer, // 41
    &tbl_sf_ServerDB, // 42
    &tbl_sf_HTTPS_VaucherServer, // 43
    &tbl_sf_UpdateServerDevice, // 44
    &tbl_sf_UpdateServerList, // 45
    &tbl_sf_FirmwareHeader, // 46
    &tbl_sf_ServerFile, // 47
    &tbl_sf_TaskDate, // 48
    &tbl_sf_Program, // 49
    &tbl_sf_ProductionDB, // 50
    &tbl_sf_LogoReadBack, // 51
};

} // namespace

const TErrorTable* errorTableOfGroup(uint8_t group)
{
    return group < kTables.size() ? kTables[group] : nullptr;
}

const TErrorRow* findErrorRow(const TErrorTable& table, int32_t code)
{
    auto it = std::lower_bound(table.rows.begin(), table.rows.end(), code,
                               [](const TErrorRow& r, int32_t c) { return r.code < c; });
    return (it != table.rows.end() && it->code == code) ? &*it : nullptr;
}
