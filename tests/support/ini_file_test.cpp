#include "support/TIniFile.h"
#include "tests/common/PermissionSkips.h"
#include "tests/common/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <gtest/gtest.h>

TEST(IniFile, WritesSectionsAndKeysInTheOrderFirstWritten)
{
    TestFolders dir;
    const QString path = dir.file("settings.ini");
    {
        TIniFile ini(path);
        ini.WriteString("Tilset", "Zeta", "z");
        ini.WriteInteger("Tilset", "Alpha", -42);
        ini.WriteBool("HeaderSettings", "ShowDate", true);
        ini.WriteBool("HeaderSettings", "ShowTime", false);
        ini.WriteString("Tilset", "zeta", "again"); // same key, other case: replaced in place
        ini.WriteString("DebugMode", "Path", "C:\\Log\\ \"quoted\" = kept");
        ini.WriteString("DebugMode", "Marker", " -> ");
        ini.WriteString("DebugMode", "Header", "Answer ");
        ini.WriteString("DebugMode", "InQuotes", "\"x\"");
        ASSERT_TRUE(ini.UpdateFile());
    }
    EXPECT_EQ(readAll(path),
              "[Tilset]\r\nZeta=again\r\nAlpha=-42\r\n\r\n"
              "[HeaderSettings]\r\nShowDate=1\r\nShowTime=0\r\n\r\n"
              "[DebugMode]\r\nPath=C:\\Log\\ \"quoted\" = kept\r\n"
              "Marker=\" -> \"\r\nHeader=\"Answer \"\r\nInQuotes=\"\"x\"\"\r\n");
    const TIniFile back(path);
    EXPECT_EQ(back.ReadString("DebugMode", "Marker", ""), " -> ");
    EXPECT_EQ(back.ReadString("DebugMode", "Header", ""), "Answer ");
    EXPECT_EQ(back.ReadString("DebugMode", "InQuotes", ""), "\"x\"");
    EXPECT_EQ(back.ReadString("DebugMode", "Path", ""), "C:\\Log\\ \"quoted\" = kept");
}

TEST(IniFile, ReadsValuesBackAndDefaultsForWhatIsAbsentOrUnusable)
{
    TestFolders dir;
    const QString path = dir.file("a.ini");
    writeAll(path,
             "\xEF\xBB\xBF"
             "stray line before any section\n"
             "[Main]\n"
             "Port = 4999 \n"
             "Hex=$1F\n"
             "NoEquals\n"
             "=no key\n"
             "Flag=1\n"
             "Junk=abc\n"
             "Rate=3.25\n"
             "Big=9999999999\n"
             "Port=1\n"
             "Text=  Фискално устройство  \n"
             "Quoted= \" -> \" \n"
             "[Broken\n"
             "Port=7\n");
    TIniFile ini(path);
    EXPECT_TRUE(ini.loaded());
    EXPECT_EQ(ini.ReadInteger("main", "port", 0), 4999); // first occurrence wins, case-insensitive
    EXPECT_EQ(ini.ReadInteger("Main", "Hex", 0), 31);
    EXPECT_EQ(ini.ReadInteger("Main", "Junk", 7), 7);
    EXPECT_EQ(ini.ReadInteger("Main", "Big", 7), 7); // out of int range
    EXPECT_EQ(ini.ReadInt64("Main", "Big", 7), 9999999999LL);
    EXPECT_TRUE(ini.ReadBool("Main", "Flag", false));
    EXPECT_TRUE(ini.ReadBool("Main", "Junk", true));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Main", "Rate", 0), 3.25);
    EXPECT_EQ(ini.ReadString("Main", "Text", ""), QString::fromUtf8("Фискално устройство"));
    EXPECT_EQ(ini.ReadString("Main", "Quoted", ""), " -> ");
    EXPECT_EQ(ini.ReadString("Main", "NoEquals", "def"), "def");
    EXPECT_EQ(ini.ReadString("Other", "Port", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("Broken", "Port", 0), 7); // an unclosed header still opens its section
    EXPECT_EQ(ini.ReadSection("Main"), QStringList({"Port", "Hex", "Flag", "Junk", "Rate", "Big", "Text", "Quoted"}));
}

// A real goes into the file as the shortest text that reads back as the same
// double, also at the ends of the double's range.
TEST(IniFile, RealsReadBackAsTheyWereWritten)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.25, "3.25"},
        {0.1, "0.1"},
        {-1.7976931348623157e+308, "-1.7976931348623157e+308"},
        {1.7976931348623157e+308, "1.7976931348623157e+308"},
        {4.9406564584124654e-324, "5e-324"},
        {0.30000000000000004, "0.30000000000000004"},
        {0.0, "0"},
    };
    TestFolders dir;
    const QString path = dir.file("reals.ini");
    {
        TIniFile ini(path);
        for (const auto& c : cases)
            ini.WriteFloat("Reals", c.text, c.value);
        ASSERT_TRUE(ini.UpdateFile());
    }
    const TIniFile back(path);
    for (const auto& c : cases) {
        EXPECT_EQ(back.ReadString("Reals", c.text, "").toStdString(), c.text);
        EXPECT_EQ(back.ReadFloat("Reals", c.text, 42.0), c.value) << c.text;
    }
}

TEST(IniFile, BinaryJunkGivesDefaultsAndNeverCrashes)
{
    TestFolders dir;
    const QString path = dir.file("junk.ini");
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk += char((i * 131 + 7) & 0xFF);
    writeAll(path, junk);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Tilset", "ModelIndex", 55), 55);
}

