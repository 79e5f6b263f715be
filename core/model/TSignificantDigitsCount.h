#pragma once

// Significant digits of amounts; held for callers, nothing is checked against them.
struct TSignificantDigitsCount {
    int rowQuantity = 8;
    int maxDaySum = 14;
    int maxSaleSum = 11;
    int maxSinglePrice = 10;
    int maxRowPrice = 10;
    int maxRowPriceWithCorrection = 10;
    int maxInOutSum = 11;
    int maxSubtotalSum = 11;
    int maxSubtotalWithCorrection = 11;
};
