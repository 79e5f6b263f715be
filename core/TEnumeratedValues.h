#pragma once
#include "core/TItemList.h"

#include <QString>

struct TEnumeratedListItem {
    QString Value;
};

// The allowed values of one parameter, in the order they were added.
class TEnumeratedValues : public TItemList<TEnumeratedListItem> {
public:
    bool contains(const QString& value) const
    {
        for (const TEnumeratedListItem& item : *this) {
            if (item.Value == value)
                return true;
        }
        return false;
    }
};
