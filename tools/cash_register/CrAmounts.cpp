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

} // namespace cramount
