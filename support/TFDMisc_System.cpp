// Version, shell and process services, folders and files, the dated text log,
// the network state.
#include "support/TFDMisc.h"

#include "support/KnownFolders.h"
#include "support/MiscExceptions.h"
#include "support/TFormatSettings.h"
#include "support/TSingleByteCodePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <csignal>

namespace {

struct ShellErrorRow {
    int code;
    const char* bulgarian; // UTF-8
    const char* english;
};

constexpr ShellErrorRow shellErrorRows[] = {
    {0, "Операционната система е с недостатъчно памет или ресурси.",
     "The operating system is out of memory or resources."},
    {2, "Файлът, който се опитвате да стартирате - липсва.", "The specified file was not found."},
    {3, "Посочения път до файла липсва.", "The specified path was not found."},
    {5, "Операционната система забранява достъпа до дадения файл.",
     "The operating system denied access to the specified file."},
    {8, "Няма достатъчно памет за да се извърши операцията.", "There was not enough memory to complete the operation."},
    {11, "Посочената програма е невалидна (non-Win32 .exe or error in .exe image).",
     "The .exe file is invalid (non-Win32 .exe or error in .exe image)."},
    {26, "A sharing violation occurred.", "A sharing violation occurred."},
    {27, "Името на файла е непълно или невалидно.", "The file name association is incomplete or invalid."},
    {28, "The DDE transaction could not be completed because the request timed out.",
     "The DDE transaction could not be completed because the request timed out."},
    {29, "The DDE transaction failed.", "The DDE transaction failed."},
    {30, "The DDE transaction could not be completed because other DDE transactions were being processed.",
     "The DDE transaction could not be completed because other DDE transactions were being processed."},
    {31,
     "Няма програма, която да е асоциирана с даденото разширение на файла. Тази грешка се връща също, ако се опитате "
     "да изпечатате файл, който е непринтируем.",
     "There is no application associated with the given file name extension. This error will also be returned if you "
     "attempt to print a file that is not printable."},
    {32, "Посочения DLL файл не е намерен.", "The specified DLL was not found."},
};

// Result codes of the shell, as the table above knows them; above 32 is success.
constexpr int shellOutOfResources = 0;
constexpr int shellFileNotFound = 2;
constexpr int shellPathNotFound = 3;
constexpr int shellAccessDenied = 5;
constexpr int shellNoAssociation = 31;
constexpr int shellSuccess = 42;

constexpr quint32 textLogCodePage = 1251; // the system's ANSI code page
constexpr const char* lineEnd = "\r\n";
constexpr const char* noVersion = "0.0.0.0";
constexpr int waitPollMs = 100;

QString withSeparator(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// "*.*" means every file, as on Windows, also one without an extension.
QString nameFilterOf(const QString& mask)
{
    const QString m = mask.trimmed();
    return m.isEmpty() || m == QStringLiteral("*.*") ? QStringLiteral("*") : m;
}

bool namesAPath(const QString& name)
{
    return name.contains(u'/') || name.contains(u'\\') || name == QStringLiteral("..") || name == QStringLiteral(".");
}

void appendLine(const QString& fileName, const QString& line)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
    const QByteArray bytes = TSingleByteCodePage::find(textLogCodePage)->encode(line) + lineEnd;
    if (file.write(bytes) != bytes.size())
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(fileName, file.errorString()));
}

QString nowText()
{
    return TFormatSettings::global().DateTimeToStr(QDateTime::currentDateTime());
}

bool isOwnProgram(const QString& fileName)
{
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return !own.isEmpty() && QFileInfo(fileName).canonicalFilePath() == own;
}

QStringList versionParts()
{
    QStringList parts = QStringLiteral(TILSET_VERSION).split(u'.');
    while (parts.size() < 4)
        parts.append(QStringLiteral("0"));
    return parts.mid(0, 4);
}

