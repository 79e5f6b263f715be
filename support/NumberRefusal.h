#pragma once
// The words for a text that is not the number its field needs, the same in every layer
// and tool: the field's caption and the text as it stood, each in quotes.
#include <QString>

namespace numtext {

// Полето "<field>": "<text>" не е число, with the hint in brackets when one is given.
QString notANumber(const QString& field, const QString& text, const QString& hint = {});
// Полето "<field>": "<text>" не е цяло число.
QString notAnInteger(const QString& field, const QString& text);
// Полето "<field>": <text> е извън границите от <min> до <max>.
QString outOfRange(const QString& field, const QString& text, const QString& min, const QString& max);

} // namespace numtext
