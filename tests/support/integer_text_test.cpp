#include "support/IntegerText.h"

#include <QString>
#include <gtest/gtest.h>

#include <limits>

namespace {

// nullopt: the text does not read as an integer.
struct Case {
    const char16_t* text;
    std::optional<qint64> int32; // as toInt32 reads it
    std::optional<qint64> int64; // as toInt64 reads it
};

constexpr qint64 kMax32 = std::numeric_limits<int>::max();
constexpr qint64 kMin32 = std::numeric_limits<int>::min();
constexpr qint64 kMax64 = std::numeric_limits<qint64>::max();
constexpr qint64 kMin64 = std::numeric_limits<qint64>::min();
const std::nullopt_t no = std::nullopt;

const Case kCases[] = {
    // digits, signs
    {u"0", 0, 0},
    {u"42", 42, 42},
    {u"007", 7, 7},
    {u"+5", 5, 5},
    {u"-5", -5, -5},
    {u"-0", 0, 0},
    {u"+", no, no},
    {u"-", no, no},
    {u"+-1", no, no},
    {u"- 1", no, no},
    // blanks: before the number only
    {u" 12", 12, 12},
    {u"   -3", -3, -3},
    {u"12 ", no, no},
    {u"0 ", no, no},
    {u" 1 ", no, no},
    {u"1 2", no, no},
    {u"\t12", no, no},
    {u"12\t", no, no},
    {u"12\r\n", no, no},
    // empty and blank
    {u"", no, no},
    {u" ", no, no},
    {u"   ", no, no},
    // other characters
    {u"12a", no, no},
    {u"0x1A", no, no},
    {u"$1A", no, no},
    {u"1,000", no, no},
    {u"1.0", no, no},
    {u"1e3", no, no},
    {u"\u0663", no, no}, // an Arabic-Indic three
    {u"\uff11", no, no}, // a full-width one
    // range
    {u"2147483647", kMax32, kMax32},
    {u"-2147483648", kMin32, kMin32},
    {u"2147483648", no, 2147483648LL},
    {u"-2147483649", no, -2147483649LL},
    {u"+0002147483647", kMax32, kMax32},
    {u"9223372036854775807", no, kMax64},
    {u"-9223372036854775808", no, kMin64},
    {u"9223372036854775808", no, no},
    {u"-9223372036854775809", no, no},
    {u"99999999999999999999999", no, no},
};

TEST(IntegerText, OneRuleForEveryField)
{
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        const std::optional<int> as32 = numtext::toInt32(text);
        EXPECT_EQ(as32 ? std::optional<qint64>(*as32) : std::nullopt, c.int32);
        EXPECT_EQ(numtext::toInt64(text), c.int64);
    }
}

TEST(IntegerText, ReadsAPartOfALongerTextWithoutCopying)
{
    const QString answer = QStringLiteral("P,123,x");
    EXPECT_EQ(numtext::toInt32(QStringView(answer).mid(2, 3)), 123);
    EXPECT_EQ(numtext::toInt32(QStringView(answer).mid(2, 4)), std::nullopt);
    EXPECT_EQ(numtext::toInt32(QStringView()), std::nullopt);
}

} // namespace
