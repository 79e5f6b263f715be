/*
 * Checks TErrContainer through its public calls: the last code and its text, the language, the
 * names and code page of the log, and the probe that tells whether a folder takes files. The
 * fixture puts the known folders under a temporary root and then builds a new container, which
 * starts with logging off. Its tests set a code or a language and read back what follows from it.
 * The plain TEST cases further down need no container and call static helpers or a bare TLogFile.
 */
#include "support/TErrContainer.h"
#include "tests/common/PermissionSkips.h"
#include "tests/support/SupportTestRoot.h"

#include <gtest/gtest.h>

namespace {

class ErrContainerTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the temporary root stands
    // before err exists and until it is gone. Swapped, the container would be built before the
    // folders are redirected.
    KnownFoldersInTemp root;
    TErrContainer err;

    // QDir lists nothing for a missing folder either, so false covers both an empty log folder and
    // one never made.
    bool logFolderHasFiles() const { return !QDir(err.Folders().Log()).entryList(QDir::Files).isEmpty(); }
};

} // namespace

TEST_F(ErrContainerTest, NewContainer)
{
    EXPECT_EQ(err.LastErrorCode(), 0);
    EXPECT_EQ(err.LastErrorMessage(), QStringLiteral("No error"));
    EXPECT_EQ(err.Language(), TErrorLanguages::English);
    EXPECT_TRUE(err.RaiseMode());
    EXPECT_FALSE(err.LogFile().LogErrors());
    EXPECT_EQ(err.LogFile().CodePage(), 1251);
    EXPECT_EQ(err.LogFile().RowsCountLimitation(), 2048);
}

TEST_F(ErrContainerTest, CodeTextFollowsTheLanguage)
{
    err.set_LastErrorCode(-23);
    EXPECT_EQ(err.LastErrorMessage(), resolve_ErrorText(-23, TErrorLanguages::English));
    EXPECT_TRUE(err.LastErrorMessage().startsWith(QStringLiteral("Error which was obtained in GetStatus method.")));

    // Only the language changes here, so the Bulgarian text has to come from the stored code -23.
    err.set_Language(TErrorLanguages::Bulgarian);
    EXPECT_EQ(err.LastErrorCode(), -23);
    EXPECT_TRUE(err.LastErrorMessage().startsWith(QStringLiteral("Грешка, получена")));
    EXPECT_FALSE(logFolderHasFiles());

    err.set_LastErrorCode(0);
    EXPECT_EQ(err.LastErrorMessage(), QStringLiteral("No error"));
}

TEST_F(ErrContainerTest, TheSystemsWordsGoWithTheCode)
{
    // Words passed along replace the catalogue's text and get the code put in front of them.
    err.set_LastErrorCode(-3, QStringLiteral("Permission denied: /dev/ttyUSB0"));
    EXPECT_EQ(err.LastErrorCode(), -3);
    EXPECT_EQ(err.LastErrorMessage(), QStringLiteral("-3: Permission denied: /dev/ttyUSB0"));
    err.set_LastErrorCode(-3, QString()); // no words: the catalogue's text
    EXPECT_EQ(err.LastErrorMessage(), QStringLiteral("Open error"));
    // Code 0 outweighs its words: "Success" is dropped for "No error".
    err.set_LastErrorCode(0, QStringLiteral("Success"));
    EXPECT_EQ(err.LastErrorMessage(), QStringLiteral("No error"));
    err.set_LastErrorCode(0); // again: still the text of success
    EXPECT_EQ(err.LastErrorMessage(), QStringLiteral("No error"));
}

TEST_F(ErrContainerTest, CodesWithoutATextGetTheDefault)
{
    // The default text stays English under Bulgarian and Romanian too; -99999 gives "General
    // error/Unknown error. [-99999]".
    const struct {
        int code;
        TErrorLanguages language;
    } cases[] = {{999, TErrorLanguages::English}, {-99999, TErrorLanguages::Bulgarian}, {5, TErrorLanguages::Romanian}};
    for (const auto& c : cases) {
        err.set_Language(c.language);
        err.set_LastErrorCode(c.code);
        EXPECT_EQ(err.LastErrorMessage(), QStringLiteral("General error/Unknown error. [%1]").arg(c.code));
    }
}

TEST_F(ErrContainerTest, LanguageSetsTheLogCodePage)
{
    // Starting from the 1251 of a new container, this order changes the page on each of the first
    // four steps, so a setter that did nothing could not pass.
    const struct {
        TErrorLanguages language;
        int codePage;
    } cases[] = {{TErrorLanguages::Romanian, 1250},
                 {TErrorLanguages::Russian, 1251},
                 {TErrorLanguages::Poland, 1250},
                 {TErrorLanguages::English, 1251},
                 {TErrorLanguages::Bulgarian, 1251}};
    for (const auto& c : cases) {
        err.set_Language(c.language);
        EXPECT_EQ(err.LogFile().CodePage(), c.codePage) << int(c.language);
    }
}

TEST_F(ErrContainerTest, MessageByCodeLeavesTheStateAlone)
{
    err.set_LastErrorCode(-5);
    // Taken under -5, because a lookup of code 0 that overwrote the state would then show as "No
    // error".
    const QString before = err.LastErrorMessage();
    EXPECT_EQ(err.get_ErrorMessageByCode(0), QStringLiteral("No error"));
    EXPECT_EQ(err.LastErrorCode(), -5);
    EXPECT_EQ(err.LastErrorMessage(), before);
}

