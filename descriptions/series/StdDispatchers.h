#pragma once
// The group dispatchers of the series command library. Each runs the builder of
// the given series for its group, which appends that group's standard commands to
// the core's command table; a series the group has no builder for (and any value
// other than 1, 2, 3) adds nothing. A builder stops at the first building operation
// that answers False and keeps what it added; the dispatcher answers True all the
// same, and False only for an exception that escapes the builder. Given `report`,
// a dispatcher writes there where its builder stopped (ok when every row went in),
// for the description to pass on with report_Load.
#include "descriptions/series/TSeria.h"

#include <span>

class TFiscalDevice;
struct TLoadResult;

bool add_Std_Display(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_NonFiscal(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_StornoOpen(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_FiscalOpen(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_InvoiceOpen(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Sale(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_SaleByPercent(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_SaleBySum(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_DSale(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_DSaleByPercent(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_DSaleBySum(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_DisplaySale(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_DisplayDSale(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_PLUSale(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_PLUDepSale(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Subtotal(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Total(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_ReceiptMisc(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Reports(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Items(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Clients(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Config(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Info(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_KLEN(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Other(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);
bool add_Std_Service(TSeria series, TFiscalDevice& core, TLoadResult* report = nullptr);

using TStdDispatcher = bool (*)(TSeria series, TFiscalDevice& core, TLoadResult* report);

struct TStdDispatcherEntry {
    const char* name;
    TStdDispatcher add;
};

// The 26 dispatchers in the order the current-generation descriptions call them;
// the order fixes the order of the command table and so which of two commands
// with one key or name is found first.
std::span<const TStdDispatcherEntry> std_Dispatchers();
