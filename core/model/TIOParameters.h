#pragma once
#include "core/model/TIOItem.h"
#include "core/model/TItemList.h"

// A command's ordered input or output list: the order values are written to the
// device, or taken from its answer.
class TIOParameters : public TItemList<TIOItem> {
public:
    // The first parameter named exactly `ValueName`; nullptr when none.
    TIOItem* find(const QString& ValueName) const
    {
        for (TIOItem& item : *this) {
            if (item.Name == ValueName)
                return &item;
        }
        return nullptr;
    }
};
