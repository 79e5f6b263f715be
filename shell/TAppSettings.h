#pragma once
// Defaults, folders and the settings file "settings.ini" of the settings record.
// Results: 0, or a negative result code that also goes to the error sink.
#include "shell/TSupportedDevices.h"
#include "shell/TTilset_GlobalSettings.h"

#include <functional>

class TIniFile;

class TAppSettings {
public:
    using AlertFn = std::function<void(const QString&)>;
    using ErrCodeFn = std::function<void(int)>;

    explicit TAppSettings(const TSupportedDevices& devices, AlertFn alert = {}, ErrCodeFn errCode = {});

    TTilset_GlobalSettings settings;

    int set_DefaultSettings();
    int load_AppSettings();
    int save_AppSettings();
    int load_FDConnection();
    int save_FDConnection();
    int load_Settings();
    int save_Settings();
    // Defaults, the file created when missing, then the file read: the start-up order.
    int startUp();

    // Why the last save failed: the file in quotes, ": " and the system's reason;
    // empty after a save that worked.
    const QString& saveError() const { return saveError_; }

    // Full path of the settings file.
    QString iniFileName() const;
    // The program's data folder: the common application-data folder + "Tilset/".
    static QString tilsetDataFolder();

private:
    int create_SettingsFolder();
    int create_TrackingFolder();
    bool prepare_AppDataFolder();
    void alert(const QString& text) const;
    int report(int code) const;
    bool updated(TIniFile& ini); // UpdateFile, keeping the reason of a failure

    // The two halves of a load, from one reading of the file.
    int load_AppSettings(const TIniFile& ini);
    int load_FDConnection(const TIniFile& ini);
    void readHeaderSettings(const TIniFile& ini);
    void writeHeaderSettings(TIniFile& ini);
    void computeFolders();

    const TSupportedDevices& devices_;
    AlertFn alert_;
    ErrCodeFn errCode_;
    QString saveError_;
};
