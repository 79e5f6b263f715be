#include "support/TFolders.h"

#include <QFileInfo>

TFolders::TFolders()
    : fLogFolder(QStringLiteral("/KorvelApplications/Log/")), fAppData(QStringLiteral("/KorvelApplications/AppData/")),
      fPersonal(QStringLiteral("/KorvelApplications/Personal/")),
      fRealApp(QStringLiteral("/KorvelApplications/RealApp/"))
{
}

void TFolders::Assign(const TFolders& source)
{
    set_Log(source.Log());
    set_AppData(source.AppData());
    set_RealApp(source.RealApp());
    set_Personal(source.Personal());
}

QString TFolders::check_ForPathDelimiter(const QString& sourceFolder)
{
    if (sourceFolder.isEmpty() || sourceFolder.endsWith(QLatin1Char('/')))
        return sourceFolder;
    return sourceFolder + QLatin1Char('/');
}

QString TFolders::logFolderFor(const QString& appData, const QString& programFileName)
{
    QString name = programFileName;
    const QString suffix = QFileInfo(programFileName).suffix();
    if (!suffix.isEmpty())
        name.remove(QLatin1Char('.') + suffix, Qt::CaseInsensitive);
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return check_ForPathDelimiter(check_ForPathDelimiter(appData) + QStringLiteral("Log/") + name);
}
