#pragma once
// Whether the program could create and delete a file in each error-log folder.
#include <QString>

enum class TFolderTargetType { ftt_Unknown, ftt_Log, ftt_AppData, ftt_RealApp, ftt_Personal };

class TAccessTo {
public:
    bool LogFolder() const { return fLogFolder; }
    bool AppDataFolder() const { return fAppDataFolder; }
    bool RealAppFolder() const { return fRealAppFolder; }
    bool PersonalFolder() const { return fPersonalFolder; }

    // Creates the folder when missing, then creates and deletes a file of a
    // unique name in it, so that no file of the user's is touched.
    static bool check_AccessToFolder(const QString& targetFolder);
    // Probes the folder and stores the result in the flag of that type.
    void check_AccessTo(const QString& targetFolder, TFolderTargetType folderTargetType);

private:
    bool fLogFolder = false;
    bool fAppDataFolder = false;
    bool fPersonalFolder = false;
    bool fRealAppFolder = false;
};
