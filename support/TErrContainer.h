#pragma once
// The shared error container: holds the last result code, its text in the
// chosen language and, when logging is on, appends errors to the error log.
#include "support/TAccessTo.h"
#include "support/TFolders.h"
#include "support/TLogFile.h"
#include "support/errors/ErrorCatalogue.h"

#include <QString>

class TErrContainer {
public:
    // Derives the log folders and file name and probes the folders.
    TErrContainer();

    TErrContainer(const TErrContainer&) = delete;
    TErrContainer& operator=(const TErrContainer&) = delete;

    TErrorLanguages Language() const { return fLanguage; }
    // Looks the current code up again and sets the log code page (1250 for
    // Romanian and Polish, 1251 otherwise). Nothing is logged.
    void set_Language(TErrorLanguages value);

    int LastErrorCode() const { return fLastError_Code; }
    // Stores the code and its text; logs a non-zero code when LogErrors is on.
    // A failure of the log never escapes: it is kept in LastLogFailure().
    void set_LastErrorCode(int value);
    // The same, with the system's own words kept: the message reads "code: systemText"
    // (a port that cannot be opened: "-3: Permission denied: /dev/ttyUSB0"). An empty
    // systemText, or the code 0, gives the catalogue's text.
    void set_LastErrorCode(int value, const QString& systemText);
    const QString& LastErrorMessage() const;
    // Why the last logging from set_LastErrorCode failed; empty when it worked.
    const QString& LastLogFailure() const { return fLastLogFailure; }

    // Read by the links: with RaiseMode on a failure ends in an exception.
    bool RaiseMode() const { return fRaiseMode; }
    void set_RaiseMode(bool value) { fRaiseMode = value; }

    TFolders& Folders() { return fFolders; }
    const TFolders& Folders() const { return fFolders; }
    TAccessTo& AccessTo() { return fAccessTo; }
    const TAccessTo& AccessTo() const { return fAccessTo; }
    TLogFile& LogFile() { return fLogFile; }
    const TLogFile& LogFile() const { return fLogFile; }

    // The text of any code in Language, without touching the container.
    QString get_ErrorMessageByCode(int errorCode) const;

    bool init_Folders();
    bool init_LogFile();
    bool check_FoldersForAccess();

    // The writers below throw std::runtime_error, its message prefixed with the
    // operation's name, when the log file cannot be read or written; they
    // return false when the folder cannot be created or an old file (with
    // AppendFile off) cannot be deleted.
    bool create_LogFile(bool RewriteIfExist);
    bool log_Exception_Ex(const QString& target_Folder, const QString& e_Message);
    bool log_Message(const QString& e_Message);
    bool log_MessageByCode(int errorCode);
    bool log_LastError();

private:
    // The code with the catalogue's text, looked up when it is first read: an
    // exchange sets codes several times and reads a text only when it fails.
    void store_LastError(int value);
    void store_LastError(int value, QString message);
    void log_Stored();
    QString codeRow(int errorCode) const;
    QString messageRow(const QString& e_Message) const;
    bool appendRow(const QString& folder, const QString& row, const char* operation);

    mutable QString fLastError_Message;
    mutable bool fMessageLookedUp = false;
    int fLastError_Code = 0;
    TErrorLanguages fLanguage = TErrorLanguages::English;
    bool fRaiseMode = true;
    TFolders fFolders;
    TAccessTo fAccessTo;
    TLogFile fLogFile;
    QString fLastLogFailure;
};
