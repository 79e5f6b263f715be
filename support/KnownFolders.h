#pragma once
// The folders the program keeps its files in, in place of the Windows known
// folders. Paths come without a trailing separator. Tests point every folder
// into one temporary root with setRoot().
#include <QString>

class KnownFolders {
public:
    // The machine-wide application-data folder (C:\ProgramData on Windows):
    // the user's data location here, e.g. ~/.local/share.
    static QString commonAppData();
    // The user's application-data folder (%APPDATA%): the user's data location.
    static QString userAppData();
    // The user's personal documents folder.
    static QString personal();
    // The user's profile folder (%USERPROFILE%): the home folder.
    static QString userProfile();
    // The folder of the program file.
    static QString programFolder();
    // The program file's name with its extension, if any (e.g. "tilset").
    static QString programFileName();

    // Puts every folder above under `root` (sub-folders "CommonAppData",
    // "AppData", "Documents", "Home", "Program"); an empty root restores the
    // real folders.
    static void setRoot(const QString& root);
    static QString root();

private:
    static QString underRootOr(const char* sub, const QString& real);
};
