#include "descriptions/series/StdDispatchers.h"

#include "core/model/TDescriptionLoader.h"
#include "descriptions/series/StdBuilders.h"

#include <exception>

namespace {

// The builders of one group, by series; nullptr where the series has none.
struct TGroupBuilders {
    TStdBuilder a = nullptr;
    TStdBuilder b = nullptr;
    TStdBuilder c = nullptr;
};

bool dispatch(TSeria series, TFiscalDevice& core, TLoadResult* report, const TGroupBuilders& group)
{
    try {
        const TStdBuilder builders[] = {group.a, group.b, group.c};
        TLoadResult result;
        if (series >= seriaA && series <= seriaC && builders[series - 1])
            result = builders[series - 1](core);
        if (report)
            *report = std::move(result);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool add_Std_Display(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_NonFiscal(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_StornoOpen(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_FiscalOpen(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_InvoiceOpen(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Sale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_SaleByPercent(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_SaleBySum(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_DSale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_DSaleByPercent(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_DSaleBySum(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_DisplaySale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_DisplayDSale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_PLUSale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_PLUDepSale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Subtotal(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Total(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_ReceiptMisc(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Reports(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Items(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Clients(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Config(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Info(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_KLEN(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Other(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}
bool add_Std_Service(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, {});
}

std::span<const TStdDispatcherEntry> std_Dispatchers()
{
    static constexpr TStdDispatcherEntry kDispatchers[] = {
        {"add_Std_Display", add_Std_Display},
        {"add_Std_NonFiscal", add_Std_NonFiscal},
        {"add_Std_StornoOpen", add_Std_StornoOpen},
        {"add_Std_FiscalOpen", add_Std_FiscalOpen},
        {"add_Std_InvoiceOpen", add_Std_InvoiceOpen},
        {"add_Std_Sale", add_Std_Sale},
        {"add_Std_SaleByPercent", add_Std_SaleByPercent},
        {"add_Std_SaleBySum", add_Std_SaleBySum},
        {"add_Std_DSale", add_Std_DSale},
        {"add_Std_DSaleByPercent", add_Std_DSaleByPercent},
        {"add_Std_DSaleBySum", add_Std_DSaleBySum},
        {"add_Std_DisplaySale", add_Std_DisplaySale},
        {"add_Std_DisplayDSale", add_Std_DisplayDSale},
        {"add_Std_PLUSale", add_Std_PLUSale},
        {"add_Std_PLUDepSale", add_Std_PLUDepSale},
        {"add_Std_Subtotal", add_Std_Subtotal},
        {"add_Std_Total", add_Std_Total},
        {"add_Std_ReceiptMisc", add_Std_ReceiptMisc},
        {"add_Std_Reports", add_Std_Reports},
        {"add_Std_Items", add_Std_Items},
        {"add_Std_Clients", add_Std_Clients},
        {"add_Std_Config", add_Std_Config},
        {"add_Std_Info", add_Std_Info},
        {"add_Std_KLEN", add_Std_KLEN},
        {"add_Std_Other", add_Std_Other},
        {"add_Std_Service", add_Std_Service},
    };
    return kDispatchers;
}
