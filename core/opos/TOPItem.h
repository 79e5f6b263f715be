#pragma once
#include "core/CoreTypes.h"
#include "core/model/TListPlace.h"

#include <QString>

// One UnifiedPOS property a model supports, an item of one of the table's three
// typed lists. Like a property record it knows its place in the list that made it;
// a copy is in no list.
class TOPItem {
public:
    TOPItem() = default;
    template <class T>
    explicit TOPItem(const TItemList<T>* list) : fList(list)
    {
    }

    // Position in the list that made the entry; -1 outside one.
    int Index() const { return fList.indexOf(*this); }
    // The name; a blank name is first set to "Item" and the position.
    QString GetDisplayName() { return fList.displayName(*this, Name); }

    QString Name;
    TMayUseAfter UseAfter = mua_OpenClaimEnable;
    TRWType Mutability = rwt_ReadOnly;
    QString Version = QStringLiteral("1.0");
    int dCode = -1;

    bool set_Item(int tDCode, const QString& tName, const QString& tVersion, TMayUseAfter tUseAfter,
                  TRWType tMutability)
    {
        dCode = tDCode;
        Name = tName;
        Version = tVersion;
        UseAfter = tUseAfter;
        Mutability = tMutability;
        return true;
    }

private:
    TListPlace<TOPItem> fList;
};