// Where a shell target is: as given, against the working folder, or on the search path.
QString locateTarget(const QString& fileName, const QString& dir)
{
    if (QDir::isAbsolutePath(fileName))
        return fileName;
    if (!dir.isEmpty() && QFileInfo::exists(QDir(dir).filePath(fileName)))
        return QDir(dir).absoluteFilePath(fileName);
    if (!fileName.contains(u'/')) {
        const QString onPath = QStandardPaths::findExecutable(fileName);
        if (!onPath.isEmpty())
            return onPath;
    }
    return QFileInfo(fileName).absoluteFilePath();
}

// The fields of /proc/<pid>/stat after the program name; empty when there is none.
QList<QByteArray> processStatFields(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = stat.readAll();
    const qsizetype nameEnd = all.lastIndexOf(')');
    return nameEnd < 0 ? QList<QByteArray>() : all.mid(nameEnd + 2).split(' ');
}

constexpr int statState = 0; // field 3 of the stat line
constexpr int statStartTime = 19; // field 22

qint64 processStartTicks(qint64 pid)
{
    const QList<QByteArray> fields = processStatFields(pid);
    bool ok = false;
    const qint64 ticks = fields.size() > statStartTime ? fields[statStartTime].toLongLong(&ok) : -1;
    return ok ? ticks : -1;
}

bool processAlive(qint64 pid)
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    // an ended program that its new parent has not reaped yet is a zombie
    const QList<QByteArray> fields = processStatFields(pid);
    return fields.isEmpty() || fields[statState] != "Z";
}

// Starts the program on its own and waits for its end, keeping the window alive;
// a quitting application stops waiting and leaves the program running.
int runAndWait(const QString& program, const QStringList& args, const QString& dir)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(program, args, dir, &pid))
        return shellAccessDenied;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, pid] {
        if (!processAlive(pid) || QCoreApplication::closingDown())
            loop.quit();
    });
    if (QCoreApplication::instance() != nullptr)
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    poll.start(waitPollMs);
    if (processAlive(pid))
        loop.exec();
    return shellSuccess;
}

// Hands a document or address to the desktop's opener, as the file manager
// does; the address is one argument, never read by a shell.
bool openWithDesktop(const QUrl& url)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return !opener.isEmpty() && QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)});
}

// The shell's answer to running `operation` on `fileName`.
int shellRun(const QString& operation, const QString& fileName, const QString& parameters, const QString& dir,
             bool wait)
{
    const QString op = operation.trimmed().toLower();
    const QUrl url(fileName);
    if (url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(fileName))
        return openWithDesktop(url) ? shellSuccess : shellNoAssociation;
    if (!dir.isEmpty() && !QFileInfo(dir).isDir())
        return shellPathNotFound;
    const QString target = locateTarget(fileName, dir);
    const QFileInfo info(target);
    if (!info.exists())
        return shellFileNotFound;
    if (op == QStringLiteral("runas"))
        return shellAccessDenied; // no elevation is offered here
    if (!op.isEmpty() && op != QStringLiteral("open") && op != QStringLiteral("explore"))
        return shellNoAssociation;
    if (!info.isReadable())
        return shellAccessDenied;
    if (info.isFile() && info.isExecutable()) {
        const QStringList args = QProcess::splitCommand(parameters);
        const QString workDir = dir.isEmpty() ? info.absolutePath() : dir;
        if (wait)
            return runAndWait(target, args, workDir);
        return QProcess::startDetached(target, args, workDir) ? shellSuccess : shellAccessDenied;
    }
    return openWithDesktop(QUrl::fromLocalFile(target)) ? shellSuccess : shellNoAssociation;
}

bool removeEntry(const QFileInfo& entry)
{
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.filePath()).removeRecursively();
    return QFile::remove(entry.filePath()); // a link goes, never what it points to
}

void copyFile(const QString& from, const QString& to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(from, source.errorString()));
    QSaveFile target(to); // the old file stays intact until the copy is complete
    if (!target.open(QIODevice::WriteOnly))
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(to, target.errorString()));
    constexpr qint64 chunk = 64 * 1024;
    while (!source.atEnd()) {
        const QByteArray data = source.read(chunk);
        if (data.isEmpty() && source.error() != QFileDevice::NoError)
            throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(from, source.errorString()));
        target.write(data);
    }
    if (!target.commit())
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(to, target.errorString()));
}

