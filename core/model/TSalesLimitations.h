#pragma once
#include "core/model/TSignificantDigitsCount.h"

// Sales limits of a model; descriptive only.
struct TSalesLimitations {
    TSignificantDigitsCount numberOfSignificantDigits;
    int maxNumberOfSaleRowsPerSale = 380;
    int maxNumberOfRowsPerSale = 1000;
    int maxNumberOfSalesPerZReport = -1; // no limit
};
