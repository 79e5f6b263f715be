#include "support/MessageBoxes.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "support/TFD_Sniffer.h"
#include "support/TIniFile.h"
#include "tests/common/PermissionSkips.h"
#include "tests/support/SupportTestRoot.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

namespace {

class SnifferTest : public ::testing::Test {
protected:
    SnifferTest() : previousFolder(QDir::currentPath())
    {
        QDir::setCurrent(root.path()); // ".\LogData\" is relative to the current folder
        sniffer.set_Errors(&err);
        sniffer.set_Misc(&misc);
        sniffer.Settings().Folder = root.file(QStringLiteral("settings"));
        sniffer.DataFile().Folder = root.file(QStringLiteral("data"));
        QDir().mkpath(sniffer.DataFile().Folder);
    }
    ~SnifferTest() override { QDir::setCurrent(previousFolder); }

    QString dataPath() const { return root.file(QStringLiteral("data/Data.txt")); }
    QStringList dataRows() const
    {
        return QString::fromLatin1(readBytes(dataPath())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QString previousFolder;
    KnownFoldersInTemp root;
    TErrContainer err;
    TFDMisc misc;
    TFD_Sniffer sniffer;
    std::vector<QString> boxes;
    TMessageBoxAnswerScope answer{[this](const TMessageBoxRequest& r) {
        boxes.push_back(r.text);
        return idOk;
    }};
};

} // namespace

TEST_F(SnifferTest, InactiveLogsNothing)
{
    EXPECT_EQ(sniffer.Log_This(true, QStringLiteral("x")), 0);
    EXPECT_FALSE(QFile::exists(dataPath()));
}

TEST_F(SnifferTest, SettingsKeysInTheWrittenOrder)
{
    ASSERT_EQ(sniffer.Save_Settings(), 0);
    const QString text = QString::fromUtf8(readBytes(root.file(QStringLiteral("settings/SnifferSettings"))));
    QStringList keys;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts))
        keys << line.section(QLatin1Char('='), 0, 0);
    EXPECT_EQ(keys,
              (QStringList{"[FileSniffer]", "DataFile.Folder", "DataFile.FileName", "DataFile.FileFormat",
                           "RowsDescription.Limitation.Active", "RowsDescription.Limitation.Count",
                           "fRowsDescription.ExternalInfo.Active", "fRowsDescription.ExternalInfo.AddDate",
                           "fRowsDescription.ExternalInfo.AddTime", "fRowsDescription.ExternalInfo.UseBrackets",
                           "fRowsDescription.ExternalInfo.Delimiter", "fRowsDescription.ExternalInfo.Marker_To",
                           "fRowsDescription.ExternalInfo.Marker_From"}));
    EXPECT_TRUE(text.contains(QStringLiteral("RowsDescription.Limitation.Active=1")));
    // blanks at the ends of a text survive only in quotes
    EXPECT_TRUE(text.contains(QStringLiteral("fRowsDescription.ExternalInfo.Marker_To=\" -> \"")));
    EXPECT_TRUE(text.contains(QStringLiteral("DataFile.FileName=Data\r\n")));
}

TEST_F(SnifferTest, SettingsRoundTrip)
{
    sniffer.RowsDescription().Limitation.Count = 7;
    sniffer.RowsDescription().ExternalInfo.UseBrackets = false;
    sniffer.DataFile().FileName = QStringLiteral("Traffic");
    ASSERT_EQ(sniffer.Save_Settings(), 0);
    sniffer.Init();
    sniffer.Settings().Folder = root.file(QStringLiteral("settings"));
    ASSERT_EQ(sniffer.Load_Settings(), 0);
    EXPECT_EQ(sniffer.RowsDescription().Limitation.Count, 7);
    EXPECT_FALSE(sniffer.RowsDescription().ExternalInfo.UseBrackets);
    EXPECT_EQ(sniffer.DataFile().FileName, QStringLiteral("Traffic"));
    EXPECT_EQ(sniffer.Settings().Folder, root.file(QStringLiteral("settings/")));
}

TEST_F(SnifferTest, TextSettingsRoundTripAsTheyStand)
{
    const QString texts[] = {" -> ", " : ", "\t<-", "\"q\"", "plain", ""};
    for (const QString& t : texts) {
        sniffer.RowsDescription().ExternalInfo.Marker_To = t;
        ASSERT_EQ(sniffer.Save_Settings(), 0);
        sniffer.RowsDescription().ExternalInfo.Marker_To = QStringLiteral("changed");
        ASSERT_EQ(sniffer.Load_Settings(), 0);
        EXPECT_EQ(sniffer.RowsDescription().ExternalInfo.Marker_To, t) << t.toStdString();
    }
    // a hand-written value without quotes reads as before
    TIniFile ini(root.file(QStringLiteral("settings/SnifferSettings")));
    ini.WriteString(QStringLiteral("FileSniffer"), QStringLiteral("fRowsDescription.ExternalInfo.Delimiter"),
                    QStringLiteral("|"));
    ASSERT_TRUE(ini.UpdateFile());
    ASSERT_EQ(sniffer.Load_Settings(), 0);
    EXPECT_EQ(sniffer.RowsDescription().ExternalInfo.Delimiter, QStringLiteral("|"));
}

TEST_F(SnifferTest, LowerCaseCsvSelectsCsv)
{
    QDir().mkpath(root.file(QStringLiteral("settings")));
    TIniFile ini(root.file(QStringLiteral("settings/SnifferSettings")));
    ini.WriteString(QStringLiteral("FileSniffer"), QStringLiteral("DataFile.FileFormat"), QStringLiteral("csv"));
    ASSERT_TRUE(ini.UpdateFile());
    ASSERT_EQ(sniffer.Load_Settings(), 0);
    EXPECT_EQ(sniffer.DataFile().FileFormat, TSnifferFileFormats::snif_CSV);
}

