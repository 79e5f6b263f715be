#include "descriptions/common/UnifiedPosProperties.h"

#include <array>

namespace common {
namespace {

constexpr int kRowCount = 122;

constexpr std::array<TOPOSRow, kRowCount> makeRows(TOposFlavour flavour)
{
    const QStringView emptySensor =
        flavour.emptySensor == TEmptySensorName::CapEmptySensor ? u"CapEmptySensor" : u"CapRecEmptySensor";
    const QStringView xReport = flavour.xReport == TXReportFalse::capitalised ? u"False" : u"false";
    // clang-format off
    return {{
        {1, u"AutoDisable", u"False", u"1.3", mua_NotSupported, rwt_ReadWrite},
        {1, u"Claimed", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"DataEventEnabled", u"False", u"1.3", mua_NotSupported, rwt_ReadWrite},
        {1, u"DeviceEnabled", u"False", u"1.3", mua_OpenClaim, rwt_ReadWrite},
        {1, u"FreezeEvents", u"False", u"1.3", mua_Open, rwt_ReadWrite},
        {1, u"AsyncMode", u"False", u"1.3", mua_Open, rwt_ReadWrite},
        {1, u"CheckTotal", u"False", u"1.3", mua_Open, rwt_ReadWrite},
        {1, u"CoverOpen", u"False", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"DayOpened", u"False", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"DuplicateReceipt", u"False", u"1.3", mua_Open, rwt_ReadWrite},
        {1, u"FlagWhenIdle", u"False", u"1.3", mua_Open, rwt_ReadWrite},
        {1, u"JrnEmpty", u"False", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"JrnNearEnd", u"False", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"RecEmpty", u"False", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"RecNearEnd", u"False", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"SlpEmpty", u"False", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"SlpNearEnd", u"False", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"TrainingModeActive", u"False", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"CapCompareFirmwareVersion", u"True", u"1.9", mua_Open, rwt_ReadOnly},
        {1, u"CapStatisticsReporting", u"False", u"1.8", mua_Open, rwt_ReadOnly},
        {1, u"CapUpdateFirmware", u"False", u"1.9", mua_Open, rwt_ReadOnly},
        {1, u"CapUpdateStatistics", u"False", u"1.8", mua_Open, rwt_ReadOnly},
        {1, u"CapAdditionalHeader", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapAdditionalLines", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapAdditionalTrailer", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapAmountAdjustment", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapAmountNotPaid", u"False", u"1.3", mua_Deprecated, rwt_ReadOnly},
        {1, u"CapChangeDue", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapCheckTotal", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapCoverSensor", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapDoubleWidth", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapDuplicateReceipt", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapEmptyReceiptIsVoidable", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapFiscalReceiptStation", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapFiscalReceiptType", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapFixedOutput", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapHasVatTable", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapIndependentHeader", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapItemList", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapJrnEmptySensor", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapJrnNearEndSensor", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapJrnPresent", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapMultiContractor", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapNonFiscalMode", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapOnlyVoidLastItem", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapOrderAdjustmentFirst", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapPackageAdjustment", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapPercentAdjustment", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapPositiveAdjustment", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapPositiveSubtotalAdjustment", u"False", u"1.11", mua_Open, rwt_ReadOnly},
        {1, u"CapPostPreLine", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapPowerLossReport", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapPredefinedPaymentLines", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapReceiptNotPaid", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, emptySensor, u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapRecNearEndSensor", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapRecPresent", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapRemainingFiscalMemory", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapReservedWord", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSetCurrency", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapSetHeader", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSetPOSID", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSetStoreFiscalID", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSetTrailer", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSetVatTable", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSlpEmptySensor", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSlpFiscalDocument", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSlpFullSlip", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSlpNearEndSensor", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSlpPresent", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSlpValidation", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSubAmountAdjustment", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSubPercentAdjustment", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapSubtotal", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapTotalizerType", u"False", u"1.6", mua_Open, rwt_ReadOnly},
        {1, u"CapTrainingMode", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapValidateJournal", u"False", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CapXReport", xReport, u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"DataCount", u"0", u"1.3", mua_NotSupported, rwt_ReadOnly},
        {1, u"OutputID", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"PowerNotify", u"0", u"1.3", mua_Open, rwt_ReadWrite},
        {1, u"PowerState", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"State", u"0", u"1.3", mua_Always, rwt_ReadOnly},
        {1, u"DeviceControlVersion", u"0", u"1.3", mua_Always, rwt_ReadOnly},
        {1, u"DeviceServiceVersion", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"PhysicalDeviceName", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"ActualCurrency", u"0", u"1.6", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"AmountDecimalPlaces", u"0", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"ContractorId", u"0", u"1.6", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"CountryCode", u"0", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"DateType", u"0", u"1.6", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"DescriptionLength", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"ErrorLevel", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"ErrorOutID", u"0", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"ErrorState", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"ErrorStation", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"FiscalReceiptStation", u"0", u"1.6", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"FiscalReceiptType", u"0", u"1.6", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"MessageLength", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"MessageType", u"0", u"1.6", mua_Open, rwt_ReadWrite},
        {1, u"NumHeaderLines", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"NumTrailerLines", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"NumVatRates", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"PrinterState", u"0", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"QuantityDecimalPlaces", u"0", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"QuantityLength", u"0", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"RemainingFiscalMemory", u"0", u"1.3", mua_OpenClaimEnable, rwt_ReadOnly},
        {1, u"SlipSelection", u"0", u"1.3", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"TotalizerType", u"0", u"1.6", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"CapPowerReporting", u"0", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"CheckHealthText", u"", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"DeviceControlDescription", u"", u"1.3", mua_Always, rwt_ReadOnly},
        {1, u"DeviceServiceDescription", u"", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"PhysicalDeviceDescription", u"", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"AdditionalHeader", u"", u"1.6", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"AdditionalTrailer", u"", u"1.6", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"ChangeDue", u"", u"1.6", mua_Open, rwt_ReadWrite},
        {1, u"ErrorString", u"", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"PostLine", u"", u"1.6", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"PredefinedPaymentLines", u"", u"1.3", mua_Open, rwt_ReadOnly},
        {1, u"PreLine", u"", u"1.6", mua_OpenClaimEnable, rwt_ReadWrite},
        {1, u"ReservedWord", u"", u"1.3", mua_Open, rwt_ReadOnly},
    }};
    // clang-format on
}

constexpr auto kStandard = makeRows({});
constexpr auto kCapitalised = makeRows({.xReport = TXReportFalse::capitalised});
constexpr auto kShortName = makeRows({.emptySensor = TEmptySensorName::CapEmptySensor});
constexpr auto kShortNameCapitalised =
    makeRows({.emptySensor = TEmptySensorName::CapEmptySensor, .xReport = TXReportFalse::capitalised});

} // namespace

std::span<const TOPOSRow> oposRows(TOposFlavour flavour)
{
    const bool shortName = flavour.emptySensor == TEmptySensorName::CapEmptySensor;
    if (flavour.xReport == TXReportFalse::capitalised)
        return shortName ? kShortNameCapitalised : kCapitalised;
    return shortName ? kShortName : kStandard;
}

} // namespace common
