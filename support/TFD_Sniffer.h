#pragma once
// A file log of device traffic: each Log_This appends one row, marked as sent
// or received and optionally stamped, to a text file held to a row limit.
// Its settings can be kept in an INI file.
#include "support/FileSnifferSettings.h"
#include "support/TFDMisc.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class TErrContainer;

class TFD_Sniffer {
public:
    // The Windows access-denied code 0x80070005, read as a signed 32-bit integer.
    static constexpr int E_ACCESSDENIED = -2147024891;

    TFD_Sniffer();

    TFileSniffer& Settings() { return fSettings; }
    TFileSniffer& DataFile() { return fDataFile; }
    TRowsDescription& RowsDescription() { return fRowsDescription; }
    TFDMisc* Misc() const { return fMisc; }
    void set_Misc(TFDMisc* value) { fMisc = value; } // forgotten when the component is destroyed
    // Not owned; whoever destroys the container sets this back to nullptr first.
    TErrContainer* Errors() const { return fErrors; }
    void set_Errors(TErrContainer* value) { fErrors = value; }
    bool Active() const { return fActive; }
    void set_Active(bool value) { fActive = value; }
    // The full path of the data file, set by OpenOrCreate.
    const QString& TempFile() const { return fTempFile; }

    // Every setting back to its value after construction.
    void Init();

    // 0, -1 (not wired) or E_ACCESSDENIED.
    int Load_Settings();
    int Save_Settings();
    // Points at the data file and loads it, creating it when missing: 0, -1
    // (not wired, not a text data file) or E_ACCESSDENIED.
    int OpenOrCreate();
    // Appends one row: 0, -1 or E_ACCESSDENIED; nothing happens while not Active.
    int Log_This(bool toDevice, const QString& target_Text);

    // The data file's rows during one call.
    std::optional<QStringList> fStringList;

private:
    bool check_Components();
    bool cut_ToRowLimit();
    QString format_Row(bool toDevice, const QString& target_Text) const;
    int create_DataFile();
    bool prepare_SettingsFolder();
    QString settingsPath() const;

    QString fTempFile;
    TFileSniffer fSettings;
    TFileSniffer fDataFile;
    QPointer<TFDMisc> fMisc;
    TErrContainer* fErrors = nullptr;
    bool fActive = false;
    TRowsDescription fRowsDescription;
};
