#pragma once
#include "core/opos/TOPItem.h"

// A UnifiedPOS property with a Boolean value.
class TBItem : public TOPItem {
public:
    explicit TBItem(const TItemList<TBItem>* list = nullptr) : TOPItem(list) { }
    bool Value = false;
    bool set_ItemValue(bool tValue)
    {
        Value = tValue;
        return true;
    }
};
