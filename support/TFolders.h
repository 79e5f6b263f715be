#pragma once
// The four folders of the error log, each held with a trailing "/".
#include <QString>

class TFolders {
public:
    TFolders();

    const QString& Log() const { return fLogFolder; }
    const QString& AppData() const { return fAppData; }
    const QString& RealApp() const { return fRealApp; }
    const QString& Personal() const { return fPersonal; }
    void set_Log(const QString& value) { fLogFolder = check_ForPathDelimiter(value); }
    void set_AppData(const QString& value) { fAppData = check_ForPathDelimiter(value); }
    void set_RealApp(const QString& value) { fRealApp = check_ForPathDelimiter(value); }
    void set_Personal(const QString& value) { fPersonal = check_ForPathDelimiter(value); }

    void Assign(const TFolders& source);

    // The folder with a trailing "/"; an empty text stays empty, so that it
    // never turns into the root folder.
    static QString check_ForPathDelimiter(const QString& sourceFolder);

    // The log folder of a program: appData + "Log/" + the program file's name
    // without its extension, blanks as "_", + "/".
    static QString logFolderFor(const QString& appData, const QString& programFileName);

private:
    QString fLogFolder;
    QString fAppData;
    QString fPersonal;
    QString fRealApp;
};
