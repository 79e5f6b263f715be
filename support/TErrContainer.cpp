/*
 * Keeps the last result code with its message and appends rows to an error log. A setter stores
 * the code, and with logging on a non-zero one goes on through log_Stored, log_LastError and
 * codeRow to appendRow, which rewrites the log. A catalogue text is looked up when
 * LastErrorMessage is first read, then reused until the code or language changes. The log methods
 * throw when a read or write fails, while the setter path turns a std::exception into text in
 * fLastLogFailure.
 */
#include "support/TErrContainer.h"

#include "support/KnownFolders.h"
#include "support/MiscExceptions.h"
#include "support/TCodePageLines.h"
#include "support/TFormatSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <utility>

namespace {

QString nowText()
{
    return TFormatSettings::global().DateTimeToStr(QDateTime::currentDateTime());
}

// One field of a CSV row of the log; embedded quotes are doubled so that a
// CSV reader gets the message back whole.
QString quote_CsvField(const QString& value)
{
    // The copy is needed because replace edits in place. Each field brings its own ";", so a row
    // ends with one too: say "hi" becomes "say ""hi""";
    return QLatin1Char('"') + QString(value).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QStringLiteral("\";");
}

// Being noreturn, it lets the bool methods end their catch blocks without a return value. Both
// texts go into one arg call, so a "%1" inside the caught message is not taken for a placeholder.
[[noreturn]] void rethrowPrefixed(const char* operation, const std::exception& e)
{
    throw EInOutError(QStringLiteral("Exception in \"TErrContainer.%1\" metod: %2")
                          .arg(QLatin1String(operation), QString::fromUtf8(e.what())));
}

// Drops lines from the front, where the oldest rows are: 5 lines with a limit of 3 lose the first
// 2. A limit of zero or less means no limit.
void cutToNewest(QStringList& lines, int limit)
{
    if (limit > 0 && lines.size() > limit)
        lines.erase(lines.begin(), lines.end() - limit);
}

} // namespace

TErrContainer::TErrContainer()
{
    // The folders must be set before check_FoldersForAccess probes them. The three results are
    // ignored here, so a folder that cannot be determined does not stop construction.
    init_Folders();
    init_LogFile();
    check_FoldersForAccess();
}

void TErrContainer::set_Language(TErrorLanguages value)
{
    fLanguage = value;
    // Clearing the flag also drops a system text stored with the code: after a language change the
    // catalogue's text for that code is shown instead.
    fMessageLookedUp = false;
    const bool latin2 = value == TErrorLanguages::Romanian || value == TErrorLanguages::Poland;
    fLogFile.set_CodePage(latin2 ? 1250 : 1251);
}

void TErrContainer::set_LastErrorCode(int value)
{
    // Success is set after every byte a link reads: when it is there already, its
    // text is too (0 always carries the catalogue's text), and 0 is never logged.
    if (value == 0 && fLastError_Code == 0)
        return;
    store_LastError(value);
}

void TErrContainer::set_LastErrorCode(int value, const QString& systemText)
{
    // The system text is inserted last, so percent signs in it are not treated as placeholders.
    // Code 0 takes the plain setter and its shortcut for a repeated success.
    if (value == 0 || systemText.isEmpty())
        set_LastErrorCode(value);
    else
        store_LastError(value, QStringLiteral("%1: %2").arg(value).arg(systemText));
}

// The reference is to the cached member, so a later setter call can change what it shows; copy the
// text to keep it.
const QString& TErrContainer::LastErrorMessage() const
{
    if (!fMessageLookedUp) {
        fLastError_Message = resolve_ErrorText(fLastError_Code, fLanguage);
        fMessageLookedUp = true;
    }
    return fLastError_Message;
}

void TErrContainer::store_LastError(int value)
{
    fLastError_Code = value;
    fMessageLookedUp = false;
    log_Stored();
}

void TErrContainer::store_LastError(int value, QString message)
{
    fLastError_Code = value;
    fLastError_Message = std::move(message);
    fMessageLookedUp = true;
    log_Stored();
}

// Runs after the code and text state are both set, because codeRow reads the message back through
// LastErrorMessage. When it returns early, fLastLogFailure keeps the result of the previous
// attempt.
void TErrContainer::log_Stored()
{
    if (fLastError_Code == 0 || !fLogFile.LogErrors())
        return;
    // A setter reports; a log that cannot be written must not break the caller.
    try {
        fLastLogFailure = log_LastError()
            ? QString()
            : QStringLiteral("The error log \"%1\" was not written").arg(fLogFile.FileName());
    } catch (const std::exception& e) {
        fLastLogFailure = QString::fromUtf8(e.what());
    }
    if (!fLastLogFailure.isEmpty())
        qWarning().noquote() << fLastLogFailure;
}

QString TErrContainer::get_ErrorMessageByCode(int errorCode) const
{
    return resolve_ErrorText(errorCode, fLanguage);
}

