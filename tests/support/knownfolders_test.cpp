#include "support/KnownFolders.h"
#include "tests/common/TestFolders.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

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
