#pragma once
#include "core/model/TIOItem.h"
#include "core/model/TOwnedList.h"

class TFiscalDevice;

// A command's ordered input or output list: the order values are written to the
// device, or taken from its answer.
class TIOParameters : public TOwnedList<TIOItem, TFiscalDevice> {
public:
    using TOwnedList::TOwnedList;

    // The first parameter named exactly `ValueName`; nullptr when none.
    TIOItem* find(const QString& ValueName) { return GetItem(position(ValueName)); }
    const TIOItem* find(const QString& ValueName) const { return GetItem(position(ValueName)); }

private:
    int position(const QString& ValueName) const
    {
        for (int i = 0; i < Count(); ++i) {
            if ((*this)[i].Name == ValueName)
                return i;
        }
        return -1;
    }
};
