#pragma once
#include "core/model/TItemList.h"

#include <QString>

// The list an item was made in, for the item's position and display name. A copy of
// an item belongs to no list until a list puts it there (an item copied out of its
// list may outlive the list); assigning an item copies its values and leaves this
// place as it was, so an item stays where it is.
template <class Item>
class TListPlace {
public:
    TListPlace() = default;
    // The list of an item class derived from Item (TSItem in a list of TSItem).
    template <class T>
    explicit TListPlace(const TItemList<T>* list) : fList(list), fIndexOf(list ? &indexIn<T> : nullptr)
    {
    }
    TListPlace(const TListPlace&) { }
    TListPlace& operator=(const TListPlace&) { return *this; }

    // Position of `item` in the list; -1 outside one.
    int indexOf(const Item& item) const { return fList ? fIndexOf(fList, item) : -1; }

    // The name of a list's item as a list shows it: a blank name (blanks alone) is
    // first set to "Item" and the item's position.
    QString displayName(const Item& item, QString& name) const
    {
        if (name.trimmed().isEmpty())
            name = QStringLiteral("Item%1").arg(indexOf(item));
        return name;
    }

private:
    template <class T>
    static int indexIn(const void* list, const Item& item)
    {
        return static_cast<const TItemList<T>*>(list)->indexOf(static_cast<const T&>(item));
    }

    const void* fList = nullptr;
    int (*fIndexOf)(const void*, const Item&) = nullptr;
};
