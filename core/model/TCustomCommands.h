#pragma once
#include "core/model/TCommandsItem.h"
#include "core/model/TItemList.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>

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
    TCommandsItem* GetItem(int index) const { return fItems.GetItem(index); }
    bool SetItem(int index, std::unique_ptr<TCommandsItem> value);
    int Count() const { return fItems.Count(); }
    void Clear();
    TCommandsItem* last() const { return fItems.last(); }
    void reserve(int n) { fItems.reserve(n); }
    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

    // The first command carrying the name, in any of its three names or in one.
    TCommandsItem* findByName(const QString& name) const;
    TCommandsItem* findByHumanName(int which, const QString& name) const;
    TCommandsItem* findByNumbers(int value, std::uint16_t variant, std::uint16_t version) const;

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
    TCommandsItem* at(const QHash<QString, int>& map, const QString& name) const;

    TFiscalDevice* fOwner;
    TItemList<TCommandsItem> fItems;
    mutable Index fIndex;
    mutable bool fIndexValid = false;
};
