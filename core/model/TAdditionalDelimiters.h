#pragma once
#include "core/model/TOwnedList.h"

#include <QString>

class TFiscalDevice;

struct TADItem {
    QString Value;
};

// Extra answer delimiters of a command: stored with it, not used for parsing.
using TAdditionalDelimiters = TOwnedList<TADItem, TFiscalDevice>;
