#pragma once
#include "core/model/TItemList.h"

#include <QString>

struct TADItem {
    QString Value;
};

// Extra answer delimiters of a command: stored with it, not used for parsing.
using TAdditionalDelimiters = TItemList<TADItem>;
