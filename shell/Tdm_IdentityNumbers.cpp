// Check digits and dates of the Bulgarian personal number (EGN) and company
// number (EIK), used when clients are imported.
#include "shell/Tdm.h"

#include <QDate>

#include <initializer_list>
#include <vector>

namespace {

// The digits of `text`, or an empty array when a character is no digit.
std::vector<int> digitsOf(const QString& text)
{
    std::vector<int> digits;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return {};
        digits.push_back(c.unicode() - u'0');
    }
    return digits;
}

// The weighted sum of digits [from, from + weights.size()).
int weighted(const std::vector<int>& d, int from, std::initializer_list<int> weights)
{
    int sum = 0;
    int i = from;
    for (int w : weights)
        sum += w * d[i++];
    return sum;
}

// One check digit: the first remainder, or the second when the first is 10 (0
// when that is 10 too).
bool checkDigit(int digit, int sum, int sum2)
{
    const int r = sum % 11;
    if (r < 10)
        return digit == r;
    const int r2 = sum2 % 11;
    return digit == (r2 < 10 ? r2 : 0);
}

} // namespace

bool Tdm::check_Correct_EGN(const QString& EGN)
{
    const QString text = EGN.trimmed();
    if (text.size() != 10)
        return false;
    const std::vector<int> d = digitsOf(text);
    if (d.empty())
        return false;
    const int check = weighted(d, 0, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10;
    if (check != d[9])
        return false;
    const int yy = d[0] * 10 + d[1];
    int month = d[2] * 10 + d[3];
    const int day = d[4] * 10 + d[5];
    int year = 1900 + yy;
    if (month > 40) {
        year = 2000 + yy;
        month -= 40;
    } else if (month > 20) {
        year = 1800 + yy;
        month -= 20;
    }
    return QDate::isValid(year, month, day);
}

// Not trimmed: a blank makes the number invalid.
bool Tdm::check_Correct_EIK(const QString& EIK)
{
    if (EIK.size() != 9 && EIK.size() != 13)
        return false;
    const std::vector<int> d = digitsOf(EIK);
    if (d.empty())
        return false;
    if (!checkDigit(d[8], weighted(d, 0, {1, 2, 3, 4, 5, 6, 7, 8}), weighted(d, 0, {3, 4, 5, 6, 7, 8, 9, 10})))
        return false;
    if (d.size() == 9)
        return true;
    return checkDigit(d[12], weighted(d, 8, {2, 7, 3, 5}), weighted(d, 8, {4, 9, 5, 7}));
}
