/*
 * Chooses between the platform's folders and fixed sub-folders of one process-wide root, building
 * paths only and creating no folder.
 */
#include "support/KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& rootFolder()
{
    static QString root;
    return root;
}

} // namespace

void KnownFolders::setRoot(const QString& root)
{
    // cleanPath drops a trailing separator, so that underRootOr can add its own: "/tmp/t/" with
    // "Home" gives "/tmp/t/Home".
    rootFolder() = root.isEmpty() ? QString() : QDir::cleanPath(root);
}

QString KnownFolders::root()
{
    return rootFolder();
}

// The caller works out `real` before the call, so the platform is asked even while a root is set.
QString KnownFolders::underRootOr(const char* sub, const QString& real)
{
    if (rootFolder().isEmpty())
        return real;
    return rootFolder() + QLatin1Char('/') + QLatin1String(sub);
}

QString KnownFolders::commonAppData()
{
    return underRootOr("CommonAppData", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString KnownFolders::userAppData()
{
    // The same real folder as commonAppData(); the two part only under a root.
    return underRootOr("AppData", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString KnownFolders::personal()
{
    return underRootOr("Documents", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString KnownFolders::userProfile()
{
    return underRootOr("Home", QStandardPaths::writableLocation(QStandardPaths::HomeLocation));
}

QString KnownFolders::programFolder()
{
    return underRootOr("Program", QCoreApplication::applicationDirPath());
}

QString KnownFolders::programFileName()
{
    // Taken from the running program, whatever the root.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}
