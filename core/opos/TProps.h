#pragma once
#include "core/model/TOwnedList.h"
#include "core/opos/TBItem.h"
#include "core/opos/TIItem.h"
#include "core/opos/TSItem.h"

class TROPOS;

// Assigning one of the lists replaces its items with copies; the list stays the table's.
using TSPC = TOwnedList<TSItem, TROPOS>;
using TIPC = TOwnedList<TIItem, TROPOS>;
using TBPC = TOwnedList<TBItem, TROPOS>;

// The three typed lists of the UnifiedPOS table; they and the set belong to the table.
struct TProps {
    explicit TProps(TROPOS* owner = nullptr) : sValues(owner), iValues(owner), bValues(owner), fOwner(owner) { }
    TProps(const TProps&) = delete;
    TProps& operator=(const TProps&) = delete;

    TROPOS* owner() const { return fOwner; }

    TSPC sValues;
    TIPC iValues;
    TBPC bValues;

private:
    TROPOS* fOwner;
};
