// The device variables of series C that command 255 writes (Set_) and reads (Get_),
// one row per variable, numbered as the device knows them.
#include "core/TFiscalDevice.h"
#include "descriptions/series/StdRows.h"

#include <QString>

namespace {

// A variable written by command 255/number/0. Rows without their own index use the
// shared write builder; the others add their command themselves, with the index
// range the variable has.
struct TVariableWriteRow {
    int number = 0;
    QStringView name{};
    QStringView command{}; // when the command is not named "Set_" + name
    std::uint16_t nameMaxLength = 0; // when VariableName takes more than the name's length
    TParamRow index{};
    TParamRow value{};
};

// A variable read by command 255/number/version.
struct TVariableReadRow {
    int number = 0;
    QStringView name{};
    std::uint16_t version = 1;
};

// clang-format off
const TVariableWriteRow kWrites[] = {
    {.number = 0, .name = u"FpComBaudRate", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"9")},
    {.number = 1, .name = u"AutoPaperCutting", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 2, .name = u"PaperCuttingType", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 3, .name = u"BarCodeHeight", .value = in(u"Value", ptInteger, 1, 2, chk("PTUL")).limits(u"1", u"10")},
    {.number = 4, .name = u"BarcodeName", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 5, .name = u"ComPortBaudRate", .value = in(u"Value", ptInteger, 1, 6, chk("PTUL")).limits(u"0", u"999999")},
    {.number = 6, .name = u"ComPortProtocol", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"9")},
    {.number = 7, .name = u"MainInterfaceType", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"4")},
    {.number = 8, .name = u"TimeOutBeforePrintFlush", .value = in(u"Value", ptInteger, 1, 9, chk("PTUL")).limits(u"0", u"999999999")},
    {.number = 9, .name = u"WorkBatteryIncluded", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 10, .name = u"Dec2xLineSpacing", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"5")},
    {.number = 11, .name = u"PrintFontType", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"5")},
    {.number = 12, .name = u"FooterEmptyLines", .value = in(u"Value", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"10")},
    {.number = 13, .name = u"HeaderMinLines", .value = in(u"Value", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"10")},
    {.number = 14, .name = u"LogoPrintAfterFooter", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 15, .name = u"EnableNearPaperEnd", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 16, .name = u"DateFromNAPServDisable", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 17, .name = u"AutoPowerOff", .value = in(u"Value", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"15")},
    {.number = 18, .name = u"BkLight_AutoOff", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"5")},
    {.number = 19, .name = u"PinpadComPort", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"1", u"4")},
    {.number = 20, .name = u"PinpadComBaudRate", .value = in(u"Value", ptInteger, 1, 6, chk("PTUL")).limits(u"0", u"999999")},
    {.number = 21, .name = u"PinpadType", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"9")},
    {.number = 22, .name = u"PinpadConnectionType", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 23, .name = u"PinpadReceiptCopies", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"3")},
    {.number = 24, .name = u"PinpadReceiptInfo", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 25, .name = u"PinpadPaymentMenu", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 26, .name = u"PinpadLoyaltyPayment", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 27, .name = u"BthEnable", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 28, .name = u"BthDiscoverability", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 29, .name = u"BthPairing", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"2")},
    {.number = 30, .name = u"BthPinCode", .value = in(u"Value", ptString, 4, 4, chk("XN"))},
    {.number = 31, .name = u"BthVersion", .value = in(u"Value", ptString, 0, 218, chk("XN"))},
    {.number = 32, .name = u"BthAddress", .value = in(u"Value", ptString, 0, 218, chk("XN"))},
    {.number = 33, .name = u"EcrLogNumber", .value = in(u"Value", ptInteger, 1, 4, chk("PTUL")).limits(u"0", u"9999")},
    {.number = 34, .name = u"EcrExtendedReceipt", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 35, .name = u"EcrDoveriteli", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 36, .name = u"EcrWithoutPasswords", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 37, .name = u"EcrAskForPassword", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 38, .name = u"EcrAskForVoidPassword", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 39, .name = u"EcrConnectedOperReport", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 40, .name = u"EcrConnectedDeptReport", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 41, .name = u"EcrConnectedPluSalesReport", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 42, .name = u"EcrConnectedGroupsReport", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 43, .name = u"EcrConnectedCashReport", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 44, .name = u"EcrUserPeriodReports", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 45, .name = u"EcrPluDailyClearing", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 46, .name = u"EcrSafeOpening", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 47, .name = u"EcrScaleBarMask", .value = in(u"Value", ptString, 1, 10, chk("XN"))},
    {.number = 48, .name = u"EcrNumberBarcode", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"1", u"4")},
    {.number = 49, .name = u"RegModeOnIdle", .value = in(u"Value", ptInteger, 1, 11, chk("PTUL")).limits(u"1", u"2147483647")},
    {.number = 50, .name = u"FlushAtEndOnly", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 51, .name = u"EcrMidnightWarning", .value = in(u"Value", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"60")},
    {.number = 52, .name = u"EcrMandatorySubtotal", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 53, .name = u"Seller", .value = in(u"Value", ptString, 1, 36, chk("XN"))},
    {.number = 54, .name = u"AutoMonthReport", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 55, .name = u"EcrUnsentWarning", .value = in(u"Value", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"24")},
    {.number = 56, .name = u"CurrNameLocal", .value = in(u"Value", ptString, 0, 3, chk("XN"))},
    {.number = 57, .name = u"CurrNameForeign", .value = in(u"Value", ptString, 0, 3, chk("XN"))},
    {.number = 58, .name = u"ExchangeRate", .value = in(u"Value", ptInteger, 1, 9, chk("PTUL")).limits(u"0", u"999999999")},
    {.number = 59, .name = u"Unit_name", .index = in(u"Index", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"19"), .value = in(u"Value", ptString, 0, 6, chk("XN"))},
    {.number = 60, .name = u"Header", .index = in(u"Index", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"9"), .value = in(u"Value", ptString, 0, 64, chk("XN"))},
    {.number = 61, .name = u"Footer", .index = in(u"Index", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"9"), .value = in(u"Value", ptString, 0, 64, chk("XN"))},
    {.number = 62, .name = u"OperName", .index = in(u"Index", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"9"), .value = in(u"Value", ptString, 1, 32, chk("XN"))},
    {.number = 63, .name = u"OperPasw", .index = in(u"Index", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"9"), .value = in(u"Value", ptString, 1, 8, chk("XN"))},
    {.number = 64, .name = u"PayName", .index = in(u"Index", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"5"), .value = in(u"Value", ptString, 1, 16, chk("XN"))},
    {.number = 65, .name = u"Payment_forbidden", .index = in(u"Index", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"5"), .value = in(u"Value", ptInteger, 1, 1, chk("PUL")).limits(u"0", u"1")},
    {.number = 66, .name = u"KAxx_PluCode", .nameMaxLength = 17, .index = in(u"Index", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"35"), .value = in(u"Value", ptInteger, 1, 5, chk("PUL")).limits(u"0", u"99999")},
    {.number = 67, .name = u"KeyNDB_value", .value = in(u"Value", ptInteger, 1, 9, chk("PTUL")).limits(u"0", u"999999999")},
    {.number = 68, .name = u"KeyNDB_percentage", .value = in(u"Value", ptInteger, 1, 4, chk("PTUL")).limits(u"0", u"9999")},
    {.number = 69, .name = u"KeyOTS_value", .value = in(u"Value", ptInteger, 1, 9, chk("PTUL")).limits(u"0", u"999999999")},
    {.number = 70, .name = u"KeyOTS_percentage", .value = in(u"Value", ptInteger, 1, 4, chk("PTUL")).limits(u"0", u"9999")},
    {.number = 71, .name = u"KeyNDB_forbidden", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 72, .name = u"KeyOTS_forbidden", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 73, .name = u"ServPasw", .value = in(u"Value", ptString, 0, 8, chk("XN"))},
    {.number = 74, .name = u"ServMessage", .index = in(u"Index", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"10"), .value = in(u"Value", ptString, 0, 64, chk("P"))},
    {.number = 75, .name = u"ServiceDate", .value = in(u"Value", ptString, 0, 21, chk("PXN"))},
    {.number = 76, .name = u"PrnQuality", .value = in(u"Value", ptInteger, 0, 2, chk("PTUL")).limits(u"0", u"20")},
    {.number = 77, .name = u"PrintColumns", .value = in(u"Value", ptInteger, 0, 2, chk("PTUL")).limits(u"32", u"64")},
    {.number = 78, .name = u"EmptyLineAfterTotal", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 79, .name = u"DblHeigh_totalinreg", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 80, .name = u"Bold_payments", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 81, .name = u"DublReceipts", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 82, .name = u"IntUseReceipts", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 83, .name = u"BarcodePrint", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 84, .name = u"LogoPrint", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 85, .name = u"DoveriteliPrint", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 86, .name = u"ForeignPrint", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 87, .name = u"VatPrintEnable", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 88, .name = u"CondensedPrint", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 89, .name = u"DsblKeyZreport", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 90, .name = u"DsblKeyXreport", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 91, .name = u"DsblKeyDiagnostics", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 92, .name = u"DsblKeyFmReports", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 93, .name = u"DsblKeyJournal", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 94, .name = u"DsblKeyDateTime", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 95, .name = u"DsblKeyCloseReceipt", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 96, .name = u"DsblKeyCancelReceipt", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 97, .name = u"ModemModel", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"3")},
    {.number = 98, .name = u"SimPin", .value = in(u"Value", ptString, 0, 16, chk("PXN"))},
    {.number = 99, .name = u"LanMAC", .value = in(u"Value", ptString, 0, 12, chk("PXN"))},
    {.number = 100, .name = u"DHCPenable", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 101, .name = u"LAN_IP", .value = in(u"Value", ptString, 0, 15, chk("PXN"))},
    {.number = 102, .name = u"LAN_NetMask", .value = in(u"Value", ptString, 0, 15, chk("PXN"))},
    {.number = 103, .name = u"LAN_Gateway", .value = in(u"Value", ptString, 0, 15, chk("PXN"))},
    {.number = 104, .name = u"LAN_PriDNS", .value = in(u"Value", ptString, 0, 15, chk("PXN"))},
    {.number = 105, .name = u"LAN_SecDNS", .value = in(u"Value", ptString, 1, 15, chk("PXN"))},
    {.number = 106, .name = u"LANport_fpCommands", .value = in(u"Value", ptInteger, 1, 11, chk("PTUL")).limits(u"0", u"2147483647").preset(u"3999")},
    {.number = 107, .name = u"ItemGroups_name", .index = in(u"Index", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"99"), .value = in(u"Value", ptString, 0, 32, chk("-"))},
    {.number = 108, .name = u"Dept_price", .index = in(u"Index", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"99"), .value = in(u"Value", ptInteger, 0, 9, chk("PUL")).limits(u"0", u"999999999")},
    {.number = 109, .name = u"Dept_vat", .command = u"Set_Dept_name", .index = in(u"Index", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"99"), .value = in(u"Value", ptInteger, 1, 1, chk("PUL")).limits(u"1", u"8")},
    {.number = 110, .name = u"KVX_Algo", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 111, .name = u"EIK_validation", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 112, .name = u"EGN_validation", .value = in(u"Value", ptInteger, 1, 1, chk("PTUL")).limits(u"0", u"1")},
    {.number = 113, .name = u"Bonuses", .index = in(u"Index", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"99"), .value = in(u"Value", ptString, 0, 64, chk("P"))},
    {.number = 114, .name = u"TextReducedVAT", .index = in(u"Index", ptInteger, 1, 2, chk("PTUL")).limits(u"0", u"99"), .value = in(u"Value", ptString, 0, 42, chk("P"))},
    {.number = 115, .name = u"TAXlabel", .value = in(u"Value", ptString, 1, 10, chk("PXN"))},
};

