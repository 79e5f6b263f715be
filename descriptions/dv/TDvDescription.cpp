#include "descriptions/dv/TDvDescription.h"

#include "descriptions/common/PropertyRecords.h"
#include "descriptions/common/UnifiedPosProperties.h"

TDvDescription::TDvDescription(QString modelName, std::span<const TStatusBitRow> bits)
    : fModelName(std::move(modelName)), fBits(bits)
{
}

QString TDvDescription::get_sBitDescription(int byteIndex, int bitIndex, int languageIndex) const
{
    for (const TStatusBitRow& row : fBits) {
        if (row.byteIndex == byteIndex && row.bitIndex == bitIndex)
            return (languageIndex == 2 ? row.text2 : row.text1).toString();
    }
    return {};
}

// The error style and the transport support stay as the core holds them.
TModelDescription::TModelSettings TDvDescription::modelSettings() const
{
    return {fModelName, ElectronicCashRegister, protocol_Type1};
}

std::span<const TPCRRow> TDvDescription::pcrRows() const
{
    return common::pcrRows();
}

std::span<const TOPOSRow> TDvDescription::oposRows() const
{
    return common::oposRows();
}