bool TErrContainer::init_Folders()
{
    try {
        fFolders.set_AppData(KnownFolders::userAppData());
        fFolders.set_RealApp(KnownFolders::programFolder());
        fFolders.set_Personal(KnownFolders::userProfile());
        // Built from AppData, so it has to follow the first call. If a step throws, the folders
        // set before it stay set.
        fFolders.set_Log(TFolders::logFolderFor(fFolders.AppData(), KnownFolders::programFileName()));
        return true;
    } catch (...) {
        return false;
    }
}

bool TErrContainer::init_LogFile()
{
    try {
        fLogFile.set_FileName(TLogFile::logFileNameFor(KnownFolders::programFileName()));
        return true;
    } catch (...) {
        return false;
    }
}

bool TErrContainer::check_FoldersForAccess()
{
    try {
        fAccessTo.check_AccessTo(fFolders.AppData(), TFolderTargetType::ftt_AppData);
        fAccessTo.check_AccessTo(fFolders.RealApp(), TFolderTargetType::ftt_RealApp);
        fAccessTo.check_AccessTo(fFolders.Personal(), TFolderTargetType::ftt_Personal);
        fAccessTo.check_AccessTo(fFolders.Log(), TFolderTargetType::ftt_Log);
        return true;
    } catch (...) {
        return false;
    }
}

// Relies on the access result recorded by check_FoldersForAccess. An existing file is left
// untouched unless RewriteIfExist is set, and still gives true.
bool TErrContainer::create_LogFile(bool RewriteIfExist)
{
    if (!fAccessTo.LogFolder())
        return false;
    const QString path = fFolders.Log() + fLogFile.FileName();
    try {
        QFile file(path);
        if (!file.exists() || RewriteIfExist) {
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EInOutError(QStringLiteral("Cannot create \"%1\": %2").arg(path, file.errorString()));
            file.close();
        }
        return file.exists();
    } catch (const std::exception& e) {
        rethrowPrefixed("create_LogFile", e);
    }
}

QString TErrContainer::codeRow(int errorCode) const
{
    const QString dt = nowText();
    const QString code = QStringLiteral("ErrorCode:%1").arg(errorCode);
    if (fLogFile.FileFormat() == TLogFileFormats::csv)
        return quote_CsvField(dt) + quote_CsvField(code) + quote_CsvField(LastErrorMessage());
    // One arg call with three values fills the placeholders in a single pass, so a "%2" within the
    // message is written as it stands.
    return QStringLiteral("[%1][%2]: %3").arg(dt, code, LastErrorMessage());
}

QString TErrContainer::messageRow(const QString& e_Message) const
{
    const QString dt = nowText();
    if (fLogFile.FileFormat() == TLogFileFormats::csv)
        return quote_CsvField(dt) + quote_CsvField(e_Message);
    return QStringLiteral("[%1]: %2").arg(dt, e_Message);
}

// Reads the whole log, adds the row, trims and writes everything back. The folder must already end
// with a delimiter, since the file name is simply joined to it.
bool TErrContainer::appendRow(const QString& folder, const QString& row, const char* operation)
{
    // An empty folder would put the log in whatever the current folder is.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = folder + fLogFile.FileName();
    try {
        // Without appending the new file replaces the old one in one step, once
        // it is complete: a failed write (a full disk) still leaves the old log.
        QStringList lines;
        if (fLogFile.AppendFile() && QFile::exists(path))
            lines = TCodePageLines::load(path, fLogFile.CodePage());
        lines.append(row);
        // Trimming after the append means the new row is kept: with a limit of 100 and 100 old
        // rows, the oldest one goes.
        cutToNewest(lines, fLogFile.RowsCountLimitation());
        TCodePageLines::save(path, lines, fLogFile.CodePage());
        return true;
    } catch (const std::exception& e) {
        rethrowPrefixed(operation, e);
    }
}

bool TErrContainer::log_Exception_Ex(const QString& target_Folder, const QString& e_Message)
{
    // The caller's folder may lack the trailing delimiter that appendRow depends on, so it is
    // normalised first.
    return appendRow(TFolders::check_ForPathDelimiter(target_Folder), messageRow(e_Message), "log_Exception_Ex");
}

bool TErrContainer::log_Message(const QString& e_Message)
{
    return appendRow(fFolders.Log(), messageRow(e_Message), "log_Message");
}

bool TErrContainer::log_MessageByCode(int errorCode)
{
    return appendRow(fFolders.Log(), codeRow(errorCode), "log_MessageByCode");
}

bool TErrContainer::log_LastError()
{
    // Having nothing to log counts as success, so false is left to mean that the row was not
    // written.
    if (fLastError_Code == 0)
        return true;
    return appendRow(fFolders.Log(), codeRow(fLastError_Code), "log_LastError");
}
