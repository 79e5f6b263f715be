// The program-wide formats after start-up (the data modules, then the window): the
// window's formats, the same in every part that keeps a copy, and put back after a
// tool has forced its own.
#include "tests/shell/gui/WindowRig.h"

#include "script/TScriptEngine.h"
#include "support/TFormatSettings.h"
#include "support/TProgramFormats.h"

#include <QDateTime>

using namespace wintest;

TEST_F(WindowTest, AfterStartUpEveryPartReadsTheProgramsFormats)
{
    TFormatSettingsGuard keep;
    open();
    const TFormatSettings& f = TFormatSettings::global();
    EXPECT_EQ(f.DateSeparator, u'-');
    EXPECT_EQ(f.TimeSeparator, u':');
    EXPECT_EQ(f.DecimalSeparator, u'.');
    EXPECT_EQ(f.ShortDateFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(f.LongDateFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(f.ShortTimeFormat, QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(f.LongTimeFormat, QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(f, TProgramFormats::startUp());
    // The script engine, created with the data module before the window, took the same.
    EXPECT_EQ(dm->script_().formatSettings(), f);
    EXPECT_EQ(f.DateTimeToStr(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1))), QStringLiteral("07.03.2024 09:05:01"));

    // A tool forces the devices' formats through the owner; a change of the system's
    // regional settings puts the program's back.
    TProgramFormats::put_InForce(TProgramFormats::device());
    EXPECT_EQ(f.DateSeparator, u'.');
    dm->set_FormatSettings();
    EXPECT_EQ(f, TProgramFormats::device());
    window->set_LocalSeparators();
    EXPECT_EQ(f, TProgramFormats::startUp());
}