const TVariableReadRow kReads[] = {
    {0, u"FpComBaudRate", 1},
    {1, u"AutoPaperCutting", 1},
    {2, u"PaperCuttingType", 1},
    {3, u"BarCodeHeight", 1},
    {4, u"BarcodeName", 1},
    {5, u"ComPortBaudRate", 1},
    {6, u"ComPortProtocol", 1},
    {7, u"MainInterfaceType", 1},
    {8, u"TimeOutBeforePrintFlush", 1},
    {9, u"WorkBatteryIncluded", 1},
    {10, u"Dec2xLineSpacing", 1},
    {11, u"PrintFontType", 1},
    {12, u"FooterEmptyLines", 1},
    {13, u"HeaderMinLines", 1},
    {14, u"LogoPrintAfterFooter", 1},
    {15, u"EnableNearPaperEnd", 1},
    {16, u"DateFromNAPServDisable", 1},
    {17, u"AutoPowerOff", 1},
    {18, u"BkLight_AutoOff", 1},
    {19, u"PinpadComPort", 1},
    {20, u"PinpadComBaudRate", 1},
    {21, u"PinpadType", 1},
    {22, u"PinpadConnectionType", 1},
    {23, u"PinpadReceiptCopies", 1},
    {24, u"PinpadReceiptInfo", 1},
    {25, u"PinpadPaymentMenu", 1},
    {26, u"PinpadLoyaltyPayment", 1},
    {27, u"BthEnable", 1},
    {28, u"BthDiscoverability", 1},
    {29, u"BthPairing", 1},
    {30, u"BthPinCode", 1},
    {31, u"BthVersion", 1},
    {32, u"BthAddress", 1},
    {33, u"EcrLogNumber", 1},
    {34, u"EcrExtendedReceipt", 1},
    {35, u"EcrDoveriteli", 1},
    {36, u"EcrWithoutPasswords", 1},
    {37, u"EcrAskForPassword", 1},
    {38, u"EcrAskForVoidPassword", 1},
    {39, u"EcrConnectedOperReport", 1},
    {40, u"EcrConnectedDeptReport", 1},
    {41, u"EcrConnectedPluSalesReport", 1},
    {42, u"EcrConnectedGroupsReport", 1},
    {43, u"EcrConnectedCashReport", 1},
    {44, u"EcrUserPeriodReports", 1},
    {45, u"EcrPluDailyClearing", 1},
    {46, u"EcrSafeOpening", 1},
    {47, u"EcrScaleBarMask", 1},
    {48, u"EcrNumberBarcode", 1},
    {49, u"RegModeOnIdle", 1},
    {50, u"FlushAtEndOnly", 1},
    {51, u"EcrMidnightWarning", 1},
    {52, u"EcrMandatorySubtotal", 1},
    {53, u"Seller", 1},
    {54, u"AutoMonthReport", 1},
    {55, u"EcrUnsentWarning", 1},
    {56, u"CurrNameLocal", 1},
    {57, u"CurrNameForeign", 1},
    {58, u"ExchangeRate", 1},
    {59, u"Unit_name", 1},
    {60, u"Header", 1},
    {61, u"Footer", 1},
    {62, u"OperName", 1},
    {63, u"OperPasw", 1},
    {64, u"PayName", 1},
    {65, u"Payment_forbidden", 1},
    {66, u"KAxx_PluCode", 1},
    {67, u"KeyNDB_value", 0},
    {68, u"KeyNDB_percentage", 0},
    {69, u"KeyOTS_value", 0},
    {70, u"KeyOTS_percentage", 0},
    {71, u"KeyNDB_forbidden", 1},
    {72, u"KeyOTS_forbidden", 1},
    {73, u"ServPasw", 1},
    {74, u"ServMessage", 1},
    {75, u"ServiceDate", 1},
    {76, u"PrnQuality", 1},
    {77, u"PrintColumns", 1},
    {78, u"EmptyLineAfterTotal", 1},
    {79, u"DblHeigh_totalinreg", 1},
    {80, u"Bold_payments", 1},
    {81, u"DublReceipts", 1},
    {82, u"IntUseReceipts", 1},
    {83, u"BarcodePrint", 1},
    {84, u"LogoPrint", 1},
    {85, u"DoveriteliPrint", 1},
    {86, u"ForeignPrint", 1},
    {87, u"VatPrintEnable", 1},
    {88, u"CondensedPrint", 1},
    {89, u"DsblKeyZreport", 1},
    {90, u"DsblKeyXreport", 1},
    {91, u"DsblKeyDiagnostics", 1},
    {92, u"DsblKeyFmReports", 1},
    {93, u"DsblKeyJournal", 1},
    {94, u"DsblKeyDateTime", 1},
    {95, u"DsblKeyCloseReceipt", 1},
    {96, u"DsblKeyCancelReceipt", 1},
    {97, u"ModemModel", 1},
    {98, u"SimPin", 1},
    {99, u"LanMAC", 1},
    {100, u"DHCPenable", 1},
    {101, u"LAN_IP", 1},
    {102, u"LAN_NetMask", 1},
    {103, u"LAN_Gateway", 1},
    {104, u"LAN_PriDNS", 1},
    {105, u"LAN_SecDNS", 1},
    {106, u"LANport_fpCommands", 1},
    {107, u"ItemGroups_name", 1},
    {108, u"Dept_price", 1},
    {109, u"Dept_name", 1},
    {110, u"KVX_Algo", 1},
    {111, u"EIK_validation", 1},
    {112, u"EGN_validation", 1},
    {113, u"Bonuses", 1},
    {114, u"TextReducedVAT", 1},
    {115, u"TAXlabel", 1},
    {116, u"nZreport", 1},
    {117, u"nReset", 1},
    {118, u"nVatChanges", 1},
    {119, u"nIDnumberChanges", 1},
    {120, u"nFMnumberChanges", 1},
    {121, u"nTAXnumberChanges", 1},
    {122, u"valVat", 1},
    {123, u"FMDeviceID", 1},
    {124, u"IDnumber", 1},
    {125, u"FMnumber", 1},
    {126, u"TAXnumber", 1},
    {127, u"FmWriteDateTime", 1},
    {128, u"LastValiddate", 1},
    {129, u"UNP", 1},
    {130, u"StornoUNP", 1},
    {131, u"Fiscalized", 1},
    {132, u"DFR_needed", 1},
    {133, u"DecimalPoint", 1},
    {134, u"nBon", 1},
    {135, u"nFBon", 1},
    {136, u"nInvoice", 1},
    {137, u"InvoiceRangeBeg", 1},
    {138, u"InvoiceRangeEnd", 1},
    {139, u"nFBonDailyCount", 1},
    {140, u"nLastFiscalDoc", 1},
    {141, u"CurrClerk", 1},
    {142, u"EJNewJurnal", 1},
    {143, u"EJNumber", 1},
    {144, u"DateLastSucceededSent", 1},
    {145, u"NapRegistered", 1},
    {146, u"DeregOnSever", 1},
};

