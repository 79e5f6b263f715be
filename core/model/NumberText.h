#pragma once
#include "support/IntegerText.h"

#include <QString>
#include <optional>

// Numbers in description texts, read without the process locale: "." is the
// decimal separator, as the program's number format has it. Integers read by the
// one rule of support/IntegerText.h.
namespace numtext {

// Finite reals only; "12,50" does not read.
std::optional<double> toReal(const QString& text);
// The first "." (or, with none, the first ",") must be followed by exactly `places` characters.
bool hasDecimalPlaces(const QString& text, int places);

} // namespace numtext
