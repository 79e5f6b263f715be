#pragma once
// Inside the library: what the series tables are written with. A table row names a
// standard kind or a shared builder of its own series through `kind<N>` and
// `builder<F>`; both become a fragment row that the description loader runs.
#include "core/model/TDescriptionLoader.h"
#include "core/model/TDescriptionRows.h"
#include "descriptions/series/StdParamKinds.h"
#include "descriptions/series/TSeria.h"

#include <span>

class TFiscalDevice;
class TCommandsItem;

// The groups of the dispatchers, in their calling order.
enum class TStdGroup : std::uint8_t {
    Display,
    NonFiscal,
    StornoOpen,
    FiscalOpen,
    InvoiceOpen,
    Sale,
    SaleByPercent,
    SaleBySum,
    DSale,
    DSaleByPercent,
    DSaleBySum,
    DisplaySale,
    DisplayDSale,
    PLUSale,
    PLUDepSale,
    Subtotal,
    Total,
    ReceiptMisc,
    Reports,
    Items,
    Clients,
    Config,
    Info,
    KLEN,
    Other,
    Service,
};
inline constexpr int stdGroupCount = 26;

// The command rows of one group of a series, in the order the builder adds them;
// empty where the series has no builder for the group.
std::span<const TCommandRow> seriesA_Rows(TStdGroup group);
std::span<const TCommandRow> seriesB_Rows(TStdGroup group);
std::span<const TCommandRow> seriesC_Rows(TStdGroup group);

// The frame of every builder: the rows in order, ending at the first that does not
// load or at an exception, and keeping what was added; the result names the row.
TLoadResult build_Rows(TFiscalDevice& core, std::span<const TCommandRow> rows);

// Series C: the Set_ and Get_ commands of the device variables, after the ordinary
// configuration and information rows.
TLoadResult add_Std_WriteVariables(TFiscalDevice& core);
TLoadResult add_Std_ReadVariables(TFiscalDevice& core);

// The operator password that the series-B opening rows preset: one digit.
inline constexpr QStringView kOneDigitOperatorPassword = u"1";

template <TSeria S, TStdParamKind K>
bool std_KindFragment(TFiscalDevice& core, TCommandsItem& command)
{
    return add_StdParam(S, core, &command, K);
}

template <TSeria S, TStdFragment F>
bool std_BuilderFragment(TFiscalDevice& core, TCommandsItem& command)
{
    return F(S, core, &command);
}

template <TSeria S, TStdParamKind K>
inline constexpr TParamRow std_Kind{.fragment = &std_KindFragment<S, K>};

template <TSeria S, TStdFragment F>
inline constexpr TParamRow std_Builder{.fragment = &std_BuilderFragment<S, F>};

// The two halves of a pedal output: the first character of an answer field and
// the rest of it.
constexpr TParamRow ped1(TParamRow row)
{
    row.list = pedalOutput_FirstSymbol;
    return row;
}
constexpr TParamRow pedR(TParamRow row)
{
    row.list = pedalOutput_RestData;
    return row;
}
