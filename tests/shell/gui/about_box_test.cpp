/*
 * Checks the texts the about box shows and how its version text is joined.
 */
#include "shell/gui/TfmAbout.h"

#include <gtest/gtest.h>

#include <QLabel>

TEST(AboutBox, ShowsTheProgramVersionOfTheBuild)
{
    TfmAbout about;
    about.show();
    EXPECT_EQ(about.lb_Version_1->text(), QStringLiteral(TILSET_VERSION));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("ProductName"))->text(), QStringLiteral("Tilset"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lb_ScriptVersion_1"))->text(), QStringLiteral("1.0.0.0"));
}

TEST(AboutBox, VersionTextJoinsTheFourNumbers)
{
    EXPECT_EQ(TfmAbout::versionText(QStringLiteral("37"), QStringLiteral("2.1.0")), QStringLiteral("2.1.0.37"));
    EXPECT_EQ(TfmAbout::versionText(QString(), QString()), QStringLiteral(".")); // a program without a version
}
