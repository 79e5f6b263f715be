#pragma once
// The one reading of an integer in a device answer or a file field: blanks may lead,
// then an optional "+" or "-" and decimal digits, and nothing may follow them. Empty or
// blank text, any other character (a trailing blank, a TAB, a separator) and a value
// outside the type's range do not read.
#include <QStringView>
#include <optional>

namespace numtext {

std::optional<int> toInt32(QStringView text);
std::optional<qint64> toInt64(QStringView text);

} // namespace numtext
