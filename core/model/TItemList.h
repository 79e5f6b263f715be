#pragma once
#include <QtGlobal>
#include <algorithm>
#include <memory>
#include <vector>

// An ordered list that owns its items, as the description's collections are:
// items keep the order they were added in, and a reference to an item stays
// valid while the item is in the list (the building code takes the last item
// back and keeps filling it).
template <class T>
class TItemList {
public:
    TItemList() = default;
    TItemList(TItemList&&) noexcept = default;
    TItemList& operator=(TItemList&&) noexcept = default;

    template <class... Args>
    T& Add(Args&&... args)
    {
        fItems.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *fItems.back();
    }
    // Inserts before `index`; an index past the end appends.
    template <class... Args>
    T& Insert(int index, Args&&... args)
    {
        const auto at = std::min<std::size_t>(std::size_t(std::max(index, 0)), fItems.size());
        auto it = fItems.insert(fItems.begin() + at, std::make_unique<T>(std::forward<Args>(args)...));
        return **it;
    }
    // Index outside the list: nullptr. A const list hands out const items.
    T* GetItem(int index) { return inRange(index) ? fItems[std::size_t(index)].get() : nullptr; }
    const T* GetItem(int index) const { return inRange(index) ? fItems[std::size_t(index)].get() : nullptr; }
    // The item at `index` takes the values of `value` and stays the list's item;
    // false, changing nothing, for an index outside the list.
    bool SetItem(int index, const T& value)
    {
        if (!inRange(index))
            return false;
        *fItems[std::size_t(index)] = value;
        return true;
    }
    // Position of the item in the list; -1 when it is not one of the list's.
    int indexOf(const T& item) const
    {
        for (std::size_t i = 0; i < fItems.size(); ++i) {
            if (fItems[i].get() == &item)
                return int(i);
        }
        return -1;
    }
    T& operator[](int index) { return *fItems[std::size_t(index)]; }
    const T& operator[](int index) const { return *fItems[std::size_t(index)]; }
    T* last() { return fItems.empty() ? nullptr : fItems.back().get(); }
    const T* last() const { return fItems.empty() ? nullptr : fItems.back().get(); }
    int Count() const { return int(fItems.size()); }
    bool isEmpty() const { return fItems.empty(); }
    void Clear() { fItems.clear(); }
    void reserve(int n) { fItems.reserve(std::size_t(n)); }

    // Walks the items themselves; Item is T or const T.
    template <class Item, class Inner>
    class basic_iterator {
    public:
        explicit basic_iterator(Inner it) : it_(it) { }
        Item& operator*() const { return **it_; }
        Item* operator->() const { return it_->get(); }
        basic_iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator==(const basic_iterator&) const = default;

    private:
        Inner it_;
    };
    using iterator = basic_iterator<T, typename std::vector<std::unique_ptr<T>>::iterator>;
    using const_iterator = basic_iterator<const T, typename std::vector<std::unique_ptr<T>>::const_iterator>;
    iterator begin() { return iterator(fItems.begin()); }
    iterator end() { return iterator(fItems.end()); }
    const_iterator begin() const { return const_iterator(fItems.begin()); }
    const_iterator end() const { return const_iterator(fItems.end()); }

private:
    bool inRange(int index) const { return index >= 0 && std::size_t(index) < fItems.size(); }

    std::vector<std::unique_ptr<T>> fItems;
};
