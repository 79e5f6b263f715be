#pragma once
#include "core/model/TOwnedList.h"
#include "core/model/TPCRItem.h"

class TFiscalDevice;

// The property records of a description, in the order added; codes and names
// may repeat. Assigning another list replaces the records with copies.
class TPCR : public TOwnedList<TPCRItem, TFiscalDevice> {
public:
    using TOwnedList::TOwnedList;
};
