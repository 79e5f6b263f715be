/*
 * Puts together the Bulgarian refusal sentences and leaves the parsing and the range check to the
 * caller.
 */
#include "support/NumberRefusal.h"

namespace numtext {

namespace {

QString refusal(const QString& field, const QString& text, const QString& what, const QString& hint)
{
    // One arg() call fills all three places in a single pass, so a "%1" inside the user's text
    // stays as typed; chained calls would replace it.
    QString s = QStringLiteral("Полето \"%1\": \"%2\" не е %3").arg(field, text, what);
    if (!hint.isEmpty())
        s += QStringLiteral(" (") + hint + u')';
    return s + u'.';
}

} // namespace

QString notANumber(const QString& field, const QString& text, const QString& hint)
{
    return refusal(field, text, QStringLiteral("число"), hint);
}

QString notAnInteger(const QString& field, const QString& text)
{
    return refusal(field, text, QStringLiteral("цяло число"), {});
}

QString outOfRange(const QString& field, const QString& text, const QString& min, const QString& max)
{
    return QStringLiteral("Полето \"%1\": %2 е извън границите от %3 до %4.").arg(field, text, min, max);
}

} // namespace numtext
