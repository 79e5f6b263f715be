#pragma once
#include "core/model/TDelimiterAttribute.h"
#include "core/model/TParamAttribute.h"

#include <QString>

// One input or output parameter of a command.
struct TIOItem {
    int Length = 0; // given by the description; not evaluated
    QString Name; // lookups by name are exact and case-sensitive
    QString Value;
    TDelimiterAttribute Delimiter;
    TParamAttribute Properties;
};
