#pragma once
// The amounts a technician types on the pages of both cash-register tools: the most each
// kind of amount may be on every register, and the readings of those taken as amounts of
// their field (TToolDecimal::readAmount: "." or ",", from 0, no more decimals that matter
// than the field has). The one limit the comma-framed and the X-series registers do not
// share, the highest percentage, is the device's own: each tool gives it.
#include "tools/common/TToolDecimal.h"

#include <QString>
#include <QStringList>

#include <array>

namespace cramount {

// A sum or a price: the registers keep 999999999 hundredths.
inline const QString kSumLimit = QStringLiteral("9999999.99");
// A cash-in or cash-out amount, as the command carries it.
inline const QString kCashLimit = QStringLiteral("99999999.99");
// A rate of exchange: 999999999 hundred-thousandths.
inline const QString kRateLimit = QStringLiteral("9999.99999");

inline constexpr int kSumDecimals = 2; // sums, prices, percentages and tax rates
inline constexpr int kRateDecimals = 5;

// A cash-in or cash-out amount of two decimals, 0 to kCashLimit; TToolError naming the field.
TToolDecimal readCash(const QString& field, const QString& text);
// A rate of exchange of five decimals, 0 to kRateLimit.
TToolDecimal readRate(const QString& field, const QString& text);
// A percentage (a surcharge, a discount, a tax rate) of two decimals, 0 to the device's `limit`.
TToolDecimal readPercent(const QString& field, const QString& text, const QString& limit);

// The groups of a tax-rate page.
inline constexpr int kTaxGroups = 8;

// How a register takes the rates of its tax-rate page.
struct TTaxRateForm {
    QString limit; // the highest rate: the device's percentage limit
    QString forbidden; // what goes for a forbidden group
    bool bothDecimals = true; // a rate goes with both decimals ("5" as "5.00"), else with those typed
};

// The rates typed on a tax-rate page, a text a group: an allowed group's rate read as a
// percentage named "Ставка n", a forbidden group's `form.forbidden`. The first rate
// refused raises TToolError, so nothing of the page goes out.
QStringList typedTaxRates(const std::array<bool, kTaxGroups>& allowed, const std::array<QString, kTaxGroups>& rates,
                          const TTaxRateForm& form);

} // namespace cramount
