#pragma once
#include "core/TBItem.h"
#include "core/TIItem.h"
#include "core/TItemList.h"
#include "core/TSItem.h"

using TSPC = TItemList<TSItem>;
using TIPC = TItemList<TIItem>;
using TBPC = TItemList<TBItem>;

// The three typed lists of the UnifiedPOS table.
struct TProps {
    TSPC sValues;
    TIPC iValues;
    TBPC bValues;
};
