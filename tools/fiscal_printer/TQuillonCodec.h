#pragma once
// The fiscal printers' wire forms, in one place: answers are fields split at "," (a
// few answers at further separators of their own), inputs are fields joined with ",",
// and the printers keep dates with a two-digit year (2000 to 2099).
//
// The rule for an empty answer: it has no fields. A reading that walks the fields
// adds nothing for it, a line read (command 43) is an empty line.
#include <QDate>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace quillon {

inline constexpr char16_t kSeparator = u',';
inline constexpr int kFirstYear = 2000; // "00"
inline constexpr int kLastYear = 2099; // "99"

// The answer's fields at every one of `separators` (each one character).
QStringList answerFields(const QString& answer, const QString& separators = QStringLiteral(","));
// Fields joined into one input with ",".
QString joined(std::initializer_list<QString> fields);
QString joined(const QStringList& fields);

// True when the printer can keep the date (its year has two digits on the wire).
bool twoDigitYear(const QDate& date);
// The refusal of a date the printer cannot keep, naming the field; empty when it can.
QString dateRefusal(const QString& field, const QDate& date);

} // namespace quillon
