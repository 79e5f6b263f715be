// Error texts of the pin-pad engine, the contactless card reader and the
// pin-pad thread. Rows sorted by code; see ErrorTable.h for the row layout.
#include "support/errors/ErrorTables.h"

namespace {

// The catalogue's stand-in where a Bulgarian text was never written.
constexpr const char* kBulgarianMissing = "Моля въведете Българския вариант на обяснението на грешката!";

// The engine's table has three languages, all holding the English text.
constexpr TErrorRow engineRow(int32_t code, const char* en)
{
    return {code, {en, en, en, nullptr, nullptr}, 0};
}

// Russian and Romanian carry the English text; Bulgarian is the stand-in.
constexpr TErrorRow mifareRow(int32_t code, const char* en, const char* pl)
{
    return {code, {kBulgarianMissing, en, en, en, pl}, 0};
}

// No Polish; Russian and Romanian carry the English text.
constexpr TErrorRow threadRow(int32_t code, const char* en, const char* bg)
{
    return {code, {bg, en, en, en, nullptr}, 0};
}

constexpr TErrorRow threadRowEn(int32_t code, const char* en)
{
    return threadRow(code, en, en);
}

} // namespace

// errors.PinPadEngine: group 1, codes 1..52 (the pin-pad's own result numbers).
static constexpr TErrorRow rows_1[] = {
    engineRow(1, "General moravelt error"),
    engineRow(2, "Not valid command or sub command code"),
    engineRow(3, "Invalid parameter"),
    engineRow(4, "The address is outside limits"),
    engineRow(5, "The value is outside limits"),
    engineRow(6, "The length is outside limits"),
    engineRow(7, "The action is not permit in current state"),
    engineRow(8, "There is no data to be returned"),
    engineRow(9, "Timeout occurs"),
    engineRow(10, "Invalid key number"),
    engineRow(11, "Invalid key attributes(usage)"),
    engineRow(12, "Calling of non-existing device"),
    engineRow(13, "(Not used in this FW version)"),
    engineRow(14, "Pin entering limit exceed"),
    engineRow(15, "General in flash commands"),
    engineRow(16, "General hardware moravelt_icon_error"),
    engineRow(17, "(Not used in this FW version)"),
    engineRow(18, "The button \"CANCEL\" is pressed"),
    engineRow(19, "Invalid signature"),
    engineRow(20, "Invalid data in header"),
    engineRow(21, "Incorrect password"),
    engineRow(22, "Invalid key format"),
    engineRow(23, "General moravelt error in smart card reader"),
    engineRow(24, "Error code returned from HAL functions"),
    engineRow(25, "Invalid key (may not be present)"),
    engineRow(26, "The PIN length is <4 or >12"),
    engineRow(27, "Issuer or ICC key invalid remainder length"),
    engineRow(28, "(Not used in this FW version)"),
    engineRow(29, "(Not used in this FW version)"),
    engineRow(30, "(Not used in this FW version)"),
    engineRow(31, "The action is not permitted"),
    engineRow(32, "TMK is not loaded. The action cannot be executed"),
    engineRow(33, "Wrong key format"),
    engineRow(34, "Duplicated key"),
    engineRow(35, "General keyboard error"),
    engineRow(36, "The keyboard is no calibrated."),
    engineRow(37, "Keyboard bug detected."),
    engineRow(38, "The device is busy, tray again"),
    engineRow(39, "Device is tampered"),
    engineRow(40, "Error in encrypted head"),
    engineRow(41, "The button \"OK\" is pressed"),
    engineRow(42, "Wrong PAN"),
    engineRow(43, "Out of memory"),
    engineRow(44, "EMV error"),
    engineRow(45, "Cryptographic error"),
    engineRow(46, "Communication error"),
    engineRow(47, "Invalid firmware version"),
    engineRow(48, "Printer is out of paper"),
    engineRow(49, "Printer is overheated"),
    engineRow(50, "Device is not connected"),
    engineRow(51, "Use the chip reader"),
    engineRow(52, "End the day first"),
};
const TErrorTable tbl_PinPadEngine{1, "errors.PinPadEngine", 1, 52, langThree, rows_1};

// errors.sf.Mifare: group 38, codes -10014..-10000.
static constexpr TErrorRow rows_38[] = {
    mifareRow(-10014, "Mifare value error.", "Błąd wartości."),
    mifareRow(-10013, "Mifare access error.", "Błąd dostępu."),
    mifareRow(-10012, "Mifare bit count error.", "Błąd liczenia bitów."),
    mifareRow(-10011, "Mifare code error.", "Błąd kodu."),
    mifareRow(-10010, "Mifare authentication error.", "Bład uwierzytelnienia."),
    mifareRow(-10009, "Mifare generic error.", "Błąd ogólny."),
    mifareRow(-10008, "Mifare invalid key.", "Niewłaściwy klucz."),
    mifareRow(-10007, "Mifare EEPROM error.", "Błąd EEPROM."),
    mifareRow(-10006, "Mifare FIFO overflow.", "Przepełnienie kolejki FIFO."),
    mifareRow(-10005, "Mifare CRC error.", "Błąd CRC."),
    mifareRow(-10004, "Mifare frame error.", "Błąd ramki."),
    mifareRow(-10003, "Mifare parity error.", "Błąd parzystości."),
    mifareRow(-10002, "Mifare collision error.", "Błąd zgodności."),
    mifareRow(-10001, "Mifare timeout error.", "Limitu czasu upłynął."),
    mifareRow(-10000, "Mifare operation successful.", "Operacja powiodła się."),
};
const TErrorTable tbl_sf_Mifare{38, "errors.sf.Mifare", -10014, -10000, langAll5, rows_38};

// Pin-pad thread table: group 40, codes -16517..-16500.
static constexpr TErrorRow rows_40[] = {
    threadRowEn(-16517, "Internal error - cannot find the transaction."),
    threadRowEn(-16516, "Internal error - cannot make a transaction."),
    threadRowEn(-16515, "Wrong protocol - readByte method:(missing status byte)."),
    threadRowEn(-16514, "Wrong protocol - readByte method:(missing byte for answer type determination)."),
    threadRowEn(-16513, "Wrong protocol - readByte method:(missing event delimiter [$00]  byte)."),
    threadRowEn(-16512, "Wrong protocol - readByte method:(missing  $3E  byte)."),
    threadRow(-16511, "The tags list is empty.", kBulgarianMissing),
    threadRowEn(-16510, "The program can\"t connect to server."),
    threadRowEn(-16509, "Unsupported socket value for \"TYPE\". Wrong protocol."),
    threadRowEn(-16508, "Unsupported socket ID. Wrong protocol."),
    threadRowEn(-16507, "Received an unknown event value. Unknown or wrong protocol."),
    threadRowEn(-16506, "Received an unknown sub event value (after a network event from the device). Unknown or wrong protocol."),
    threadRowEn(-16505, "Unknown status - general error."),
    threadRowEn(-16504, "The communication thread is busy - communication with a Borika server."),
    threadRowEn(-16503, "The communication thread is busy - waiting for pinpad event."),
    threadRowEn(-16502, "The communication thread is busy - waiting for answer."),
    threadRowEn(-16501, "The communication thread is busy - execution of the command."),
    threadRowEn(-16500, "The communication thread is not started yet."),
};
const TErrorTable tbl_sf_PinPadThread{40, "errors.sf.PinPadThread", -16517, -16500, langNoPolish, rows_40};
