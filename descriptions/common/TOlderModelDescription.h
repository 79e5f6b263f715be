#pragma once
#include "core/model/TModelDescription.h"
#include "descriptions/common/UnifiedPosProperties.h"

// The frame of the older model descriptions: a model text, a device type, a packet
// format, status bits with a Bulgarian (text 1) and an English text (text 2), and
// the property records and UnifiedPOS properties every description declares. The
// core's error style and transport support stay as they are.
class TOlderModelDescription : public TModelDescription {
public:
    struct TOlderModel {
        QString modelName;
        TFiscalDeviceType deviceType = ElectronicCashRegister;
        TPacketFormat packetFormat = protocol_Type1;
        std::span<const TStatusBitRow> bits{};
        common::TOposFlavour opos{};
    };

    // The model's text of one status bit: language 1 Bulgarian, 2 English, any
    // other Bulgarian; empty for a byte or bit the model does not describe.
    QString get_sBitDescription(int byteIndex, int bitIndex, int languageIndex) const;

protected:
    explicit TOlderModelDescription(TOlderModel model);

    TModelSettings modelSettings() const override;
    std::span<const TStatusBitRow> statusBits() const override { return fModel.bits; }
    std::span<const TPCRRow> pcrRows() const override;
    std::span<const TOPOSRow> oposRows() const override;

private:
    TOlderModel fModel;
};