TEST(IniFile, WritingIntoAMissingFolderFails)
{
    TestFolders dir;
    TIniFile missingFolder(dir.file("no/such/folder/x.ini"));
    missingFolder.WriteString("A", "x", "2");
    EXPECT_FALSE(missingFolder.UpdateFile());
    EXPECT_TRUE(missingFolder.modified());
}

TEST(IniFile, FailedWriteLeavesTheOldFileIntact)
{
    TestFolders dir;
    const QString path = dir.file("keep.ini");
    writeAll(path, "[A]\r\nx=1\r\n");

    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        TIniFile ini(path);
        ini.WriteString("A", "x", "2");
        if (ini.UpdateFile()) // root ignores folder permissions
            GTEST_SKIP() << permissionSkip() << "folder permissions are not enforced for this user";
    }
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(path), "[A]\r\nx=1\r\n");
}

// A failed write says why, in the system's words; a good one clears the reason.
TEST(IniFile, FailedWriteNamesTheReason)
{
    TestFolders dir;
    const QString path = dir.file("settings.ini");
    ASSERT_TRUE(QDir().mkpath(path)); // a folder stands where the file should be
    TIniFile ini(path);
    ini.WriteString("A", "x", "1");
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_FALSE(ini.errorString().isEmpty());
    TIniFile nowhere(dir.file("missing/settings.ini"));
    nowhere.WriteString("A", "x", "1");
    EXPECT_FALSE(nowhere.UpdateFile());
    EXPECT_EQ(nowhere.errorString(), QStringLiteral("The folder does not exist"));
    ASSERT_TRUE(QDir().mkpath(dir.file("missing")));
    EXPECT_TRUE(nowhere.UpdateFile());
    EXPECT_EQ(nowhere.errorString(), QString());
}

TEST(IniFile, ReadOnlyFileIsNotWrittenAndSaysWhy)
{
    TestFolders dir;
    const QString path = dir.file("settings.ini");
    writeAll(path, "[A]\r\nx=1\r\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    TIniFile ini(path);
    ini.WriteString("A", "x", "2");
    const bool written = ini.UpdateFile();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (written)
        GTEST_SKIP() << permissionSkip() << "file permissions are not enforced for this user";
    EXPECT_FALSE(ini.errorString().isEmpty());
    EXPECT_EQ(readAll(path), "[A]\r\nx=1\r\n");
}

// A file that exists but cannot be read reads as empty; writing it back would
// replace every key it holds with the few just written, so it is left alone.
TEST(IniFile, FailedWriteLeavesAnUnreadableFileAlone)
{
    TestFolders dir;
    const QString path = dir.file("settings.ini");
    writeAll(path, "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    bool written = false;
    QString reason;
    {
        TIniFile ini(path);
        if (ini.loaded()) {
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            GTEST_SKIP() << permissionSkip() << "file permissions are not enforced for this user";
        }
        ini.WriteString("A", "x", "3");
        written = ini.UpdateFile();
        reason = ini.errorString();
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(written);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readAll(path), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
}

TEST(IniFile, EraseAndDelete)
{
    TestFolders dir;
    TIniFile ini(dir.file("e.ini"));
    ini.WriteString("A", "k1", "1");
    ini.WriteString("A", "k2", "2");
    ini.WriteString("B", "k", "3");
    ini.DeleteKey("a", "K1");
    ini.EraseSection("b");
    EXPECT_EQ(ini.ReadSections(), QStringList({"A"}));
    EXPECT_EQ(ini.ReadSection("A"), QStringList({"k2"}));
    EXPECT_FALSE(ini.ValueExists("A", "k1"));
}

// Every value comes back as written: the reader trims any white space at the
// ends of a value, so the writer quotes every such value.
TEST(IniFile, ValuesWithWhiteSpaceOrQuotesAtTheirEndsComeBackWhole)
{
    const QString values[] = {
        QString::fromUtf8("Сума\u00A0"), // no-break space
        "Page\f",
        QString::fromUtf8("\u3000全角"), // ideographic space
        "\r\"x\"", // a CR before quotes that must not be taken for the enclosing pair
        "line\r",
        "\vtab",
        QString::fromUtf8("\u2028"),
        "\"",
        "\"\"",
        "   ",
        "a\rb", // a CR inside a value ends no line
        "plain",
        "",
    };
    TestFolders dir;
    const QString path = dir.file("w.ini");
    {
        TIniFile ini(path);
        for (int i = 0; i < int(std::size(values)); ++i)
            ini.WriteString("Values", QString::number(i), values[i]);
        ASSERT_TRUE(ini.UpdateFile());
    }
    const TIniFile back(path);
    for (int i = 0; i < int(std::size(values)); ++i)
        EXPECT_EQ(back.ReadString("Values", QString::number(i), "absent"), values[i]) << i;
}

TEST(IniFile, LineBreaksInAValueBecomeBlanks)
{
    TestFolders dir;
    const QString path = dir.file("b.ini");
    {
        TIniFile ini(path);
        ini.WriteString("A", "k", "one\r\ntwo\nthree\rfour");
        EXPECT_EQ(ini.ReadString("A", "k", ""), "one  two three\rfour");
        ASSERT_TRUE(ini.UpdateFile());
    }
    EXPECT_EQ(readAll(path), "[A]\r\nk=one  two three\rfour\r\n");
    EXPECT_EQ(TIniFile(path).ReadString("A", "k", ""), "one  two three\rfour");
}
