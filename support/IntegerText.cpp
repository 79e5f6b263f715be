/*
 * Gathers the digits in the unsigned twin of the target type, so that neither the range check nor
 * the negation can overflow a signed value.
 */
#include "support/IntegerText.h"

#include <limits>
#include <type_traits>

namespace numtext {

namespace {

template <typename T>
std::optional<T> toInteger(QStringView text)
{
    using U = std::make_unsigned_t<T>;
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    const bool negative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    // A minus allows one more: for int the limit is 2147483647, or 2147483648 below zero.
    const U limit = U(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    U value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const U digit = U(c - u'0');
        // Tested before multiplying, so `value` cannot wrap: after 214748364 with limit
        // 2147483647, digit 7 passes and 8 is refused.
        if (value > (limit - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return static_cast<T>(negative ? U(0) - value : value);
}

} // namespace

std::optional<int> toInt32(QStringView text)
{
    return toInteger<int>(text);
}

std::optional<qint64> toInt64(QStringView text)
{
    return toInteger<qint64>(text);
}

} // namespace numtext
