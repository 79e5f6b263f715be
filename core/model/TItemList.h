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
    // Index outside the list: nullptr.
    T* GetItem(int index) const
    {
        return (index >= 0 && std::size_t(index) < fItems.size()) ? fItems[index].get() : nullptr;
    }
    bool SetItem(int index, std::unique_ptr<T> value)
    {
        if (!value || index < 0 || std::size_t(index) >= fItems.size())
            return false;
        fItems[index] = std::move(value);
        return true;
    }
    T& operator[](int index) const { return *fItems[index]; }
    T* last() const { return fItems.empty() ? nullptr : fItems.back().get(); }
    int Count() const { return int(fItems.size()); }
    bool isEmpty() const { return fItems.empty(); }
    void Clear() { fItems.clear(); }
    void reserve(int n) { fItems.reserve(std::size_t(n)); }

    class const_iterator {
    public:
        using Inner = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) { }
        T& operator*() const { return **it_; }
        T* operator->() const { return it_->get(); }
        const_iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        Inner it_;
    };
    const_iterator begin() const { return const_iterator(fItems.begin()); }
    const_iterator end() const { return const_iterator(fItems.end()); }

private:
    std::vector<std::unique_ptr<T>> fItems;
};
