/*
 * Sets single bits, rounds doubles and turns numbers into text for numeric fields. The text
 * routines answer "0" instead of failing when a value cannot be read or is not finite, or when
 * Digits is negative. The routines taking a text parse it first and pass the number to their
 * counterparts for doubles. Nothing is kept between calls.
 */
#include "tools/cash_register/TMivra_MathTools.h"

#include "support/TFormatSettings.h"

#include <cmath>
#include <limits>

namespace {

bool readNumber(const QString& text, double& value)
{
    QString t = text.trimmed();
    t.replace(TFormatSettings::global().DecimalSeparator, QLatin1Char('.'));
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value);
}

bool readInteger(const QString& text, qint64& value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}

template <class T>
int setBit(int index, int value, int bits, T& target)
{
    if (index < 0 || index >= bits || (value != 0 && value != 1))
        return -1;
    // Small types are widened to int by the shift and by ~, hence the casts back to T.
    const T mask = T(T(1) << index);
    target = value ? T(target | mask) : T(target & ~mask);
    return 0;
}

} // namespace

int TMivra_MathTools::SET_BITS_2_BYTE(uint8_t INDX, uint8_t VAL, uint8_t& TRGT)
{
    return setBit(INDX, VAL, 8, TRGT);
}

int TMivra_MathTools::SET_BITS_2_INT_32(int INDX, int VAL, int32_t& TRGT)
{
    // Works on an unsigned copy so that bit 31, the sign bit, is handled like the others; after a
    // refusal the same value is copied back.
    uint32_t bits = uint32_t(TRGT);
    const int result = setBit(INDX, VAL, 32, bits);
    TRGT = int32_t(bits);
    return result;
}

int TMivra_MathTools::SET_BITS_2_UINT_32(int INDX, int VAL, uint32_t& TRGT)
{
    return setBit(INDX, VAL, 32, TRGT);
}

// For a negative R the difference is never above zero, so only the integer part remains: 2.5 gives
// 3, -2.7 gives -2.
int TMivra_MathTools::RoundCorrect(double R)
{
    const double whole = std::trunc(R);
    return int(whole) + (R - whole >= 0.5 ? 1 : 0);
}

int64_t TMivra_MathTools::SciRound(double x)
{
    const double magnitude = std::fabs(x);
    const double whole = std::trunc(magnitude);
    // 2.4999 has 4.999 tenths, written "5.00", and gives 3; 2.499 has "4.99" and gives 2.
    const double tenths = QString::number((magnitude - whole) * 10.0, 'f', 2).toDouble();
    const int64_t truncated = int64_t(std::trunc(x));
    if (std::trunc(tenths) < 5)
        return truncated;
    return x < 0 ? truncated - 1 : truncated + 1;
}

// 1.005 to 2 decimals: the product is just under 100.5, SciRound makes it 101, and the result is
// 1.01.
double TMivra_MathTools::RoundD(double x, int d)
{
    const double p = std::pow(10.0, d);
    return double(SciRound(x * p)) / p;
}

QString TMivra_MathTools::GetDoubleString(double DValue, int /*Precision*/, int Digits)
{
    if (!std::isfinite(DValue) || Digits < 0)
        return QStringLiteral("0");
    QString text = QString::number(DValue, 'f', Digits);
    text.replace(QLatin1Char('.'), TFormatSettings::global().DecimalSeparator);
    return text;
}

QString TMivra_MathTools::GetRealStringEx(const QString& DValue, int Precision, int Digits)
{
    qint64 v = 0;
    if (!readInteger(DValue, v) || Digits < 0)
        return QStringLiteral("0");
    // The text counts units of the last decimal: "1234" with 2 Digits is shown as 12.34.
    return GetDoubleString(double(v) / std::pow(10.0, Digits), Precision, Digits);
}

QString TMivra_MathTools::GetIntStringEx(const QString& DValue)
{
    qint64 v = 0;
    return readInteger(DValue, v) ? QString::number(v) : QStringLiteral("0");
}

QString TMivra_MathTools::DoubleToIntString(double DValue, int /*Precision*/, int Digits)
{
    if (!std::isfinite(DValue) || Digits < 0)
        return QStringLiteral("0");
    // written with its decimals and read back, so that 1.15 * 100 is 115, not 114.99999
    const double scaled = QString::number(DValue * std::pow(10.0, Digits), 'f', Digits).toDouble();
    const double whole = std::trunc(scaled);
    // Checked while still a double, because converting a value outside the 32-bit range to an
    // integer is undefined.
    if (whole < double(std::numeric_limits<int32_t>::min()) || whole > double(std::numeric_limits<int32_t>::max()))
        return QStringLiteral("0");
    return QString::number(int32_t(whole));
}

QString TMivra_MathTools::RealToIntStringEx(const QString& DValue, int Precision, int Digits)
{
    double v = 0;
    return readNumber(DValue, v) ? DoubleToIntString(v, Precision, Digits) : QStringLiteral("0");
}
