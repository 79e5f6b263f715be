#include "support/KnownFolders.h"
#include "tests/common/TestFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

struct FolderCase {
    QString (*folder)();
    const char* underRoot;
    QString real;
};

std::vector<FolderCase> folderCases()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {
        {&KnownFolders::commonAppData, "CommonAppData", data},
        {&KnownFolders::userAppData, "AppData", data},
        {&KnownFolders::personal, "Documents", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)},
        {&KnownFolders::userProfile, "Home", QStandardPaths::writableLocation(QStandardPaths::HomeLocation)},
        {&KnownFolders::programFolder, "Program", QCoreApplication::applicationDirPath()},
    };
}

} // namespace

TEST(KnownFolders, RootRedirectsEveryFolderAndCanBeReset)
{
    TestFolders tmp;
    KnownFolders::setRoot(tmp.path());
    for (const FolderCase& c : folderCases())
        EXPECT_EQ(c.folder(), tmp.path() + QLatin1Char('/') + QLatin1String(c.underRoot));
    KnownFolders::setRoot(QString());
    EXPECT_TRUE(KnownFolders::root().isEmpty());
    for (const FolderCase& c : folderCases())
        EXPECT_EQ(c.folder(), c.real) << c.underRoot;
}

TEST(KnownFolders, ProgramFileName)
{
    EXPECT_EQ(KnownFolders::programFileName(), QStringLiteral("support_tests"));
}

// A test program runs in a home folder of its own: the user's folders that the real
// folders (no root) stand for, and the user's settings and registry files, lie outside
// the user's home of the password database.
TEST(KnownFolders, TestProgramsRunOutsideTheUsersHome)
{
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const QString realHome = QDir(QFile::decodeName(user->pw_dir)).absolutePath();
    ASSERT_TRUE(KnownFolders::root().isEmpty());
    const QString userSettings = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tilset")).fileName();
    for (const QString& folder : {QDir::homePath(), KnownFolders::personal(), KnownFolders::userAppData(),
                                  KnownFolders::userProfile(), userSettings}) {
        const QString path = QFileInfo(folder).absoluteFilePath();
        EXPECT_FALSE(path == realHome || path.startsWith(realHome + QLatin1Char('/'))) << path.toStdString();
    }
}
