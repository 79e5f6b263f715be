#include "descriptions/current/TCurrentDescription.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "descriptions/common/PropertyRecords.h"
#include "descriptions/current/CurrentStatusTables.h"
#include "descriptions/series/StdBitDescriptions.h"
#include "descriptions/series/StdDispatchers.h"

namespace {

// The status texts are given in Bulgarian (0) and English (1); slot 2 is left alone.
constexpr int kLanguages = 2;

} // namespace

TModelDescription::TModelSettings TCurrentDescription::modelSettings() const
{
    TModelSettings settings;
    settings.modelName = fRow.modelName.toString();
    settings.deviceType = fRow.deviceType;
    if (isSeriesC()) {
        // Series C leaves the transport support as the core has it.
        settings.packetFormat = protocol_Type2;
        settings.errorStyle = errorCode;
    } else {
        settings.packetFormat = protocol_Type1;
        settings.errorStyle = pfStyle;
        settings.transport = TTransportSupport{true, fRow.tcpip};
    }
    return settings;
}

std::span<const TStatusBitRow> TCurrentDescription::statusBits() const
{
    switch (fRow.series) {
    case seriaA:
        return current::seriesAStatusBits();
    case seriaB:
        return current::seriesBStatusBits();
    default:
        return {};
    }
}

std::span<const TPCRRow> TCurrentDescription::pcrRows() const
{
    return common::pcrRows();
}

std::span<const TOPOSRow> TCurrentDescription::oposRows() const
{
    return common::oposRows(fRow.opos);
}

void TCurrentDescription::setup_StatusBytes(TFiscalDevice& core)
{
    const int count = core.dd().LowLevel().statusBytes().ByteCountInUse();
    for (int byteIndex = 0; byteIndex < count; ++byteIndex)
        setup_sByte(core, byteIndex);
}

// All eight bits are cleared, in every series: a bit the tables do not write must
// not keep what the description bound before left there (series B writes no flag
// of bits 6 and 7, and a left-over error flag would fail every command).
void TCurrentDescription::setup_sByte(TFiscalDevice& core, int byteIndex)
{
    TLowLevel& low = core.dd().LowLevel();
    set_sByteDescriptions(core, byteIndex);
    for (int bit = 0; bit < 8; ++bit) {
        low.set_sBytesState(byteIndex, bit, false);
        low.set_sBytesCheckingForAll(byteIndex, bit, false);
        low.set_sBytesBitInUse(byteIndex, bit, false);
    }
    if (isSeriesC()) {
        init_sBytesChecking(seriaC, core, byteIndex);
        init_sBytesInUse(seriaC, core, byteIndex);
    } else {
        set_sByteErrors(byteIndex);
        set_sByteBitsInUse(core, byteIndex);
    }
}

void TCurrentDescription::set_sByteDescriptions(TFiscalDevice& core, int byteIndex)
{
    TLowLevel& low = core.dd().LowLevel();
    for (int language = 0; language < kLanguages; ++language) {
        for (int bit = 7; bit >= 0; --bit)
            low.set_sBytesDescription(byteIndex, bit, language,
                                      get_StdBitDescription(fRow.series, byteIndex, bit, language));
    }
}

void TCurrentDescription::set_sByteBitsInUse(TFiscalDevice& core, int byteIndex)
{
    TLowLevel& low = core.dd().LowLevel();
    for (const TStatusBitRow& row : statusBits()) {
        if (row.byteIndex == byteIndex && !row.inUse.isKept())
            low.set_sBytesBitInUse(byteIndex, row.bitIndex, row.inUse.value());
    }
}

void TCurrentDescription::set_sByteErrors(int byteIndex)
{
    TFiscalDevice* core = fCore();
    if (!core)
        return;
    if (isSeriesC()) {
        init_sBytesChecking(seriaC, *core, byteIndex);
        return;
    }
    // The tables hold rows of bytes 0..5 only; any other byte finds none.
    report_Load(TDescriptionLoader(*core).load_StatusErrors(statusBits(), byteIndex));
}

void TCurrentDescription::add_DDCommands()
{
    TFiscalDevice* core = fCore();
    if (!core)
        return;
    clear_DDCommands();
    for (const TStdDispatcherEntry& group : std_Dispatchers()) {
        if (fRow.series == seriaA && group.add == &add_Std_Clients)
            continue;
        TLoadResult report;
        const bool added = group.add(fRow.series, *core, &report);
        report_Load(report); // a builder that stopped ends its group only
        if (!added) {
            report_Load(TLoadResult::failed(QStringLiteral("commands"), QString::fromLatin1(group.name)));
            return;
        }
    }
}
