#pragma once
#include "core/model/TCommandsItem.h"
#include "core/model/TItemList.h"

#include <QHash>
#include <QString>
#include <cstdint>

class TFiscalDevice;

// The command table of a description, in the order the commands were added.
// Lookups take the first match; later commands with the same names or numbers
// stay in the table and are reached only by position. The lookups go through an
// index that is rebuilt after any change of a name or number.
class TCustomCommands {
public:
    explicit TCustomCommands(TFiscalDevice* owner = nullptr);
    TCustomCommands(const TCustomCommands&) = delete;
    TCustomCommands& operator=(const TCustomCommands&) = delete;

    TFiscalDevice* owner() const { return fOwner; }

    TCommandsItem& Add();
    TCommandsItem& Insert(int index);
    TCommandsItem* GetItem(int index) { return fItems.GetItem(index); }
    const TCommandsItem* GetItem(int index) const { return fItems.GetItem(index); }
    // The command at `index` takes the values of `value`; false outside the table.
    bool SetItem(int index, const TCommandsItem& value);
    int Count() const { return fItems.Count(); }
    void Clear();
    TCommandsItem* last() { return fItems.last(); }
    const TCommandsItem* last() const { return fItems.last(); }
    void reserve(int n) { fItems.reserve(n); }
    auto begin() { return fItems.begin(); }
    auto end() { return fItems.end(); }
    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

    // The first command carrying the name, in any of its three names or in one.
    TCommandsItem* findByName(const QString& name) { return fItems.GetItem(positionByName(name)); }
    const TCommandsItem* findByName(const QString& name) const { return fItems.GetItem(positionByName(name)); }
    TCommandsItem* findByHumanName(int which, const QString& name)
    {
        return fItems.GetItem(positionByHumanName(which, name));
    }
    const TCommandsItem* findByHumanName(int which, const QString& name) const
    {
        return fItems.GetItem(positionByHumanName(which, name));
    }
    TCommandsItem* findByNumbers(int value, std::uint16_t variant, std::uint16_t version)
    {
        return fItems.GetItem(positionByNumbers(value, variant, version));
    }
    const TCommandsItem* findByNumbers(int value, std::uint16_t variant, std::uint16_t version) const
    {
        return fItems.GetItem(positionByNumbers(value, variant, version));
    }

    // Called by a command whose name or number changed.
    void invalidateIndex() { fIndexValid = false; }

private:
    struct Index {
        QHash<QString, int> any;
        QHash<QString, int> byName[3];
        QHash<std::uint64_t, int> byNumbers;
    };
    void rebuildIndex() const;
    const Index& index() const;
    // Positions in the list; -1 when no command carries the name or numbers.
    int positionByName(const QString& name) const;
    int positionByHumanName(int which, const QString& name) const;
    int positionByNumbers(int value, std::uint16_t variant, std::uint16_t version) const;

    TFiscalDevice* fOwner;
    TItemList<TCommandsItem> fItems;
    mutable Index fIndex;
    mutable bool fIndexValid = false;
};