TEST_F(SnifferTest, FirstRowAfterLoadingAnEmptySettingsFile)
{
    QDir().mkpath(root.file(QStringLiteral("LogData")));
    ASSERT_EQ(sniffer.Load_Settings(), 0);
    EXPECT_EQ(sniffer.DataFile().Folder, QStringLiteral("./LogData/"));
    sniffer.set_Active(true);
    ASSERT_EQ(sniffer.Log_This(true, QStringLiteral("48 00")), 0);
    const QStringList rows = QString::fromLatin1(readBytes(root.file(QStringLiteral("LogData/LogFile.txt"))))
                                 .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("File is created on: ")));
    const QRegularExpression row(
        QStringLiteral("^\\[\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d+\\] ->  : 48 00$"));
    EXPECT_TRUE(row.match(rows[1]).hasMatch()) << rows[1].toStdString();
}

TEST_F(SnifferTest, RowDecoration)
{
    const struct {
        bool active, addDate, addTime, brackets, toDevice;
        const char* pattern;
    } cases[] = {
        {true, false, true, true, true, "^\\[\\d\\d:\\d\\d:\\d\\d:\\d+\\] ->  : text$"},
        {true, true, false, false, false, "^\\d{4}\\.\\d\\d\\.\\d\\d <-  : text$"},
        {true, false, false, true, false, "^ <-  : text$"},
        {false, true, true, true, true, "^text$"},
    };
    sniffer.set_Active(true);
    for (const auto& c : cases) {
        QFile::remove(dataPath());
        TExternalLogInfo& info = sniffer.RowsDescription().ExternalInfo;
        info.Active = c.active;
        info.AddDate = c.addDate;
        info.AddTime = c.addTime;
        info.UseBrackets = c.brackets;
        ASSERT_EQ(sniffer.Log_This(c.toDevice, QStringLiteral("text")), 0);
        const QStringList rows = dataRows();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_TRUE(QRegularExpression(QString::fromUtf8(c.pattern)).match(rows[1]).hasMatch())
            << rows[1].toStdString();
    }
}

TEST_F(SnifferTest, RowLimitKeepsTheNewest)
{
    writeBytes(dataPath(), "r1\r\nr2\r\nr3\r\n");
    sniffer.RowsDescription().Limitation.Count = 3;
    sniffer.RowsDescription().ExternalInfo.Active = false;
    sniffer.set_Active(true);
    ASSERT_EQ(sniffer.Log_This(true, QStringLiteral("r4")), 0);
    EXPECT_EQ(dataRows(), (QStringList{"r2", "r3", "r4"}));
    EXPECT_FALSE(sniffer.fStringList.has_value());
}

TEST_F(SnifferTest, CsvDataFileIsNotWritten)
{
    sniffer.DataFile().FileFormat = TSnifferFileFormats::snif_CSV;
    sniffer.set_Active(true);
    EXPECT_EQ(sniffer.Log_This(true, QStringLiteral("x")), TFD_Sniffer::E_ACCESSDENIED);
    EXPECT_TRUE(QDir(root.file(QStringLiteral("data"))).isEmpty());
}

TEST_F(SnifferTest, MissingDataFolder)
{
    sniffer.DataFile().Folder = root.file(QStringLiteral("absent"));
    sniffer.set_Active(true);
    EXPECT_EQ(sniffer.Log_This(true, QStringLiteral("x")), TFD_Sniffer::E_ACCESSDENIED);
    EXPECT_FALSE(QDir(root.file(QStringLiteral("absent"))).exists());
}

TEST_F(SnifferTest, SettingsFolderThatCannotBeMade)
{
    writeBytes(root.file(QStringLiteral("plain")), "x");
    sniffer.Settings().Folder = root.file(QStringLiteral("plain/sub"));
    EXPECT_EQ(sniffer.Load_Settings(), TFD_Sniffer::E_ACCESSDENIED);
    EXPECT_EQ(sniffer.Save_Settings(), TFD_Sniffer::E_ACCESSDENIED);
}

TEST_F(SnifferTest, UnwritableDataFileKeepsItsRows)
{
    if (!permissionsApply())
        GTEST_SKIP() << permissionSkip() << "permissions do not apply to the super-user";
    writeBytes(dataPath(), "r1\r\n");
    ReadOnlyScope readOnly(dataPath());
    sniffer.set_Active(true);
    EXPECT_EQ(sniffer.Log_This(true, QStringLiteral("x")), TFD_Sniffer::E_ACCESSDENIED);
    EXPECT_EQ(dataRows(), QStringList{"r1"});
}

TEST_F(SnifferTest, WithoutAnErrorContainer)
{
    sniffer.set_Errors(nullptr);
    EXPECT_EQ(sniffer.Load_Settings(), -1);
    EXPECT_EQ(sniffer.Save_Settings(), -1);
    EXPECT_EQ(sniffer.OpenOrCreate(), -1);
    sniffer.set_Active(true);
    EXPECT_EQ(sniffer.Log_This(true, QStringLiteral("x")), TFD_Sniffer::E_ACCESSDENIED);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0], QStringLiteral("Please assign an \"Error container\" component to the \"FD Sniffer\"!"));
}

TEST_F(SnifferTest, WithoutAUtilityComponent)
{
    sniffer.set_Misc(nullptr);
    EXPECT_EQ(sniffer.OpenOrCreate(), -1);
    EXPECT_EQ(err.LastErrorCode(), -33016);
    EXPECT_EQ(boxes, std::vector<QString>{QStringLiteral("Misc component not assigned.")});
}
