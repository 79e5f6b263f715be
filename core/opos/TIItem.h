#pragma once
#include "core/opos/TOPItem.h"

// A UnifiedPOS property with an integer value; it starts without a version.
class TIItem : public TOPItem {
public:
    explicit TIItem(const TItemList<TIItem>* list = nullptr) : TOPItem(list) { Version.clear(); }
    int Value = -1;
    bool set_ItemValue(int tValue)
    {
        Value = tValue;
        return true;
    }
};
