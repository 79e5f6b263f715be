#include "support/TLogFile.h"

#include "support/KnownFolders.h"

#include <QFileInfo>

namespace {

QString withLogSuffix(const QString& programFileName)
{
    QString name = programFileName;
    const QString suffix = QFileInfo(programFileName).suffix();
    if (suffix.isEmpty())
        return name + QStringLiteral("_log.txt");
    return name.replace(QLatin1Char('.') + suffix, QStringLiteral("_log.txt"), Qt::CaseInsensitive);
}

} // namespace

TLogFile::TLogFile() : fFileName(withLogSuffix(KnownFolders::programFileName()))
{
}

void TLogFile::SetFileFormat(TLogFileFormats value)
{
    fFileFormat = value;
    const QString from = value == TLogFileFormats::txt ? QStringLiteral(".csv") : QStringLiteral(".txt");
    const QString to = value == TLogFileFormats::txt ? QStringLiteral(".txt") : QStringLiteral(".csv");
    if (fFileName.contains(from, Qt::CaseSensitive))
        fFileName.replace(from, to, Qt::CaseInsensitive);
}

void TLogFile::Assign(const TLogFile& source)
{
    fLogErrors = source.fLogErrors;
    fFileName = source.fFileName;
    fFileFormat = source.fFileFormat;
    fRowsCountLimitation = source.fRowsCountLimitation;
    fCodePage = source.fCodePage;
    fAppendFile = source.fAppendFile;
}

QString TLogFile::logFileNameFor(const QString& programFileName)
{
    return withLogSuffix(programFileName).replace(QLatin1Char(' '), QLatin1Char('_'));
}
