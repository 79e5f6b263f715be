// Summer time, log-header and file-name stamps, and the program-wide formats.
#include "support/TFDMisc.h"

#include "support/TFormatSettings.h"
#include "support/TProgramFormats.h"

namespace {

constexpr int isoSunday = 7;
constexpr int yearOffset = 2000; // a two-digit year stands for 20xx
constexpr const char* failedStamp = "_";

QDate lastSundayOf(int year, int month)
{
    QDate d(year, month, QDate(year, month, 1).daysInMonth());
    while (d.dayOfWeek() != isoSunday)
        d = d.addDays(-1);
    return d;
}

// Compares wall-clock values, whatever zone the values carry.
bool notBefore(const QDateTime& a, const QDate& d, const QTime& t)
{
    return a.date() > d || (a.date() == d && a.time() >= t);
}

int fullYear(int year)
{
    return year < yearOffset ? year + yearOffset : year;
}

QString twoDigits(int v)
{
    return QString::number(v).rightJustified(2, u'0');
}

} // namespace

TDSTPeriod TFDMisc::askWindowsForDST()
{
    return askWindowsForDST(QTimeZone::systemTimeZone(), QDateTime::currentDateTime());
}

TDSTPeriod TFDMisc::askWindowsForDST(const QTimeZone& zone, const QDateTime& now)
{
    if (!now.isValid())
        return tzi_Unknown;
    if (zone.isValid() && zone.hasDaylightTime())
        return zone.isDaylightTime(now) ? tzi_DST : tzi_NotDST;
    // a zone without a rule: the devices' own (European) rule decides
    return itIs_SummerDTFor(now) ? tzi_DST : tzi_NotDST;
}

bool TFDMisc::itIs_SummerDT()
{
    return itIs_SummerDTFor(QDateTime::currentDateTime());
}

bool TFDMisc::itIs_SummerDTFor(const QDateTime& targetDT)
{
    if (!targetDT.isValid())
        return false;
    const int year = targetDT.date().year();
    const bool afterStart = notBefore(targetDT, lastSundayOf(year, 3), QTime(3, 0));
    const bool afterEnd = notBefore(targetDT, lastSundayOf(year, 10), QTime(4, 0));
    return afterStart && !afterEnd;
}

QString TFDMisc::Date_ToLogHeader(const QDateTime& DT)
{
    if (!DT.isValid())
        return QLatin1String(failedStamp);
    const QDate d = DT.date();
    return QString::number(fullYear(d.year())) + u'.' + twoDigits(d.month()) + u'.' + twoDigits(d.day());
}

QString TFDMisc::Time_ToLogHeader(const QDateTime& DT)
{
    if (!DT.isValid())
        return QLatin1String(failedStamp);
    const QTime t = DT.time();
    return twoDigits(t.hour()) + u':' + twoDigits(t.minute()) + u':' + twoDigits(t.second()) + u':' +
        QString::number(t.msec());
}

QString TFDMisc::DateAndTimeToFilename()
{
    return DateAndTimeToFilename(QDateTime::currentDateTime());
}

QString TFDMisc::DateAndTimeToFilename(const QDateTime& DT)
{
    const TFormatSettingsGuard restore; // also when a step fails
    set_LocalShits(u'_', u'_', u'.', QStringLiteral("yyyy.mm.dd"), QStringLiteral("HH:MM:SS:ZZZ"),
                   QStringLiteral("yyyy.mm.dd"), QStringLiteral("HH:MM:SS:ZZZ"));
    const TFormatSettings& f = TFormatSettings::global();
    const QDate d = DT.date();
    return QString::number(d.year()) + u'_' + twoDigits(d.month()) + u'_' + twoDigits(d.day()) + u'_' +
        f.FormatDateTime(f.LongTimeFormat, DT);
}

QString TFDMisc::get_YearFor_FName()
{
    return QString::number(fullYear(QDate::currentDate().year()));
}

QString TFDMisc::get_MonthFor_FName()
{
    return twoDigits(QDate::currentDate().month());
}

QString TFDMisc::get_DayFor_FName()
{
    return twoDigits(QDate::currentDate().day());
}

QString TFDMisc::get_HourFor_FName()
{
    return twoDigits(QTime::currentTime().hour());
}

QString TFDMisc::get_MinFor_FName()
{
    return twoDigits(QTime::currentTime().minute());
}

QString TFDMisc::get_SecFor_FName()
{
    return twoDigits(QTime::currentTime().second());
}

bool TFDMisc::set_LocalShits(QChar tDateSeparator, QChar tTimeSeparator, QChar tDecimalSeparator,
                             const QString& tShortDateFormat, const QString& tShortTimeFormat,
                             const QString& tLongDateFormat, const QString& tLongTimeFormat)
{
    TFormatSettings f;
    f.DateSeparator = tDateSeparator;
    f.TimeSeparator = tTimeSeparator;
    f.DecimalSeparator = tDecimalSeparator;
    f.ShortDateFormat = tShortDateFormat;
    f.ShortTimeFormat = tShortTimeFormat;
    f.LongDateFormat = tLongDateFormat;
    f.LongTimeFormat = tLongTimeFormat;
    TProgramFormats::put_InForce(f);
    return true;
}