bool anyInterfaceOnline()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto f = i.flags();
        if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning) &&
            !f.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace

QString TFDMisc::get_AppVersionInfo(QString& Major, QString& Minor, QString& Revision, QString& Build)
{
    const QStringList parts = versionParts();
    Major = parts[0];
    Minor = parts[1];
    Revision = parts[2];
    Build = parts[3];
    return parts.join(u'.');
}

QString TFDMisc::get_VersionInfo_ForFile(const QString& AFileName)
{
    if (!QFileInfo(AFileName).isFile())
        return {};
    return isOwnProgram(AFileName) ? versionParts().join(u'.') : QLatin1String(noVersion);
}

QString TFDMisc::get_VersionInfo_ForFile(const QString& AFileName, int& AMajor, int& AMinor, int& ARelease, int& ABuild,
                                         QString& AFileDescription, QString& md5Sum)
{
    AMajor = AMinor = ARelease = ABuild = 0;
    AFileDescription.clear();
    md5Sum.clear();
    if (!QFileInfo(AFileName).isFile())
        return {};
    md5Sum = md5File(AFileName);
    if (!isOwnProgram(AFileName))
        return QLatin1String(noVersion);
    const QStringList parts = versionParts();
    AMajor = parts[0].toInt();
    AMinor = parts[1].toInt();
    ARelease = parts[2].toInt();
    ABuild = parts[3].toInt();
    AFileDescription = QCoreApplication::applicationName();
    return parts.join(u'.');
}

QString TFDMisc::get_ShellExecuteErrorText(int code, bool bgErrorAnswer)
{
    for (const ShellErrorRow& row : shellErrorRows) {
        if (row.code == code)
            return QString::fromUtf8(bgErrorAnswer ? row.bulgarian : row.english);
    }
    return {};
}

bool TFDMisc::myShellExecute(QObject* /*targetHandle*/, const QString& targetOperation, const QString& targetFileName,
                             const QString& inputParameters, const QString& targetDir, int /*showType*/,
                             bool bgErrorAnswer, bool waitTheExecutoin) const
{
    int answer = shellOutOfResources;
    try {
        answer = shellRun(targetOperation, targetFileName, inputParameters, targetDir, waitTheExecutoin);
    } catch (const std::exception&) {
        return false;
    }
    const QString message = get_ShellExecuteErrorText(answer, bgErrorAnswer);
    if (message.isEmpty())
        return true;
    show_MyAlert(message);
    return false;
}

bool TFDMisc::startNewProcess(const QString& targetApplication, const QString& inputParameters,
                              const QString& targetDir, TProcessInformation& processInfo)
{
    qint64 pid = 0;
    if (!QProcess::startDetached(targetApplication, QProcess::splitCommand(inputParameters), targetDir, &pid))
        return false;
    processInfo.processId = pid;
    processInfo.startTicks = processStartTicks(pid);
    return true;
}

bool TFDMisc::terminateProcess(TProcessInformation& targetProcess)
{
    if (targetProcess.processId <= 0)
        return false;
    if (targetProcess.startTicks >= 0 && processStartTicks(targetProcess.processId) != targetProcess.startTicks)
        return false; // ended; the id may belong to another program by now
    if (::kill(static_cast<pid_t>(targetProcess.processId), SIGKILL) != 0)
        return false;
    targetProcess.processId = 0;
    return true;
}

QString TFDMisc::checkForPathDelimiter(const QString& targetPath)
{
    if (targetPath.trimmed().isEmpty())
        return QStringLiteral("./");
    return withSeparator(targetPath);
}

bool TFDMisc::force_ThisFolder(const QString& targetDir)
{
    return !targetDir.isEmpty() && QDir().mkpath(targetDir);
}

bool TFDMisc::storeFolder(const QString& targetFolder, const QString& specificSubFolder, QString& field)
{
    QString f = checkForPathDelimiter(targetFolder);
    if (!specificSubFolder.trimmed().isEmpty())
        f = checkForPathDelimiter(f + specificSubFolder);
    if (!force_ThisFolder(f))
        return false;
    field = f;
    return true;
}

