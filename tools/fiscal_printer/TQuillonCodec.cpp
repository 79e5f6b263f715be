/*
 * Converts between the printer's comma-separated text and lists of fields, and tells which dates
 * fit its two-digit year.
 */
#include "tools/fiscal_printer/TQuillonCodec.h"

#include "support/TFDMisc.h"

namespace quillon {

QStringList answerFields(const QString& answer, const QString& separators)
{
    QStringList out;
    if (answer.isEmpty())
        return out;
    QStringList list;
    // Each character is a separator of its own: ",;" splits at "," and at ";", not at the pair.
    for (QChar c : separators)
        list << QString(c);
    TFDMisc::fillAnswerList(answer, list, out);
    return out;
}

QString joined(std::initializer_list<QString> fields)
{
    return joined(QStringList(fields));
}

QString joined(const QStringList& fields)
{
    return fields.join(QChar(kSeparator));
}

bool twoDigitYear(const QDate& date)
{
    return date.isValid() && date.year() >= kFirstYear && date.year() <= kLastYear;
}

QString dateRefusal(const QString& field, const QDate& date)
{
    // An empty text means the date is accepted, so callers test the result with isEmpty().
    if (twoDigitYear(date))
        return QString();
    return QStringLiteral("Полето \"") + field + QStringLiteral("\" приема дати от 01.01.") +
        QString::number(kFirstYear) + QStringLiteral(" до 31.12.") + QString::number(kLastYear) +
        QStringLiteral(".");
}

} // namespace quillon
