#pragma once
#include "core/model/TOwnedList.h"

#include <QString>

class TFiscalDevice;

struct TEnumeratedListItem {
    QString Value;
};

// The allowed values of one parameter, in the order they were added; the list
// belongs to the owner of the parameter's list.
class TEnumeratedValues : public TOwnedList<TEnumeratedListItem, TFiscalDevice> {
public:
    using TOwnedList::TOwnedList;

    bool contains(const QString& value) const
    {
        for (const TEnumeratedListItem& item : *this) {
            if (item.Value == value)
                return true;
        }
        return false;
    }
};