bool TFDMisc::set_LogFolder(const QString& targetFolder, const QString& specificSubFolder)
{
    return storeFolder(targetFolder, specificSubFolder, fLogFolder);
}

bool TFDMisc::set_PersonalFolder(const QString& targetFolder, const QString& specificSubFolder)
{
    return storeFolder(targetFolder, specificSubFolder, fPersonalFolder);
}

bool TFDMisc::set_SettingsFolder(const QString& targetFolder, const QString& specificSubFolder)
{
    return storeFolder(targetFolder, specificSubFolder, fSettingsFolder);
}

bool TFDMisc::delete_FilesFromDir(const QString& Directory, const QString& FileMask, bool DeleteSubDirs,
                                  bool /*SilentOperation*/)
{
    // an empty or relative folder would mean the current one, and the root is never meant
    if (Directory.trimmed().isEmpty() || !QDir::isAbsolutePath(Directory) || QDir(Directory).isRoot())
        return false;
    if (FileMask.trimmed().isEmpty() || namesAPath(FileMask) || FileMask.contains(QStringLiteral("..")))
        return false;
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System;
    if (DeleteSubDirs)
        filters |= QDir::Dirs | QDir::NoDotAndDotDot;
    const QFileInfoList entries = QDir(Directory).entryInfoList({nameFilterOf(FileMask)}, filters);
    bool all = true;
    for (const QFileInfo& entry : entries)
        all = removeEntry(entry) && all;
    return all;
}

void TFDMisc::copy_AllFromTo(const QString& sourcePath, const QString& destinationPath, const QString& FileMask)
{
    QStringList files; // listed first, so that a destination inside the source is not copied again
    QDirIterator it(sourcePath, {nameFilterOf(FileMask)}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    const QDir destination(destinationPath);
    for (const QString& file : files)
        copyFile(file, destination.filePath(QFileInfo(file).fileName()));
}

bool TFDMisc::set_LogFile()
{
    if (!QFileInfo(fLogFolder).isDir())
        return false;
    const QString file = withSeparator(fLogFolder) + QFileInfo(KnownFolders::programFileName()).completeBaseName() +
        QStringLiteral("_Log.txt");
    try {
        if (!QFileInfo::exists(file))
            appendLine(file, nowText() + QStringLiteral(":Log file creation"));
    } catch (const EInOutError&) {
        return false;
    }
    fLogFile = file;
    return QFileInfo::exists(file);
}

QString TFDMisc::get_LogFile() const
{
    QFile file(fLogFile);
    if (fLogFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const QString text = TSingleByteCodePage::find(textLogCodePage)->decode(file.readAll());
    QStringList lines = text.split(QLatin1String(lineEnd));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the end of the last line, not an empty line of its own
    QString out;
    for (const QString& line : lines)
        out += line + QLatin1String(lineEnd);
    return out;
}

void TFDMisc::log_Text(const QString& targetText) const
{
    if (fLogFile.isEmpty() || !QFileInfo::exists(fLogFile))
        return;
    appendLine(fLogFile, u'[' + nowText() + QStringLiteral("]: ") + targetText);
}

void TFDMisc::log_TextToFolder(const QString& targetFolder, const QString& targetFileName, const QString& targetText)
{
    // the name is a file of that folder, never a path out of it
    if (targetFileName.trimmed().isEmpty() || namesAPath(targetFileName))
        throw EInOutError(QStringLiteral("Invalid log file name \"%1\".").arg(targetFileName));
    const QString folder = checkForPathDelimiter(targetFolder);
    if (!QDir().mkpath(folder))
        throw EInOutError(QStringLiteral("Cannot create folder \"%1\".").arg(folder));
    appendLine(folder + targetFileName, targetText);
}

// As the platform's connection-state query does, a connected LAN counts: the
// interfaces are asked directly, since asking a network manager would load a
// plugin and open a bus connection at every start.
bool TFDMisc::connected_ToInternet()
{
    return anyInterfaceOnline();
}
