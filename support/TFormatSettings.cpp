#include "support/TFormatSettings.h"

#include "support/TProgramFormats.h"

#include <QLocale>

namespace {

constexpr int maxNesting = 3; // ddddd inside a short date format cannot loop

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

// How many times the letter at `i` repeats, ignoring case.
int runLength(const QString& format, qsizetype i)
{
    const QChar letter = format[i].toLower();
    int n = 1;
    while (i + n < format.size() && format[i + n].toLower() == letter)
        ++n;
    return n;
}

class Formatter {
public:
    Formatter(const TFormatSettings& settings, const QDateTime& dt) : s_(settings), dt_(dt) { }

    void write(const QString& format, int depth)
    {
        qsizetype i = 0;
        while (i < format.size()) {
            const QChar c = format[i];
            if (c == u'"' || c == u'\'') {
                const qsizetype end = format.indexOf(c, i + 1);
                const qsizetype stop = end < 0 ? format.size() : end;
                out_ += format.mid(i + 1, stop - i - 1);
                i = stop + 1;
                continue;
            }
            const int n = runLength(format, i);
            const int used = token(c.toLower().toLatin1(), n, depth);
            if (used == 0)
                out_ += c;
            i += used == 0 ? 1 : used;
        }
    }

    QString result() const { return out_; }

private:
    // Writes the token of `n` letters `c` at the current place; the letters used (0: not a token).
    int token(char c, int n, int depth)
    {
        const QDate d = dt_.date();
        const QTime t = dt_.time();
        const QLocale english = QLocale::c();
        switch (c) {
        case 'y':
            out_ += n <= 2 ? twoDigits(d.year() % 100) : QString::number(d.year()).rightJustified(4, u'0');
            return lastIs('y', n);
        case 'm':
            if (n <= 2) {
                const int v = lastToken_ == 'h' ? t.minute() : d.month();
                out_ += n == 1 ? QString::number(v) : twoDigits(v);
                return lastIs('m', n);
            }
            out_ += english.monthName(d.month(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            return lastIs('m', std::min(n, 4));
        case 'd':
            return day(n, depth);
        case 'h':
            out_ += n == 1 ? QString::number(t.hour()) : twoDigits(t.hour());
            return lastIs('h', std::min(n, 2));
        case 'n':
            out_ += n == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            return lastIs('n', std::min(n, 2));
        case 's':
            out_ += n == 1 ? QString::number(t.second()) : twoDigits(t.second());
            return lastIs('s', std::min(n, 2));
        case 'z':
            out_ += n >= 3 ? QString::number(t.msec()).rightJustified(3, u'0') : QString::number(t.msec());
            return lastIs('z', n >= 3 ? 3 : 1);
        case 't':
            nested(n == 1 ? s_.ShortTimeFormat : s_.LongTimeFormat, depth);
            return lastIs('t', std::min(n, 2));
        case 'c':
            nested(s_.ShortDateFormat, depth);
            if (t != QTime(0, 0)) {
                out_ += u' ';
                nested(s_.LongTimeFormat, depth);
            }
            return lastIs('c', 1);
        case '/':
            out_ += s_.DateSeparator;
            return 1;
        case ':':
            out_ += s_.TimeSeparator;
            return 1;
        default:
            return 0;
        }
    }

    int day(int n, int depth)
    {
        const QDate d = dt_.date();
        const QLocale english = QLocale::c();
        if (n == 1 || n == 2)
            out_ += n == 1 ? QString::number(d.day()) : twoDigits(d.day());
        else if (n == 3 || n == 4)
            out_ += english.dayName(d.dayOfWeek(), n == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        else
            nested(n == 5 ? s_.ShortDateFormat : s_.LongDateFormat, depth);
        return lastIs('d', std::min(n, 6));
    }

    void nested(const QString& format, int depth)
    {
        if (depth < maxNesting)
            write(format, depth + 1);
    }

    int lastIs(char token, int used)
    {
        lastToken_ = token;
        return used;
    }

    const TFormatSettings& s_;
    const QDateTime& dt_;
    QString out_;
    char lastToken_ = 0;
};

} // namespace

// The program's formats hold from the start of the process, before anything copies them.
TFormatSettings& TFormatSettings::inForce()
{
    static TFormatSettings settings = TProgramFormats::startUp();
    return settings;
}

const TFormatSettings& TFormatSettings::global()
{
    return inForce();
}

QString TFormatSettings::FormatDateTime(const QString& format, const QDateTime& dt) const
{
    Formatter f(*this, dt);
    f.write(format, 0);
    return f.result();
}

QString TFormatSettings::DateTimeToStr(const QDateTime& dt) const
{
    return FormatDateTime(QStringLiteral("c"), dt);
}
