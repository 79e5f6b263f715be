// The pages of the comma-framed cash-register tool that are not empty. A new page
// adds its line here (the page list itself, with tree nodes and refresh rules, is
// TKA21PageTable.cpp below the form).
#include "tools/cash_register/ka21/gui/TKA21CashPage.h"
#include "tools/cash_register/ka21/gui/TKA21ClichePage.h"
#include "tools/cash_register/ka21/gui/TKA21ClientsPage.h"
#include "tools/cash_register/ka21/gui/TKA21CorrectionsPage.h"
#include "tools/cash_register/ka21/gui/TKA21CurrencyPage.h"
#include "tools/cash_register/ka21/gui/TKA21DepartmentsPage.h"
#include "tools/cash_register/ka21/gui/TKA21EndOfDayPage.h"
#include "tools/cash_register/ka21/gui/TKA21FiscalPage.h"
#include "tools/cash_register/ka21/gui/TKA21FiscalReportsPage.h"
#include "tools/cash_register/ka21/gui/TKA21InfoPage.h"
#include "tools/cash_register/ka21/gui/TKA21IntervalPage.h"
#include "tools/cash_register/ka21/gui/TKA21InvoicesPage.h"
#include "tools/cash_register/ka21/gui/TKA21ItemsPage.h"
#include "tools/cash_register/ka21/gui/TKA21JournalPage.h"
#include "tools/cash_register/ka21/gui/TKA21KeysPage.h"
#include "tools/cash_register/ka21/gui/TKA21LogoPage.h"
#include "tools/cash_register/ka21/gui/TKA21OperatorsPage.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"
#include "tools/cash_register/ka21/gui/TKA21PanicPage.h"
#include "tools/cash_register/ka21/gui/TKA21ParamsPage.h"
#include "tools/cash_register/ka21/gui/TKA21PaymentsPage.h"
#include "tools/cash_register/ka21/gui/TKA21ReceiptFormatPage.h"
#include "tools/cash_register/ka21/gui/TKA21ReportsPage.h"
#include "tools/cash_register/ka21/gui/TKA21ServicePage.h"
#include "tools/cash_register/ka21/gui/TKA21StockPage.h"
#include "tools/cash_register/ka21/gui/TKA21VatsPage.h"

namespace {

// Ties a page name to the function that builds its page. The lines do not follow the numbers in
// the names. The names are also used as keys elsewhere: the receipt-format page asks the tool for
// "jvpg_Sub_24_Logo" and casts the result to TKA21LogoPage, so changing that line's name or class
// cuts its logo button off. Nothing is built here: a page comes into being when its make is
// called, and the caller gets a bare pointer from new whose lifetime it must settle. Each class
// must derive from TKA21Page and be constructible from the tool alone.
const TKA21PageMaker kMakers[] = {
    {"jvpg_Root_03_Items", makeKA21Page<TKA21ItemsPage>},
    {"jvpg_Sub_18_ClientInfo", makeKA21Page<TKA21ClientsPage>},
    {"jvpg_Sub_01_Clishe", makeKA21Page<TKA21ClichePage>},
    {"jvpg_Sub_02_Vats", makeKA21Page<TKA21VatsPage>},
    {"jvpg_Sub_03_Params", makeKA21Page<TKA21ParamsPage>},
    {"jvpg_Sub_04_ReceiptFormat", makeKA21Page<TKA21ReceiptFormatPage>},
    {"jvpg_Sub_24_Logo", makeKA21Page<TKA21LogoPage>},
    {"jvpg_Sub_05_ServiceInfo", makeKA21Page<TKA21ServicePage>},
    {"jvpg_Sub_06_Fiscalization", makeKA21Page<TKA21FiscalPage>},
    {"jvpg_Sub_07_EndOfDay", makeKA21Page<TKA21EndOfDayPage>},
    {"jvpg_Sub_08_Reports", makeKA21Page<TKA21ReportsPage>},
    {"jvpg_Sub_09_FiscalReports", makeKA21Page<TKA21FiscalReportsPage>},
    {"jvpg_Sub_10_Info", makeKA21Page<TKA21InfoPage>},
    {"jvpg_Sub_11_KLEN", makeKA21Page<TKA21JournalPage>},
    {"jvpg_Sub_22_StockGrp", makeKA21Page<TKA21StockPage>},
    {"jvpg_Sub_12_Departments", makeKA21Page<TKA21DepartmentsPage>},
    {"jvpg_Sub_13_Payments", makeKA21Page<TKA21PaymentsPage>},
    {"jvpg_Sub_14_Currency", makeKA21Page<TKA21CurrencyPage>},
    {"jvpg_Sub_15_Operators", makeKA21Page<TKA21OperatorsPage>},
    {"jvpg_Sub_16_Keys", makeKA21Page<TKA21KeysPage>},
    {"jvpg_Sub_17_Corrections", makeKA21Page<TKA21CorrectionsPage>},
    {"jvpg_Sub_19_CashINOUT", makeKA21Page<TKA21CashPage>},
    {"jvpg_Sub_20_Invoices", makeKA21Page<TKA21InvoicesPage>},
    {"jvpg_Sub_23_IntervalDate", makeKA21Page<TKA21IntervalPage>},
    {"jvpg_Sub_21_Test", makeKA21Page<TKA21PanicPage>},
};

} // namespace

// Hands out a view of the static table, not a copy; it stays valid while the program runs, and its
// length follows the array, so a new line needs no count changed. The entries hold std::function
// objects that are set up at program start, so do not walk the table from another file's static
// initialiser. The names are C strings: compare their text, not their pointers.
std::span<const TKA21PageMaker> ka21PageMakers()
{
    return kMakers;
}
