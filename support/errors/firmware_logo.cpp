// Error texts of firmware-file headers and of logo transfers. Rows sorted by
// code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

namespace {

// Both tables lack Polish; their other slots all carry the English text.
constexpr TErrorRow row(int32_t code, const char* en)
{
    return {code, {en, en, en, en, nullptr}, 0};
}

} // namespace

// Firmware-file header table: group 46, codes -28025..-28000; no row for -28013.
static constexpr TErrorRow rows_46[] = {
    row(-28025, "The same CRC32."),
    row(-28024, "Different signature"),
    row(-28023, "Different CRC32."),
    row(-28022, "Different settings file version."),
    row(-28021, "This device is with the same application version."),
    row(-28020, "This device is with the same firmware version."),
    row(-28019, "Different serial number."),
    row(-28018, "Different CPU"),
    row(-28017, "Different TID."),
    row(-28016, "Different encription."),
    row(-28015, "Different header version."),
    row(-28014, "Different file types."),
    row(-28012, "The user hasn\"t enough rights to execute this operation."),
    row(-28011, "Different bootloader versions (BOOTLOADERV)"),
    row(-28010, "No error - the file header is ok."),
    row(-28009, "Unknown format."),
    row(-28008, "Different hardware versions (HRDWR)"),
    row(-28007, "Different device modification code (DD)"),
    row(-28006, "Different device model (NNNNNN)"),
    row(-28005, "Different country codes (CCC)"),
    row(-28004, "Different device types (DTP)"),
    row(-28003, "ReadByte error."),
    row(-28002, "Wrong file size."),
    row(-28001, "Common exception during the operation of file reading."),
    row(-28000, "File not exist."),
};
const TErrorTable tbl_sf_FirmwareHeader{46, "errors.sf.FirmwareHeader", -28025, -28000, langNoPolish, rows_46};

// Logo read-back table: group 51, codes -42005..-42000.
static constexpr TErrorRow rows_51[] = {
    row(-42005, "saveLogoFromFileToPrinter: wrong file type."),
    row(-42004, "saveLogoFromFileToPrinter: file not exist."),
    row(-42003, "getLogoFromPrinterToFile: Wrong file name."),
    row(-42002, "getLogoFromPrinterToFile: can not save logo to file;"),
    row(-42001, "getLogoFromPrinterToFile: Can not create target folder."),
    row(-42000, "getLogoFromPrinterToFile: Exception error"),
};
const TErrorTable tbl_sf_LogoReadBack{51, "errors.sf.LogoReadBack", -42005, -42000, langNoPolish, rows_51};
