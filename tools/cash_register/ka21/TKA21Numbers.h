#pragma once
// The command codes and device table numbers the comma-framed tool uses, named
// once. The command codes are those of the shared cash-register command table;
// the tables are those of the table command 255. Also the one typed limit of these
// registers that the X-series ones do not share (the others are in CrAmounts.h).
#include "tools/cash_register/ka21/TKA21Codec.h"

#include <QString>
#include <cstdint>

namespace ka21cmd {

inline constexpr std::uint16_t kCancelReceipt = 60; // cancel_FiscalReceipt (emergency operation)
inline constexpr std::uint16_t kReadDateTime = 62; // read_DateTime
inline constexpr std::uint16_t kDailyClosure = 69; // print_DailyClosure (X and Z report)
inline constexpr std::uint16_t kCashInOut = 70; // write_InternalDebitingCrediting
inline constexpr std::uint16_t kDecimalsAndRates = 83; // 83/1/0 read_DecimalPointCurrencyTaxRates
inline constexpr std::uint16_t kDepartmentSums = 88; // read_DepartmentSums
inline constexpr std::uint16_t kItem = 107; // read_ArticleInformation and the item variants
inline constexpr std::uint16_t kFiscalEntry = 114; // read_FiscalEntry_00 .. _05 (variant = entry)
inline constexpr std::uint16_t kJournal = 119; // read_EJData, read_EJ_NextLine
inline constexpr std::uint16_t kJournalRange = 124; // the newer models' journal by date or Z report
inline constexpr std::uint16_t kJournalDocument = 125; // the newer models' journal document and its lines
inline constexpr std::uint16_t kClient = 140; // write_ClientData and the client variants
inline constexpr std::uint16_t kServicePassword = 253; // the service mode's password
inline constexpr std::uint16_t kTable = ka21codec::kTableCommand; // 255: the device tables

} // namespace ka21cmd

namespace ka21table {

inline constexpr int kItems = 0;
inline constexpr int kParameters = 1;
inline constexpr int kOperators = 2;
inline constexpr int kPayments = 3;
inline constexpr int kCorrections = 4; // row 1 the surcharge, row 2 the discount
inline constexpr int kReceiptFormat = 5;
inline constexpr int kHeader = 6;
inline constexpr int kFooter = 7;
inline constexpr int kDepartments = 8;
inline constexpr int kCurrency = 9;
inline constexpr int kKeys = 12;
inline constexpr int kStockGroups = 13;
inline constexpr int kSerialNumber = 16;
inline constexpr int kFiscalMemoryNumber = 17;
inline constexpr int kEik = 18;
inline constexpr int kService = 19;
inline constexpr int kCommon = 21; // invoice range, date-check interval, warning time, payments' common field
inline constexpr int kAutoSettings = 26;
inline constexpr int kLogo = 70;

} // namespace ka21table

namespace ka21limit {

// The highest percentage (a surcharge, a discount, a tax rate) the registers take.
inline const QString kPercent = QStringLiteral("100");

} // namespace ka21limit
