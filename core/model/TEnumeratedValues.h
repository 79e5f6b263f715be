#pragma once
#include <QString>
#include <vector>

struct TEnumeratedListItem {
    QString Value;
};

// The allowed values of one parameter, in the order they were added. Held by
// value: nothing keeps a reference to one of them across an Add.
class TEnumeratedValues {
public:
    TEnumeratedListItem& Add() { return fItems.emplace_back(); }
    const TEnumeratedListItem& operator[](int index) const { return fItems[std::size_t(index)]; }
    int Count() const { return int(fItems.size()); }
    bool isEmpty() const { return fItems.empty(); }
    void Clear() { fItems.clear(); }
    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

    bool contains(const QString& value) const
    {
        for (const TEnumeratedListItem& item : fItems) {
            if (item.Value == value)
                return true;
        }
        return false;
    }

private:
    std::vector<TEnumeratedListItem> fItems;
};
