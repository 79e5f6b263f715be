#pragma once
#include "core/opos/TOPItem.h"

// A UnifiedPOS property with a text value.
class TSItem : public TOPItem {
public:
    explicit TSItem(const TItemList<TSItem>* list = nullptr) : TOPItem(list) { }
    QString Value;
    bool set_ItemValue(const QString& tValue)
    {
        Value = tValue;
        return true;
    }
};
