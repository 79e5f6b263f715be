/*
 * Judges a folder by really writing and deleting a small file instead of reading its permissions,
 * and keeps the latest result per folder type in a flag.
 */
#include "support/TAccessTo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

bool TAccessTo::check_AccessToFolder(const QString& targetFolder)
{
    // An empty path is refused first, since QDir takes it for the working directory, which would
    // then be probed instead.
    if (targetFolder.isEmpty() || !QDir().mkpath(targetFolder))
        return false;
    QString probePath;
    {
        // A unique name: a user's own "test.txt" must survive the probe.
        QTemporaryFile probe(QDir(targetFolder).filePath(QStringLiteral("access_probe_XXXXXX.txt")));
        // Deleting is part of the test, so it is done by hand below, where its result can be seen.
        probe.setAutoRemove(false);
        if (!probe.open())
            return false;
        // A write may only reach the buffer; the flush brings a failure of the file itself to
        // light.
        const bool written = probe.write("Test file\r\n") > 0 && probe.flush();
        probePath = probe.fileName();
        probe.close();
        if (!written || !QFile::exists(probePath)) {
            QFile::remove(probePath);
            return false;
        }
    }
    // A folder that lets files be created but not deleted answers false.
    return QFile::remove(probePath) && !QFile::exists(probePath);
}

void TAccessTo::check_AccessTo(const QString& targetFolder, TFolderTargetType folderTargetType)
{
    const auto flag = [&]() -> bool* {
        switch (folderTargetType) {
        case TFolderTargetType::ftt_Log:
            return &fLogFolder;
        case TFolderTargetType::ftt_AppData:
            return &fAppDataFolder;
        case TFolderTargetType::ftt_RealApp:
            return &fRealAppFolder;
        case TFolderTargetType::ftt_Personal:
            return &fPersonalFolder;
        case TFolderTargetType::ftt_Unknown:
            break;
        }
        return nullptr;
    }();
    // ftt_Unknown has no flag, so its folder is neither probed nor created.
    if (flag)
        *flag = check_AccessToFolder(targetFolder);
}