TEST_F(ErrContainerTest, NothingIsLoggedWhileLoggingIsOff)
{
    for (int code : {-1, -23, -33016, -101500})
        err.set_LastErrorCode(code);
    EXPECT_FALSE(logFolderHasFiles());
}

TEST_F(ErrContainerTest, FoldersComeFromTheKnownFolders)
{
    const QString program = KnownFolders::programFileName();
    EXPECT_EQ(err.Folders().AppData(), root.file(QStringLiteral("AppData/")));
    EXPECT_EQ(err.Folders().Personal(), root.file(QStringLiteral("Home/")));
    EXPECT_EQ(err.Folders().Log(), root.file(QStringLiteral("AppData/Log/%1/").arg(program)));
    EXPECT_EQ(err.LogFile().FileName(), program + QStringLiteral("_log.txt"));
    // True without a call to check_FoldersForAccess, so a new container can be asked at once.
    EXPECT_TRUE(err.AccessTo().LogFolder());
    EXPECT_TRUE(err.AccessTo().AppDataFolder());
    EXPECT_TRUE(err.AccessTo().RealAppFolder());
    EXPECT_TRUE(err.AccessTo().PersonalFolder());
}

TEST(ErrorLogNames, ProgramNamesBecomeFolderAndFileNames)
{
    // Spaces become underscores and an .exe ending is cut in either case; a name with neither
    // stays as it is.
    const struct {
        const char* program;
        const char* folder;
        const char* file;
    } cases[] = {
        {"Service Tool.exe", "/p/Roaming/Log/Service_Tool/", "Service_Tool_log.txt"},
        {"Tool.EXE", "/p/Roaming/Log/Tool/", "Tool_log.txt"},
        {"tilset", "/p/Roaming/Log/tilset/", "tilset_log.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TFolders::logFolderFor(QStringLiteral("/p/Roaming"), QString::fromUtf8(c.program)),
                  QString::fromUtf8(c.folder));
        EXPECT_EQ(TLogFile::logFileNameFor(QString::fromUtf8(c.program)), QString::fromUtf8(c.file));
    }
}

TEST(ErrorLogNames, PathDelimiter)
{
    // An empty path stays empty, as an added delimiter would turn "no folder" into the root
    // folder.
    EXPECT_EQ(TFolders::check_ForPathDelimiter(QString()), QString());
    EXPECT_EQ(TFolders::check_ForPathDelimiter(QStringLiteral("/logs")), QStringLiteral("/logs/"));
    EXPECT_EQ(TFolders::check_ForPathDelimiter(QStringLiteral("/logs/")), QStringLiteral("/logs/"));
}

TEST(ErrorLogNames, FileFormatSwitchesTheExtension)
{
    TLogFile log;
    log.set_FileName(QStringLiteral("Tool_log.txt"));
    log.SetFileFormat(TLogFileFormats::csv);
    EXPECT_EQ(log.FileName(), QStringLiteral("Tool_log.csv"));
    log.SetFileFormat(TLogFileFormats::txt);
    EXPECT_EQ(log.FileName(), QStringLiteral("Tool_log.txt"));
    log.set_FileName(QStringLiteral("Tool_log.TXT")); // no exact ".txt": left alone
    log.SetFileFormat(TLogFileFormats::csv);
    EXPECT_EQ(log.FileName(), QStringLiteral("Tool_log.TXT"));
    // A negative limit is stored as 0, which lets the log grow without limit.
    log.set_RowsCountLimitation(-5);
    EXPECT_EQ(log.RowsCountLimitation(), 0);
}

TEST(FolderAccessProbe, LeavesTheUsersFilesAlone)
{
    KnownFoldersInTemp root;
    const QString folder = root.file(QStringLiteral("user/"));
    // Probing must neither overwrite a file that is already there nor leave one of its own behind.
    writeBytes(folder + QStringLiteral("test.txt"), "my notes");
    EXPECT_TRUE(TAccessTo::check_AccessToFolder(folder));
    EXPECT_EQ(readBytes(folder + QStringLiteral("test.txt")), QByteArray("my notes"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("test.txt")});
}

TEST(FolderAccessProbe, CreatesAMissingFolder)
{
    KnownFoldersInTemp root;
    // The check has a side effect: it creates each missing level of the path and leaves it in
    // place.
    EXPECT_TRUE(TAccessTo::check_AccessToFolder(root.file(QStringLiteral("a/b/c/"))));
    EXPECT_TRUE(QDir(root.file(QStringLiteral("a/b/c"))).exists());
}

TEST(FolderAccessProbe, FailsWhereNoFileCanBeMade)
{
    KnownFoldersInTemp root;
    writeBytes(root.file(QStringLiteral("plain")), "x");
    // A plain file cannot hold a folder, whoever runs the test, so this check comes before the
    // skip, which leaves the test body.
    EXPECT_FALSE(TAccessTo::check_AccessToFolder(root.file(QStringLiteral("plain/sub/"))));
    EXPECT_FALSE(TAccessTo::check_AccessToFolder(QString()));
    if (!permissionsApply())
        GTEST_SKIP() << permissionSkip() << "permissions do not apply to the super-user";
    const QString locked = root.file(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // Declared after root, so it ends before the temporary folders are torn down.
    ReadOnlyScope readOnly(locked);
    EXPECT_FALSE(TAccessTo::check_AccessToFolder(locked + QLatin1Char('/')));
}
