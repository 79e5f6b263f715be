#include "core/links/TSniffer.h"
#include "support/KnownFolders.h"
#include "support/TIniFile.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/common/TestFolders.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Sniffer, LogFileNamesGetTheirExtension)
{
    struct Case {
        const char* given;
        const char* stored;
    };
    const Case cases[] = {
        {"trace", "trace.txt"},    {"trace.TXT", "trace.TXT.txt"}, {" ", "connector_log.txt"},
        {"", "connector_log.txt"}, {"a.txt.bak", "a.txt.bak"},
    };
    TSniffer sniffer;
    for (const Case& c : cases) {
        sniffer.set_logFileName(QString::fromLatin1(c.given));
        EXPECT_EQ(sniffer.logFileName(), QString::fromLatin1(c.stored)) << c.given;
    }
}

TEST(Sniffer, HeaderPiecesFollowTheirSwitches)
{
    TSniffer sniffer;
    sniffer.initSniffer();
    sniffer.snifferUIDRec.Value = 3;
    sniffer.values.cRepeatIndex.fromDeviceValue = QStringLiteral("2");
    sniffer.values.cCommand.fromDeviceValue = QStringLiteral("90");
    sniffer.values.cCommand.addDescriptionToHeader = false; // the bare value in brackets
    sniffer.values.cDateTime.addToHeader = false;
    sniffer.set_calc_Header_FromDevice(true); // the answer header needs only its own switch
    sniffer.calculate_Headers(fromDevice);
    EXPECT_EQ(sniffer.fromDevice_HumanHexHeader(), QStringLiteral("[3][Repeat count = 2][90][Type = Answer ][hex ]"));
    EXPECT_EQ(sniffer.fromDevice_HumanTextHeader(), QStringLiteral("[3][Repeat count = 2][90][Type = Answer ][text]"));
    sniffer.calculate_Headers(toDevice);
    EXPECT_TRUE(sniffer.toDevice_HumanHexHeader().isEmpty());
}

TEST(Sniffer, SettingsFileRoundTrip)
{
    TestFolders folders;
    TSniffer sniffer;
    sniffer.initSniffer();
    sniffer.set_settingsFolder(folders.path());
    sniffer.values.cCommand.headerDescription = QStringLiteral("Cmd: ");
    sniffer.hexPacket.errorColor = 255;
    ASSERT_TRUE(sniffer.saveToFile());

    TIniFile ini(folders.file(QStringLiteral("SnifferSettings.ini")));
    EXPECT_EQ(ini.ReadString("HeaderSettings", "cCommand.headerDescription", ""), QStringLiteral("Cmd: "));
    EXPECT_EQ(ini.ReadString("HeaderSettings", "unicID.addToHeader", ""), QStringLiteral("1"));
    EXPECT_EQ(ini.ReadSection("HeaderSettings").first(), QStringLiteral("unicID.addToHeader"));
    EXPECT_TRUE(ini.SectionExists("DebugMode"));

    TSniffer loaded;
    loaded.initSniffer();
    loaded.set_settingsFolder(folders.path());
    ASSERT_TRUE(loaded.loadFromFile());
    EXPECT_EQ(loaded.values.cCommand.headerDescription, QStringLiteral("Cmd: "));
    EXPECT_EQ(loaded.hexPacket.errorColor, 255);
    EXPECT_EQ(loaded.myColors.hexPacket_ErrorColor, 255);
    loaded.set_fileFormat(snif_TXT);
    EXPECT_FALSE(loaded.loadFromFile());
}

TEST(Sniffer, LogOnlyWhenSavingIsOnAndTheFolderExists)
{
    KnownFoldersInTemp folders; // no user log folder there
    TSniffer sniffer;
    sniffer.set_saveToFile_isOn(true);
    EXPECT_FALSE(sniffer.saveToFile_isOn());

    sniffer.set_logFolder(folders.file(QStringLiteral("logs")));
    sniffer.set_logFileName(QStringLiteral("trace"));
    sniffer.set_saveToFile_isOn(true);
    ASSERT_TRUE(sniffer.saveToFile_isOn());
    EXPECT_TRUE(sniffer.calc_FullRows());
    sniffer.logThis(QStringLiteral("row"), false);
    QFile file(folders.file(QStringLiteral("logs/trace.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("row\n"));
}
