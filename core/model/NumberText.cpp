#include "core/model/NumberText.h"

#include <cmath>

namespace numtext {

namespace {
// The platform's integer conversion skips leading blanks but refuses trailing ones.
bool endsInBlank(const QString& text)
{
    return !text.isEmpty() && text.back().isSpace();
}
} // namespace

std::optional<int> toInt32(const QString& text)
{
    if (endsInBlank(text))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<qint64> toInt64(const QString& text)
{
    if (endsInBlank(text))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> toReal(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return (ok && std::isfinite(value)) ? std::optional<double>(value) : std::nullopt;
}

bool hasDecimalPlaces(const QString& text, int places)
{
    qsizetype p = text.indexOf(QLatin1Char('.'));
    if (p < 0)
        p = text.indexOf(QLatin1Char(','));
    if (p < 0)
        return false;
    return text.size() - p - 1 == places;
}

} // namespace numtext
