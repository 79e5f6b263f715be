#include "descriptions/common/TOlderModelDescription.h"

#include "descriptions/common/PropertyRecords.h"

TOlderModelDescription::TOlderModelDescription(TOlderModel model) : fModel(std::move(model))
{
}

QString TOlderModelDescription::get_sBitDescription(int byteIndex, int bitIndex, int languageIndex) const
{
    for (const TStatusBitRow& row : fModel.bits) {
        if (row.byteIndex == byteIndex && row.bitIndex == bitIndex)
            return (languageIndex == 2 ? row.text2 : row.text1).toString();
    }
    return {};
}

TModelDescription::TModelSettings TOlderModelDescription::modelSettings() const
{
    return {fModel.modelName, fModel.deviceType, fModel.packetFormat};
}

std::span<const TPCRRow> TOlderModelDescription::pcrRows() const
{
    return common::pcrRows();
}

std::span<const TOPOSRow> TOlderModelDescription::oposRows() const
{
    return common::oposRows(fModel.opos);
}
