#include "tools/common/TToolDecimal.h"

#include "support/NumberRefusal.h"
#include "tools/common/TToolError.h"

namespace {

// Fits long long up to n = 18.
long long pow10(int n)
{
    long long p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

QString notANumber(const QString& field, const QString& text)
{
    return numtext::notANumber(field, text, QStringLiteral("цифри с \".\" или \",\" за десетичен знак"));
}

} // namespace

std::optional<TToolDecimal> TToolDecimal::parse(const QString& source)
{
    const QString text = source.trimmed();
    int i = 0;
    bool minus = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        minus = text[i++] == u'-';
    long long mantissa = 0;
    int digits = 0, scale = 0;
    int zeros = 0; // zeros after the mark not yet followed by another digit
    bool mark = false, any = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' || c == u',') {
            if (mark)
                return std::nullopt; // a second mark: a thousands separator or a typo
            mark = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        any = true;
        if (mantissa == 0 && c == u'0' && !mark)
            continue; // leading zeros count for nothing
        if (mark && c == u'0') {
            ++zeros; // counted once a digit follows: trailing zeros need no room
            continue;
        }
        // The zeros held back now count with this digit. In "0.050" the 5 brings digits and scale
        // to 2 and the mantissa to 5; the last zero is added after the loop, giving 50 with scale
        // 3.
        digits += zeros + 1;
        // Checked before the mantissa grows, so it stays below 10^15 and cannot overflow.
        if (digits > kMaxDigits)
            return std::nullopt;
        if (mark)
            scale += zeros + 1;
        for (; zeros > 0; --zeros)
            mantissa *= 10;
        mantissa = mantissa * 10 + (c.unicode() - u'0');
    }
    // A lone "-" or "." has no digit and is refused, while "5." and ".5" are numbers.
    if (!any)
        return std::nullopt;
    // The trailing zeros are kept as far as there is room, so that "5.50" keeps its two
    // decimals; those past it change nothing of the value.
    for (; zeros > 0 && digits < kMaxDigits; --zeros, ++digits, ++scale)
        mantissa *= 10;
    return TToolDecimal(minus ? -mantissa : mantissa, scale);
}

TToolDecimal TToolDecimal::read(const QString& field, const QString& text)
{
    const std::optional<TToolDecimal> v = parse(text);
    if (!v)
        throw TToolError(notANumber(field, text));
    return *v;
}

TToolDecimal TToolDecimal::readInRange(const QString& field, const QString& text, const QString& min,
                                       const QString& max)
{
    const TToolDecimal v = read(field, text);
    const std::optional<TToolDecimal> lo = parse(min), hi = parse(max);
    if ((lo && v.compare(*lo) < 0) || (hi && v.compare(*hi) > 0))
        throw TToolError(numtext::outOfRange(field, text.trimmed(), min, max));
    return v;
}

TToolDecimal TToolDecimal::readAbove(const QString& field, const QString& text, const QString& bound)
{
    const TToolDecimal v = read(field, text);
    const std::optional<TToolDecimal> lo = parse(bound);
    if (lo && v.compare(*lo) <= 0)
        throw TToolError(QStringLiteral("Полето \"%1\": %2 трябва да е по-голямо от %3.")
                             .arg(field, text.trimmed(), bound));
    return v;
}

TToolDecimal TToolDecimal::readAmount(const QString& field, const QString& text, int decimals, const QString& min,
                                      const QString& max)
{
    // "5.500" arrives as 5500 with scale 3 and becomes 550 with scale 2; "5.505" keeps scale 3 and
    // is refused below when the field holds two decimals.
    const TToolDecimal v = read(field, text).trimmed(decimals);
    if (v.decimals() > decimals)
        throw TToolError(QStringLiteral("Полето \"%1\" приема до %2 знака след десетичния знак.").arg(field).arg(decimals));
    (void)readInRange(field, text, min, max);
    return v;
}

TToolDecimal TToolDecimal::trimmed(int keep) const
{
    TToolDecimal v = *this;
    while (v.scale_ > keep && v.mantissa_ % 10 == 0) {
        v.mantissa_ /= 10;
        --v.scale_;
    }
    return v;
}

int TToolDecimal::compare(const TToolDecimal& other) const
{
    // 15 digits at most on each side and a scale of 15 at most: __int128 holds both aligned.
    const int scale = std::max(scale_, other.scale_);
    // 1.5 against 1.25 becomes 150 against 125.
    const __int128 a = __int128(mantissa_) * pow10(scale - scale_);
    const __int128 b = __int128(other.mantissa_) * pow10(scale - other.scale_);
    return a < b ? -1 : (a > b ? 1 : 0);
}

long long TToolDecimal::scaled(int decimals) const
{
    if (decimals >= scale_)
        return mantissa_ * pow10(decimals - scale_);
    // Integer division cuts toward zero: -12.59 at one decimal is -125.
    return mantissa_ / pow10(scale_ - decimals);
}

QString TToolDecimal::format(int decimals) const
{
    const long long v = scaled(decimals);
    const unsigned long long magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // The padding leaves a digit before the point: 0.05 at two decimals goes from "5" to "005" to
    // "0.05".
    QString digits = QString::number(magnitude).rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    // The sign comes from the cut value, so -0.05 at one decimal is "0.0" with no minus.
    return (v < 0 ? QStringLiteral("-") : QString()) + digits;
}

double TToolDecimal::toDouble() const
{
    // Both operands are whole numbers of at most 10^15, which a double holds exactly, so only the
    // division rounds.
    return double(mantissa_) / double(pow10(scale_));
}
