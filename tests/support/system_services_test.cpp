#include "support/KnownFolders.h"
#include "support/MessageBoxes.h"
#include "support/MiscExceptions.h"
#include "support/TFDMisc.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/common/PermissionSkips.h"
#include "tests/common/TestFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

// The alerts shown while it lives.
class AlertRecorder {
public:
    AlertRecorder()
        : scope_([this](const TMessageBoxRequest& r) {
              texts.push_back(r.text);
              return idOk;
          })
    {
    }
    std::vector<QString> texts;

private:
    TMessageBoxAnswerScope scope_;
};

} // namespace

TEST(SystemServices, VersionOfTheProgramAndOfFiles)
{
    QString major, minor, revision, build;
    EXPECT_EQ(TFDMisc::get_AppVersionInfo(major, minor, revision, build), TILSET_VERSION);
    EXPECT_EQ(QStringList({major, minor, revision, build}).join('.'), TILSET_VERSION);

    TestFolders tmp;
    writeAll(tmp.file("plain.bin"), "abc");
    EXPECT_EQ(TFDMisc::get_VersionInfo_ForFile(tmp.file("plain.bin")), "0.0.0.0");
    EXPECT_EQ(TFDMisc::get_VersionInfo_ForFile(tmp.file("missing")), "");
    EXPECT_EQ(TFDMisc::get_VersionInfo_ForFile(QCoreApplication::applicationFilePath()), TILSET_VERSION);

    int a = 9, b = 9, c = 9, d = 9;
    QString description = "x", md5 = "x";
    EXPECT_EQ(TFDMisc::get_VersionInfo_ForFile(tmp.file("plain.bin"), a, b, c, d, description, md5), "0.0.0.0");
    EXPECT_EQ(a + b + c + d, 0);
    EXPECT_EQ(md5, "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(TFDMisc::get_VersionInfo_ForFile(tmp.file("missing"), a, b, c, d, description, md5), "");
    EXPECT_EQ(md5, "");
}

TEST(SystemServices, ShellFailuresAreShownInTheChosenLanguage)
{
    TestFolders tmp;
    TFDMisc misc;
    AlertRecorder alerts;
    EXPECT_FALSE(misc.myShellExecute(nullptr, "open", tmp.file("missing.txt"), "", "", 1, true, false));
    EXPECT_FALSE(misc.myShellExecute(nullptr, "open", tmp.file("missing.txt"), "", "", 1, false, false));
    EXPECT_FALSE(misc.myShellExecute(nullptr, "open", "x", "", tmp.file("no-folder"), 1, false, false));
    writeAll(tmp.file("doc.txt"), "x");
    EXPECT_FALSE(misc.myShellExecute(nullptr, "runas", tmp.file("doc.txt"), "", "", 1, false, false));
    ASSERT_EQ(alerts.texts.size(), 4u);
    EXPECT_EQ(alerts.texts[0], QString::fromUtf8("Файлът, който се опитвате да стартирате - липсва."));
    EXPECT_EQ(alerts.texts[1], "The specified file was not found.");
    EXPECT_EQ(alerts.texts[2], "The specified path was not found.");
    EXPECT_EQ(alerts.texts[3], "The operating system denied access to the specified file.");
    EXPECT_EQ(TFDMisc::get_ShellExecuteErrorText(42, true), "");
}

TEST(SystemServices, ProgramsGetTheirParametersAsArgumentsNotThroughAShell)
{
    const QString touch = QStandardPaths::findExecutable("touch");
    if (touch.isEmpty())
        GTEST_SKIP() << "no touch program";
    TestFolders tmp;
    TFDMisc misc;
    AlertRecorder alerts;
    EXPECT_TRUE(misc.myShellExecute(nullptr, "open", touch, "\"a b.txt\" x;touch", tmp.path(), 1, true, true));
    EXPECT_TRUE(alerts.texts.empty());
    EXPECT_TRUE(QFileInfo::exists(tmp.file("a b.txt")));
    EXPECT_TRUE(QFileInfo::exists(tmp.file("x;touch"))); // a shell would have run a second command
}

TEST(SystemServices, StartAndTerminateAProcess)
{
    const QString sleep = QStandardPaths::findExecutable("sleep");
    if (sleep.isEmpty())
        GTEST_SKIP() << "no sleep program";
    TProcessInformation info;
    ASSERT_TRUE(TFDMisc::startNewProcess(sleep, "30", QDir::tempPath(), info));
    EXPECT_GT(info.processId, 0);
    EXPECT_TRUE(TFDMisc::terminateProcess(info));
    EXPECT_FALSE(TFDMisc::terminateProcess(info)); // nothing left to stop

    // an id that now belongs to another program is not stopped
    TProcessInformation stale{static_cast<qint64>(getpid()), 1};
    EXPECT_FALSE(TFDMisc::terminateProcess(stale));
    EXPECT_FALSE(TFDMisc::startNewProcess("/no/such/program", "", "", info));
}

TEST(SystemServices, FolderTexts)
{
    struct Case {
        const char* path;
        const char* expected;
    } const cases[] = {{"", "./"}, {"   ", "./"}, {"/data", "/data/"}, {"/data/", "/data/"}};
    for (const Case& c : cases)
        EXPECT_EQ(TFDMisc::checkForPathDelimiter(c.path), c.expected) << c.path;

    TestFolders tmp;
    TFDMisc misc;
    EXPECT_EQ(misc.logFolder(), "./");
    ASSERT_TRUE(misc.set_LogFolder(tmp.file("Data"), "Logs"));
    EXPECT_EQ(misc.logFolder(), tmp.file("Data/Logs/"));
    EXPECT_TRUE(QFileInfo(tmp.file("Data/Logs")).isDir());

    writeAll(tmp.file("file"), "x"); // a folder cannot be made under a file
    EXPECT_FALSE(misc.set_PersonalFolder(tmp.file("file"), "sub"));
    EXPECT_EQ(misc.personalFolder(), "./");
}

TEST(SystemServices, DeleteByMaskRefusesFoldersThatAreNotMeant)
{
    TestFolders tmp;
    writeAll(tmp.file("a.txt"), "x");
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    for (const char* folder : {"", "  ", ".", "relative", "/"})
        EXPECT_FALSE(TFDMisc::delete_FilesFromDir(folder, "*.txt", false, true)) << folder;
    for (const char* mask : {"", "../*.txt", "sub/*.txt", ".."})
        EXPECT_FALSE(TFDMisc::delete_FilesFromDir(tmp.path(), mask, false, true)) << mask;
    QDir::setCurrent(cwd);
    EXPECT_TRUE(QFileInfo::exists(tmp.file("a.txt")));
}

TEST(SystemServices, DeleteByMask)
{
    TestFolders tmp;
    const QDir dir(tmp.path());
    dir.mkpath("work/sub");
    dir.mkpath("outside");
    writeAll(tmp.file("work/a.txt"), "x");
    writeAll(tmp.file("work/b.log"), "x");
    writeAll(tmp.file("work/noext"), "x");
    writeAll(tmp.file("work/sub/c.txt"), "x");
    writeAll(tmp.file("outside/keep.txt"), "x");
    QFile::link(tmp.file("outside"), tmp.file("work/link"));

    EXPECT_TRUE(TFDMisc::delete_FilesFromDir(tmp.file("work"), "*.txt", false, true));
    EXPECT_FALSE(QFileInfo::exists(tmp.file("work/a.txt")));
    EXPECT_TRUE(QFileInfo::exists(tmp.file("work/b.log")));
    EXPECT_TRUE(QFileInfo::exists(tmp.file("work/sub/c.txt")));

    EXPECT_TRUE(TFDMisc::delete_FilesFromDir(tmp.file("work/"), "*.*", true, true));
    EXPECT_TRUE(QDir(tmp.file("work")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
    EXPECT_TRUE(QFileInfo::exists(tmp.file("outside/keep.txt"))); // only the link went
}

TEST(SystemServices, CopyAllFromTo)
{
    TestFolders tmp;
    const QDir dir(tmp.path());
    dir.mkpath("src/sub");
    dir.mkpath("dst");
    writeAll(tmp.file("src/a.txt"), "new a");
    writeAll(tmp.file("src/sub/b.txt"), "b");
    writeAll(tmp.file("src/c.log"), "c");
    writeAll(tmp.file("dst/a.txt"), "old a");

    TFDMisc::copy_AllFromTo(tmp.file("src"), tmp.file("dst"), "*.txt");
    EXPECT_EQ(readAll(tmp.file("dst/a.txt")), "new a");
    EXPECT_EQ(readAll(tmp.file("dst/b.txt")), "b");
    EXPECT_FALSE(QFileInfo::exists(tmp.file("dst/c.log")));

    TFDMisc::copy_AllFromTo(tmp.file("src"), tmp.file("dst"), "");
    EXPECT_EQ(readAll(tmp.file("dst/c.log")), "c");

    EXPECT_THROW(TFDMisc::copy_AllFromTo(tmp.file("src"), tmp.file("no/such"), "*.txt"), EInOutError);
}

TEST(SystemServices, DatedTextLog)
{
    KnownFoldersInTemp root;
    TFDMisc misc;
    misc.log_Text("before"); // no log file yet: nothing is written
    EXPECT_EQ(misc.get_LogFile(), "");

    ASSERT_TRUE(misc.set_LogFolder(root.path(), "Log"));
    ASSERT_TRUE(misc.set_LogFile());
    const QString name = QFileInfo(misc.logFile()).fileName();
    EXPECT_EQ(name, QFileInfo(KnownFolders::programFileName()).completeBaseName() + "_Log.txt");

    misc.log_Text(QString::fromUtf8("Грешка"));
    misc.log_Text("");
    const QByteArray bytes = readAll(misc.logFile());
    EXPECT_TRUE(bytes.contains(":Log file creation\r\n"));
    EXPECT_TRUE(bytes.contains("]: \xC3\xF0\xE5\xF8\xEA\xE0\r\n")); // Windows-1251
    const QString whole = misc.get_LogFile();
    EXPECT_TRUE(whole.endsWith("]: \r\n"));
    const QStringList lines = whole.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith('['));
    EXPECT_TRUE(lines[1].endsWith(QString::fromUtf8("]: Грешка")));

    ASSERT_TRUE(misc.set_LogFile()); // an existing log is kept as it is
    EXPECT_EQ(readAll(misc.logFile()), bytes);

    TFDMisc other;
    EXPECT_TRUE(other.set_LogFolder(root.path(), "Gone"));
    QDir(root.file("Gone")).removeRecursively();
    EXPECT_FALSE(other.set_LogFile());
}

TEST(SystemServices, LogTextToFolder)
{
    TestFolders tmp;
    TFDMisc::log_TextToFolder(tmp.file("new/folder"), "notes.txt", "one");
    TFDMisc::log_TextToFolder(tmp.file("new/folder/"), "notes.txt", "two");
    EXPECT_EQ(readAll(tmp.file("new/folder/notes.txt")), "one\r\ntwo\r\n");

    EXPECT_THROW(TFDMisc::log_TextToFolder(tmp.file("new"), "../escape.txt", "x"), EInOutError);
    EXPECT_FALSE(QFileInfo::exists(tmp.file("escape.txt")));
    writeAll(tmp.file("file"), "x");
    EXPECT_THROW(TFDMisc::log_TextToFolder(tmp.file("file/sub"), "a.txt", "x"), EInOutError);
}

TEST(SystemServices, SleepFiresOncePerSecondOfWaiting)
{
    struct Case {
        quint32 ms;
        int steps;
        std::vector<quint32> events;
    } const cases[] = {
        {0, 1, {}},
        {250, 3, {}},
        {1000, 10, {1000}},
        {2000, 20, {1000, 2000}},
    };
    for (const Case& c : cases) {
        TFDMisc misc;
        int steps = 0;
        std::vector<quint32> events;
        misc.set_SleepStep([&steps](int ms) {
            EXPECT_EQ(ms, 100);
            ++steps;
        });
        misc.set_OnWaitSleepFor([&events, &misc](QObject* sender, quint32 ms) {
            EXPECT_EQ(sender, &misc);
            events.push_back(ms);
        });
        misc.sleep_ForMSec(c.ms);
        EXPECT_EQ(steps, c.steps) << c.ms;
        EXPECT_EQ(events, c.events) << c.ms;
    }
}

TEST(SystemServices, UnwritableFoldersFailAndKeepTheirFiles)
{
    if (geteuid() == 0)
        GTEST_SKIP() << permissionSkip() << "file permissions do not stop the super-user";
    TestFolders tmp;
    QDir(tmp.path()).mkpath("locked");
    QDir(tmp.path()).mkpath("src");
    writeAll(tmp.file("locked/a.txt"), "old");
    writeAll(tmp.file("src/a.txt"), "new");
    QFile::setPermissions(tmp.file("locked"), QFile::ReadOwner | QFile::ExeOwner);

    TFDMisc misc;
    EXPECT_FALSE(misc.set_LogFolder(tmp.file("locked"), "sub"));
    EXPECT_EQ(misc.logFolder(), "./");
    EXPECT_THROW(TFDMisc::copy_AllFromTo(tmp.file("src"), tmp.file("locked"), "*.txt"), EInOutError);
    EXPECT_THROW(TFDMisc::log_TextToFolder(tmp.file("locked"), "b.txt", "x"), EInOutError);
    EXPECT_EQ(readAll(tmp.file("locked/a.txt")), "old");

    QFile::setPermissions(tmp.file("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
