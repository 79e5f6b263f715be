/*
 * Turns typed texts into checked amounts by handing TToolDecimal::readAmount the decimals and the
 * highest value of each kind, with 0 as the lowest. typedTaxRates builds the eight fields of a
 * tax-rate page on the percentage reading.
 */
#include "tools/cash_register/CrAmounts.h"

namespace cramount {

namespace {

const QString kZero = QStringLiteral("0");

} // namespace

TToolDecimal readCash(const QString& field, const QString& text)
{
    return TToolDecimal::readAmount(field, text, kSumDecimals, kZero, kCashLimit);
}

TToolDecimal readRate(const QString& field, const QString& text)
{
    return TToolDecimal::readAmount(field, text, kRateDecimals, kZero, kRateLimit);
}

TToolDecimal readPercent(const QString& field, const QString& text, const QString& limit)
{
    return TToolDecimal::readAmount(field, text, kSumDecimals, kZero, limit);
}

QStringList typedTaxRates(const std::array<bool, kTaxGroups>& allowed, const std::array<QString, kTaxGroups>& rates,
                          const TTaxRateForm& form)
{
    QStringList typed;
    for (int g = 0; g < kTaxGroups; ++g) {
        // The text of a forbidden group is not read at all, so a bad rate left there does not
        // refuse the page.
        if (!allowed[g]) {
            typed << form.forbidden;
            continue;
        }
        const TToolDecimal rate = readPercent(QStringLiteral("Ставка %1").arg(g + 1), rates[g], form.limit);
        typed << rate.format(form.bothDecimals ? kSumDecimals : rate.decimals());
    }
    return typed;
}

} // namespace cramount
