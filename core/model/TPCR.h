#pragma once
#include "core/model/TItemList.h"
#include "core/model/TPCRItem.h"

class TFiscalDevice;

// The property records of a description, in the order added; codes and names
// may repeat.
class TPCR {
public:
    explicit TPCR(TFiscalDevice* owner = nullptr) : fOwner(owner) { }

    TFiscalDevice* owner() const { return fOwner; }
    TPCRItem& Add() { return fItems.Add(fOwner); }
    TPCRItem& Insert(int index) { return fItems.Insert(index, fOwner); }
    TPCRItem* GetItem(int index) { return fItems.GetItem(index); }
    const TPCRItem* GetItem(int index) const { return fItems.GetItem(index); }
    bool SetItem(int index, std::unique_ptr<TPCRItem> value) { return fItems.SetItem(index, std::move(value)); }
    int Count() const { return fItems.Count(); }
    void Clear() { fItems.Clear(); }
    auto begin() { return fItems.begin(); }
    auto end() { return fItems.end(); }
    auto begin() const { return fItems.begin(); }
    auto end() const { return fItems.end(); }

private:
    TFiscalDevice* fOwner;
    TItemList<TPCRItem> fItems;
};