// clang-format on

TLoadResult failedAt(int number, int version, const QString& name)
{
    return TLoadResult::failed(QStringLiteral("commands"), commandKey(255, number, version) + QLatin1Char(' ') + name);
}

bool add_OwnWrite(TFiscalDevice& core, const TVariableWriteRow& row, const QString& command)
{
    const QString name = row.name.toString();
    const auto nameLength = row.nameMaxLength ? row.nameMaxLength : std::uint16_t(name.size());
    return bool(TDescriptionLoader(core).load_Command(
        {.code = 255,
         .variant = row.number,
         .group = u"config",
         .name = command,
         .params = {in(u"VariableName", ptString, 1, nameLength, chk("PN")).preset(name), row.index, row.value,
                    std_Builder<seriaC, add_Std_ErrorCode>}}));
}

bool add_Write(TFiscalDevice& core, const TVariableWriteRow& row, const QString& command)
{
    if (!row.index.name.isEmpty())
        return add_OwnWrite(core, row, command);
    const TParamRow& v = row.value;
    return add_Std_Write255(core, std::uint16_t(row.number), 0, row.name.toString(), 0, v.value.toString(), v.type,
                            v.low.toString(), v.upp.toString(), v.minLength, v.maxLength, v.checks);
}

} // namespace

TLoadResult add_Std_WriteVariables(TFiscalDevice& core)
{
    for (const TVariableWriteRow& row : kWrites) {
        const QString command =
            row.command.isEmpty() ? QStringLiteral("Set_") + row.name.toString() : row.command.toString();
        if (!add_Write(core, row, command))
            return failedAt(row.number, 0, command);
    }
    return {};
}

TLoadResult add_Std_ReadVariables(TFiscalDevice& core)
{
    for (const TVariableReadRow& row : kReads) {
        const QString name = row.name.toString();
        if (!add_Std_Read255(core, std::uint16_t(row.number), row.version, name, 0))
            return failedAt(row.number, row.version, QStringLiteral("Get_") + name);
    }
    return {};
}
