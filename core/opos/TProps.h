#pragma once
#include "core/model/TItemList.h"
#include "core/opos/TBItem.h"
#include "core/opos/TIItem.h"
#include "core/opos/TSItem.h"

using TSPC = TItemList<TSItem>;
using TIPC = TItemList<TIItem>;
using TBPC = TItemList<TBItem>;

// The three typed lists of the UnifiedPOS table.
struct TProps {
    TSPC sValues;
    TIPC iValues;
    TBPC bValues;
};
