#include "core/model/NumberText.h"

#include <cmath>

namespace numtext {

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
