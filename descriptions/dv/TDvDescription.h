#pragma once
#include "core/model/TModelDescription.h"

// The frame of the three DV model descriptions: electronic cash registers of the
// first packet format, with the property records and UnifiedPOS properties every
// older description declares. The models differ in model text, status bits and
// command table.
class TDvDescription : public TModelDescription {
public:
    // The model's text of one status bit: language 1 Bulgarian, 2 English, any
    // other Bulgarian; empty outside bytes 0..5 and bits 0..7.
    QString get_sBitDescription(int byteIndex, int bitIndex, int languageIndex) const;

protected:
    TDvDescription(QString modelName, std::span<const TStatusBitRow> bits);

    TModelSettings modelSettings() const override;
    std::span<const TStatusBitRow> statusBits() const override { return fBits; }
    std::span<const TPCRRow> pcrRows() const override;
    std::span<const TOPOSRow> oposRows() const override;

private:
    QString fModelName;
    std::span<const TStatusBitRow> fBits;
};
