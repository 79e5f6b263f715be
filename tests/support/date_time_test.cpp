/*
 * Checks the summer-time decision, the date and time stamps for logs and file names, and the
 * format specifiers of TFormatSettings. Fixed moments built by one helper keep most results
 * independent of the clock; the few calls that use the current time are compared by length or with
 * today's date. Invalid moments are included because each routine has its own answer for them.
 */
#include "support/TFDMisc.h"
#include "support/TFormatSettings.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    // Without a zone argument Qt takes the moment as local time.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

} // namespace

TEST(DateTime, SummerTimeEdges)
{
    // Summer time runs from the last Sunday of March at 3:00, inclusive, to the last Sunday of
    // October at 4:00, exclusive. In 2021 these are 28 March and 31 October.
    struct Case {
        QDateTime moment;
        bool summer;
    } const cases[] = {
        {at(2021, 3, 28, 2, 59, 59), false},
        {at(2021, 3, 28, 3, 0, 0), true},
        {at(2021, 10, 31, 3, 59, 59), true},
        {at(2021, 10, 31, 4, 0, 0), false},
        {at(2021, 1, 15, 12, 0, 0), false},
        {at(2021, 12, 15, 12, 0, 0), false},
        {at(2021, 7, 1, 12, 0, 0), true},
        {at(2024, 3, 30, 12, 0, 0), false},
        {at(2024, 3, 31, 3, 0, 0), true}, // 31 March is a Sunday
        {QDateTime(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFDMisc::itIs_SummerDTFor(c.moment), c.summer) << c.moment.toString().toStdString();
}

TEST(DateTime, AsksTheZoneAndFallsBackToTheRule)
{
    const QTimeZone sofia("Europe/Sofia");
    ASSERT_TRUE(sofia.isValid());
    const QDateTime july(QDate(2021, 7, 1), QTime(12, 0), sofia);
    const QDateTime january(QDate(2021, 1, 15), QTime(12, 0), sofia);
    EXPECT_EQ(TFDMisc::askWindowsForDST(sofia, july), tzi_DST);
    EXPECT_EQ(TFDMisc::askWindowsForDST(sofia, january), tzi_NotDST);

    const QTimeZone utc = QTimeZone::utc(); // no rule of its own
    // UTC has no summer time, yet July gives tzi_DST: the answer comes from the calendar rule
    // tested above.
    EXPECT_EQ(TFDMisc::askWindowsForDST(utc, at(2021, 7, 1, 12, 0, 0)), tzi_DST);
    EXPECT_EQ(TFDMisc::askWindowsForDST(utc, at(2021, 1, 1, 12, 0, 0)), tzi_NotDST);
    EXPECT_EQ(TFDMisc::askWindowsForDST(utc, QDateTime()), tzi_Unknown);
}

TEST(DateTime, LogHeaderStamps)
{
    EXPECT_EQ(TFDMisc::Date_ToLogHeader(at(2021, 3, 5, 0, 0, 0)), "2021.03.05");
    EXPECT_EQ(TFDMisc::Date_ToLogHeader(at(2021, 3, 15, 23, 0, 0)), "2021.03.15");
    // A year of two digits is moved into the 2000s: 21 becomes 2021.
    EXPECT_EQ(TFDMisc::Date_ToLogHeader(at(21, 3, 15, 0, 0, 0)), "2021.03.15");
    EXPECT_EQ(TFDMisc::Time_ToLogHeader(at(2021, 1, 1, 9, 5, 3, 45)), "09:05:03:45");
    // The milliseconds are not padded, unlike the other parts: 7 stays "7".
    EXPECT_EQ(TFDMisc::Time_ToLogHeader(at(2021, 1, 1, 14, 5, 9, 7)), "14:05:09:7");
    EXPECT_EQ(TFDMisc::Date_ToLogHeader(QDateTime()), "_");
    EXPECT_EQ(TFDMisc::Time_ToLogHeader(QDateTime()), "_");
}

TEST(DateTime, FileNameStampLeavesTheFormatsAsTheyWere)
{
    TFormatSettingsGuard restore;
    ASSERT_TRUE(TFDMisc::set_LocalShits('-', ':', '.', "dd.mm.yyyy", "hh:mm:ss", "dd.mm.yyyy", "hh:mm:ss:zzz"));
    // Taken after the change above, so the comparison below shows that these very settings survive
    // the stamp.
    const TFormatSettings before = TFormatSettings::global();
    EXPECT_EQ(TFDMisc::DateAndTimeToFilename(at(2021, 3, 7, 14, 5, 9, 123)), "2021_03_07_14_05_09_123");
    EXPECT_EQ(TFormatSettings::global(), before);
    EXPECT_EQ(TFDMisc::DateAndTimeToFilename().size(), QString("2021_03_07_14_05_09_123").size());
    EXPECT_EQ(TFDMisc::get_MonthFor_FName(), QString::number(QDate::currentDate().month()).rightJustified(2, '0'));
    EXPECT_EQ(TFDMisc::get_YearFor_FName(), QString::number(QDate::currentDate().year()));
}

TEST(DateTime, FormatSpecifiers)
{
    TFormatSettings f;
    f.DateSeparator = '-';
    f.TimeSeparator = '.';
    // Month 3 and minute 5 differ, which shows how "mm" is read: as minutes after hours, otherwise
    // as the month. "/" and ":" are replaced by the separators set above, while a dot in the
    // format stays a dot.
    const QDateTime t = at(2021, 3, 7, 14, 5, 9, 45);
    struct Case {
        const char* format;
        const char* text;
    } const cases[] = {
        {"dd.mm.yyyy", "07.03.2021"},        {"d/m/yy", "7-3-21"},     {"hh:mm:ss", "14.05.09"},
        {"HH:MM:SS:ZZZ", "14.05.09.045"},    {"h:n:s:z", "14.5.9.45"}, {"'mm' yyyy", "mm 2021"},
        {"ddddd tt", "07.03.2021 14.05.09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.FormatDateTime(c.format, t), c.text) << c.format;
    // At midnight the time part is left out.
    EXPECT_EQ(f.DateTimeToStr(at(2021, 3, 7, 0, 0, 0)), "07.03.2021");
}
