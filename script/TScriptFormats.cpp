#include "script/TScriptFormats.h"

#include "support/IntegerText.h"

#include <QTimeZone>
#include <cmath>
#include <limits>

namespace {

constexpr int twoDigitYearWindow = 50; // a two-digit year lies within 50 years of today

class TextScanner {
public:
    explicit TextScanner(const QString& text) : s_(text) { }

    void skipBlanks()
    {
        while (pos_ < s_.size() && s_[pos_] == u' ')
            ++pos_;
    }
    bool atEnd() const { return pos_ >= s_.size(); }
    bool take(QChar c)
    {
        if (atEnd() || s_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    // Up to six digits; `digits` tells how many were read.
    bool number(int& value, int& digits)
    {
        value = 0;
        digits = 0;
        while (!atEnd() && s_[pos_].isDigit() && s_[pos_].unicode() < 128 && digits < 6) {
            value = value * 10 + (s_[pos_].unicode() - '0');
            ++pos_;
            ++digits;
        }
        return digits > 0;
    }
    bool number(int& value)
    {
        int digits = 0;
        return number(value, digits);
    }
    QString rest() const { return s_.mid(pos_); }
    qsizetype pos() const { return pos_; }
    void setPos(qsizetype p) { pos_ = p; }

private:
    const QString& s_;
    qsizetype pos_ = 0;
};

enum class DateOrder { DMY, MDY, YMD };

// The first day, month or year letter of the format decides the order.
DateOrder dateOrderOf(const QString& format)
{
    for (QChar c : format) {
        switch (c.toLower().unicode()) {
        case 'd':
            return DateOrder::DMY;
        case 'm':
            return DateOrder::MDY;
        case 'y':
        case 'e':
            return DateOrder::YMD;
        default:
            break;
        }
    }
    return DateOrder::MDY;
}

int fullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    const int century = QDate::currentDate().year() - twoDigitYearWindow;
    year += century / 100 * 100;
    if (year < century)
        year += 100;
    return year;
}

// The character the short date format writes between its first two fields: a "/"
// stands for the date separator, anything else is written as it stands.
QChar writtenSeparator(const TFormatSettings& f)
{
    bool inField = false;
    for (QChar c : f.ShortDateFormat) {
        const bool fieldLetter = QStringView(u"dmyeg").contains(c.toLower());
        if (fieldLetter) {
            inField = true;
        } else if (inField) {
            return c == u'/' ? f.DateSeparator : c;
        }
    }
    return f.DateSeparator;
}

bool scanDate(TextScanner& in, const TFormatSettings& f, QDate& date)
{
    int n[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    if (!in.number(n[0], digits[0]))
        return false;
    // A date as the program writes it ("dd.mm.yyyy" with the separator "-" in force
    // gives 01.02.2021) reads back as well as one with the date separator.
    QChar separator = f.DateSeparator;
    if (!in.take(separator)) {
        separator = writtenSeparator(f);
        if (!in.take(separator))
            return false;
    }
    if (!in.number(n[1], digits[1]))
        return false;
    count = 2;
    const qsizetype afterTwo = in.pos();
    if (in.take(separator)) {
        if (in.number(n[2], digits[2]))
            count = 3;
        else
            in.setPos(afterTwo);
    }
    int y = QDate::currentDate().year(), m = 0, d = 0;
    switch (dateOrderOf(f.ShortDateFormat)) {
    case DateOrder::DMY:
        d = n[0], m = n[1];
        if (count == 3)
            y = fullYear(n[2], digits[2]);
        break;
    case DateOrder::MDY:
        m = n[0], d = n[1];
        if (count == 3)
            y = fullYear(n[2], digits[2]);
        break;
    case DateOrder::YMD:
        if (count == 3)
            y = fullYear(n[0], digits[0]), m = n[1], d = n[2];
        else
            m = n[0], d = n[1];
        break;
    }
    date = QDate(y, m, d);
    return date.isValid();
}

bool scanTime(TextScanner& in, const TFormatSettings& f, QTime& time)
{
    int h = 0, m = 0, s = 0, ms = 0;
    if (!in.number(h) || !in.take(f.TimeSeparator) || !in.number(m))
        return false;
    if (in.take(f.TimeSeparator)) {
        if (!in.number(s))
            return false;
        if (in.take(f.DecimalSeparator) && !in.number(ms))
            return false;
    }
    in.skipBlanks();
    const QString rest = in.rest().toLower();
    if (rest == u"am" || rest == u"pm") {
        if (h < 1 || h > 12)
            return false;
        h = h % 12 + (rest == u"pm" ? 12 : 0);
        in.setPos(in.pos() + 2);
    }
    time = QTime(h, m, s, ms);
    return time.isValid();
}

} // namespace

bool TScriptFormats::toInt(const QString& text, int& value)
{
    const std::optional<int> read = numtext::toInt32(text);
    if (read)
        value = *read;
    return read.has_value();
}

bool TScriptFormats::toReal(const QString& text, double& value) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    QString plain;
    plain.reserve(t.size());
    bool seenSeparator = false, seenDigit = false, seenExponent = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            seenDigit = true;
            plain += c;
        } else if (c == settings.DecimalSeparator && !seenSeparator && !seenExponent) {
            seenSeparator = true;
            plain += u'.';
        } else if ((c == u'e' || c == u'E') && seenDigit && !seenExponent) {
            seenExponent = true;
            plain += u'e';
        } else if ((c == u'+' || c == u'-') && (i == 0 || plain.endsWith(u'e'))) {
            plain += c;
        } else {
            return false;
        }
    }
    bool ok = false;
    value = plain.toDouble(&ok);
    return ok && seenDigit && std::isfinite(value);
}

QString TScriptFormats::fromReal(double value) const
{
    QString s = QString::number(value, 'g', 15);
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        // 1E20, 1E-5 rather than 1e+20, 1e-05
        QString mantissa = s.left(e);
        QString exponent = s.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        s = mantissa + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    s.replace(u'.', settings.DecimalSeparator);
    return s;
}

bool TScriptFormats::toDateTime(const QString& text, QDateTime& value) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    TextScanner in(t);
    QDate date;
    QTime time(0, 0);
    if (scanDate(in, settings, date)) {
        in.skipBlanks();
        if (!in.atEnd() && !scanTime(in, settings, time))
            return false;
    } else {
        in.setPos(0);
        date = QDate(1899, 12, 30); // a time alone: the date of day zero
        if (!scanTime(in, settings, time))
            return false;
    }
    in.skipBlanks();
    if (!in.atEnd())
        return false;
    value = QDateTime(date, time, Qt::UTC);
    return true;
}

QString TScriptFormats::fromDateTime(const QDateTime& value) const
{
    return settings.DateTimeToStr(value);
}
