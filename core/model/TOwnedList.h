#pragma once
#include "core/model/TItemList.h"
#include "core/model/TOwnerRef.h"

#include <type_traits>

// An item list that keeps its owner (the core, for a description's lists). Add and
// Insert give a new item the owner and the list, as far as the item asks for them;
// assigning a list replaces its items with copies of the other list's, each made
// by this list, so every item and the list keep their own owner.
template <class T, class Owner>
class TOwnedList : public TItemList<T> {
    using Base = TItemList<T>;

public:
    explicit TOwnedList(Owner* owner = nullptr) : fOwner(owner) { }
    TOwnedList(const TOwnedList& other) : Base(), fOwner(other.fOwner) { append(other); }
    TOwnedList& operator=(const TOwnedList& other)
    {
        if (this != &other) {
            Base::Clear();
            append(other);
        }
        return *this;
    }

    Owner* owner() const { return fOwner.get(); }

    T& Add() { return Insert(Base::Count()); }
    // Inserts before `index`; an index past the end appends.
    T& Insert(int index)
    {
        if constexpr (std::is_constructible_v<T, Owner*, const Base*>)
            return Base::Insert(index, fOwner.get(), static_cast<const Base*>(this));
        else if constexpr (std::is_constructible_v<T, Owner*>)
            return Base::Insert(index, fOwner.get());
        else if constexpr (std::is_constructible_v<T, const Base*>)
            return Base::Insert(index, static_cast<const Base*>(this));
        else
            return Base::Insert(index);
    }

private:
    void append(const TOwnedList& other)
    {
        Base::reserve(other.Count());
        for (const T& item : other)
            Add() = item;
    }

    TOwnerRef<Owner> fOwner;
};
