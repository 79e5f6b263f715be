#pragma once
#include "core/CoreTypes.h"
#include "core/model/TEnumeratedValues.h"
#include "core/model/TOwnerRef.h"

#include <QString>
#include <cstdint>

class TFiscalDevice;

// The check attributes of one parameter. Limits stay text until a check runs, so
// the same fields serve integer and real parameters.
struct TParamAttribute {
    explicit TParamAttribute(TFiscalDevice* owner = nullptr) : EnumeratedValues(owner), fOwner(owner) { }
    TFiscalDevice* owner() const { return fOwner.get(); }

    TParameterType ValueType = ptString;
    TCheckOptions CheckOptions;
    TEnumeratedValues EnumeratedValues;
    TPedalOutputCase PedalData = noIndirectPedalData;
    QString UpperLimitValue;
    QString LowLimitValue;
    std::uint16_t MaxLengthValue = 255;
    std::uint16_t MinLengthValue = 1;
    bool CanBeGenerated = true;
    // A password or PIN: the traffic events show it masked, the device gets the real value.
    bool Secret = false;

private:
    TOwnerRef<TFiscalDevice> fOwner;
};
