/*
 * Appends the standard commands of one group and one series to the command table of a core. Each
 * add_Std_ function hands its group to dispatch, which runs build; build picks constant rows
 * through rowsOf, loads them through build_Rows and, for two groups of series C, goes on to the
 * device variables. A load that stops travels back as a TLoadResult, while the bool answer tells
 * whether an exception got out of build. Nothing here remembers earlier calls, so a second call
 * for the same core and group runs the whole load again.
 */
#include "descriptions/series/StdDispatchers.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDescriptionLoader.h"
#include "descriptions/series/StdRows.h"
#include "support/LoggedFailures.h"

namespace {

std::span<const TCommandRow> rowsOf(TSeria series, TStdGroup group)
{
    switch (series) {
    case seriaA:
        return seriesA_Rows(group);
    case seriaB:
        return seriesB_Rows(group);
    case seriaC:
        return seriesC_Rows(group);
    // Any value other than the three series ends here. Series 0, for example, gives an empty span,
    // so build_Rows has no row to load and none to stop at.
    default:
        return {};
    }
}

// The builder of a group for a series: its rows, and in series C after the
// configuration and information rows the commands of the device variables. It
// stops at the first row that does not load and keeps what it added.
TLoadResult build(TSeria series, TFiscalDevice& core, TStdGroup group)
{
    // Stands outside the try because build_Rows already turns an exception of the loader into a
    // failed result; the try below is for the variable builders.
    TLoadResult result = build_Rows(core, rowsOf(series, group));
    try {
        // Testing result first means that variables are not added behind rows that stopped part
        // way, and that the report keeps naming the row at fault instead of a later step.
        if (result && series == seriaC && group == TStdGroup::Config)
            result = add_Std_WriteVariables(core);
        // The group is either Config or Info, so at most one of the two calls runs and the second
        // cannot overwrite the result of the first.
        if (result && series == seriaC && group == TStdGroup::Info)
            result = add_Std_ReadVariables(core);
    } catch (...) {
        // The two numbers are the series and the group as integers: series C with group value 5 is
        // logged as "std dispatcher 3/5".
        log_CaughtException(QStringLiteral("std dispatcher %1/%2").arg(int(series)).arg(int(group)), core.errContainer());
        // Replaces the ok result left by the rows; without it the report would claim a full load
        // although the variables stopped half way.
        result = TLoadResult::failed(QStringLiteral("commands"), QStringLiteral("exception"));
    }
    return result;
}

// On false the report is left as the caller passed it, so it must not be read as the result of
// this call.
bool dispatch(TSeria series, TFiscalDevice& core, TLoadResult* report, TStdGroup group)
{
    try {
        TLoadResult result = build(series, core, group);
        // Written after build has returned, so the caller gets either a complete result or no
        // change at all. A null report simply drops the result.
        if (report)
            *report = std::move(result);
        return true;
    } catch (...) {
        log_CaughtException(QStringLiteral("std dispatcher %1/%2").arg(int(series)).arg(int(group)), core.errContainer());
        return false;
    }
}

} // namespace

// Follows the same stopping rule as build_FromRows, but also logs the exception in the error
// container of the core.
TLoadResult build_Rows(TFiscalDevice& core, std::span<const TCommandRow> rows)
{
    try {
        return TDescriptionLoader(core).load_Commands(rows);
    } catch (...) {
        // An exception ends the builder like a refused add; what it added stays.
        log_CaughtException(QStringLiteral("build_Rows"), core.errContainer());
        return TLoadResult::failed(QStringLiteral("commands"), QStringLiteral("exception"));
    }
}

bool add_Std_Display(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Display);
}

bool add_Std_NonFiscal(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::NonFiscal);
}

bool add_Std_StornoOpen(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::StornoOpen);
}

bool add_Std_FiscalOpen(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::FiscalOpen);
}

bool add_Std_InvoiceOpen(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::InvoiceOpen);
}

bool add_Std_Sale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Sale);
}

bool add_Std_SaleByPercent(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::SaleByPercent);
}

bool add_Std_SaleBySum(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::SaleBySum);
}

bool add_Std_DSale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::DSale);
}

bool add_Std_DSaleByPercent(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::DSaleByPercent);
}

bool add_Std_DSaleBySum(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::DSaleBySum);
}

bool add_Std_DisplaySale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::DisplaySale);
}

bool add_Std_DisplayDSale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::DisplayDSale);
}

bool add_Std_PLUSale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::PLUSale);
}

bool add_Std_PLUDepSale(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::PLUDepSale);
}

bool add_Std_Subtotal(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Subtotal);
}

bool add_Std_Total(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Total);
}

bool add_Std_ReceiptMisc(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::ReceiptMisc);
}

bool add_Std_Reports(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Reports);
}

bool add_Std_Items(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Items);
}

bool add_Std_Clients(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Clients);
}

// In series C this group also adds the write commands of the device variables, after its rows.
bool add_Std_Config(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Config);
}

// In series C this group also adds the read commands of the device variables, after its rows.
bool add_Std_Info(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Info);
}

bool add_Std_KLEN(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::KLEN);
}

bool add_Std_Other(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Other);
}

bool add_Std_Service(TSeria series, TFiscalDevice& core, TLoadResult* report)
{
    return dispatch(series, core, report, TStdGroup::Service);
}

std::span<const TStdDispatcherEntry> std_Dispatchers()
{
    // Static storage keeps the returned span valid for the whole run of the program.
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
    // A group added to the count without an entry here stops the build. The check covers the
    // number of entries, not their order or a name paired with the wrong function.
    static_assert(std::size(kDispatchers) == stdGroupCount);
    return kDispatchers;
}
