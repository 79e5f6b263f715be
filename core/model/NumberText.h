#pragma once
#include <QString>
#include <optional>

// Numbers in description texts, read without the process locale: "." is the
// decimal separator, as the program's number format has it.
namespace numtext {

std::optional<int> toInt32(const QString& text);
std::optional<qint64> toInt64(const QString& text);
// Finite reals only; "12,50" does not read.
std::optional<double> toReal(const QString& text);
// The first "." (or, with none, the first ",") must be followed by exactly `places` characters.
bool hasDecimalPlaces(const QString& text, int places);

} // namespace numtext
