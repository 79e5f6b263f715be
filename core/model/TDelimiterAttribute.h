#pragma once
#include "core/CoreTypes.h"
#include "core/model/TOwnerRef.h"

#include <QString>

class TFiscalDevice;

// Where a parameter's separator stands and what it is.
struct TDelimiterAttribute {
    explicit TDelimiterAttribute(TFiscalDevice* owner = nullptr) : fOwner(owner) { }
    TFiscalDevice* owner() const { return fOwner.get(); }

    QString Value; // may hold a bracketed symbol such as "[TAB]"
    TDelimiterPositionStyle RelativePosition = AfterParameter;
    TDelimiterType DelimiterType = Character;
    int Length = 1; // of the text (SomeText) or of the field (Position)
    int Position = -1; // 1-based field position (Position)

private:
    TOwnerRef<TFiscalDevice> fOwner;
};
