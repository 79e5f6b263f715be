#pragma once
#include "core/model/TDelimiterAttribute.h"
#include "core/model/TParamAttribute.h"

#include <QString>

class TFiscalDevice;

// One input or output parameter of a command. Its delimiter and attributes belong
// to the owner of the list that holds the parameter.
struct TIOItem {
    explicit TIOItem(TFiscalDevice* owner = nullptr) : Delimiter(owner), Properties(owner) { }

    int Length = 0; // given by the description; not evaluated
    QString Name; // lookups by name are exact and case-sensitive
    QString Value;
    TDelimiterAttribute Delimiter;
    TParamAttribute Properties;
};
