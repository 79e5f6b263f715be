#pragma once
// The fiscal printer's command numbers the tool sends, grouped as the printers'
// command table groups them; the last group are commands the table does not carry.
#include <cstdint>

namespace quillon::command {

// Receipts (group receipt).
constexpr uint16_t kNonFiscalClose = 39; // closes the service (non-fiscal) receipt
constexpr uint16_t kFiscalOpen = 48; // opens a fiscal receipt
constexpr uint16_t kSubtotal = 51; // the open receipt's subtotal and its sums by tax group
constexpr uint16_t kTotal = 53; // pays the receipt's whole sum in cash
constexpr uint16_t kFiscalClose = 56; // closes the fiscal receipt
constexpr uint16_t kFiscalCancel = 60; // cancels the open fiscal receipt
constexpr uint16_t kCashInOut = 70; // cash in or out; the cash in hand with an amount of 0

// Reports (group report).
constexpr uint16_t kServiceContracts = 34; // reads or prints the service contracts
constexpr uint16_t kDailyClosure = 69; // the daily X or Z report
constexpr uint16_t kFMByNumRange = 73; // detailed fiscal-memory report by block numbers
constexpr uint16_t kFMByDateRangeShort = 79; // short fiscal-memory report by dates
constexpr uint16_t kFMByDateRange = 94; // detailed fiscal-memory report by dates
constexpr uint16_t kFMByNumRangeShort = 95; // short fiscal-memory report by block numbers
constexpr uint16_t kOperatorsReport = 105; // the operators' report
constexpr uint16_t kExtDailyClosure = 108; // X or Z report with the items sold
constexpr uint16_t kItemsReport = 111; // the items' report
constexpr uint16_t kDailyClosureByDepartments = 117; // X or Z report with the departments
constexpr uint16_t kDailyClosureByDepartmentsAndItems = 118; // the extended X or Z report

// Configuration (group config).
constexpr uint16_t kLAN = 36; // the network settings: read with no input, set with them
constexpr uint16_t kSwitches = 41; // sets the switches; with no input it keeps the options just set
constexpr uint16_t kOptions = 43; // header and footer lines and print options: "I" + key reads one
constexpr uint16_t kSetDateTime = 61; // sets the clock
constexpr uint16_t kInvoiceRange = 66; // the invoice numbers' range: read with no input, set with it
constexpr uint16_t kAdditionalPaymentName = 85; // an additional payment's name: read by its letter, or set
constexpr uint16_t kSetDepartmentName = 87; // programs a department
constexpr uint16_t kSetOperatorPassword = 101; // an operator's new password
constexpr uint16_t kSetOperatorName = 102; // an operator's name

// Information (group info).
constexpr uint16_t kTaxRatesByPeriod = 50; // the tax rates of a period
constexpr uint16_t kGetDateTime = 62; // reads the clock
constexpr uint16_t kLastFiscRecord = 64; // the last fiscal-memory record (the last daily report)
constexpr uint16_t kPrintDiagnostic = 71; // prints the diagnostic information
constexpr uint16_t kFTransactionStatus = 76; // the open receipt's state
constexpr uint16_t kDepartmentInfo = 88; // reads a department
constexpr uint16_t kDiagnosticInfo = 90; // the firmware and identity; "*1" the switches
constexpr uint16_t kGetEIK = 99; // reads the tax identification
constexpr uint16_t kOperatorsData = 112; // reads an operator's data

// Electronic journal (group klen).
constexpr uint16_t kKLEN = 119; // the electronic journal: its state, checks, printing and reading

// Service (group service).
constexpr uint16_t kFiscalization = 72; // fiscalises the printer with its serial number
constexpr uint16_t kDecimalsAndTaxRates = 83; // decimals, currency and tax rates: read with no input, or set
constexpr uint16_t kSetEIK = 98; // sets the tax identification

// Printer commands outside the command table.
constexpr uint16_t kLastError = 32; // the last error: command, code, date and time, description
constexpr uint16_t kLogoRow = 115; // one row of the graphic logo: "R" + row reads it, row "," hex writes it
constexpr uint16_t kRemoteService = 144; // the remote-service session's poll

} // namespace quillon::command
