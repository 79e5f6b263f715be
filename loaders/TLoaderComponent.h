#pragma once
// What the firmware loader and the logo loader share: the settings objects and the
// settings file, the frame of every transfer, the checksum upload, the read-back of
// device memory and the progress accounting. Both loaders talk to the device only
// through the core's customCommand; alerts go through the core's utility component.
//
// Results: 0 success, -16 a missing file or missing core parts, -1 any other failure.
#include "core/FDEvents.h"
#include "core/TCoreHolder.h"
#include "core/TDeviceUse.h"
#include "loaders/TFL_EventsSettings.h"
#include "loaders/TFWL_Delimiters.h"
#include "loaders/TFWL_Folders.h"
#include "loaders/TFWL_Settings.h"
#include "support/ResultCodes.h"

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class TFiscalDevice;
class TIniFile;

namespace loader {
constexpr int kOk = 0;
// The device's read-back answers that end the memory: no more data at this address.
constexpr int kEndOfData = -101004;
constexpr int kNoData = -112202;
} // namespace loader

class TLoaderComponent : public QObject {
    Q_OBJECT
public:
    // What tells the two loaders apart.
    struct TLoaderKind {
        int uploadCommand; // default of cmd_Upload
        const char* uploadKey; // the loader's own key of its upload command
        const char* loadFolder; // default of "defaultLoadFolder"
        const char* saveFolder; // default of "defaultSaveFolder"
        bool placementKeys; // reads and writes "Default.monitor", "MainForm.Top", "MainForm.Left"
        bool fixedDownloadCommand; // read-back always with command 121, whatever cmd_Download holds
        bool clearsStopAtEnd; // the end of every transfer clears StopThis
    };

    ~TLoaderComponent() override;

    TFiscalDevice* FiscalDevice() const { return fFiscalDevice; }
    void set_FiscalDevice(TFiscalDevice* value) { fFiscalDevice.set(value); }
    // Who uses the device: a transfer holds it as the window's and is refused while a
    // tool holds it (nullptr: the loader shares the device with nobody).
    void set_DeviceUse(TDeviceUse* use) { fDeviceUse = use; }

    // Command codes travel as 16-bit numbers: a value outside 0..65535 is refused
    // (the old value stays).
    int cmd_Upload() const { return fUploadCommand; }
    bool set_cmd_Upload(int value);
    int cmd_Download() const { return fDownloadCommand; }
    bool set_cmd_Download(int value);

    TFWL_Folders& Folders() { return fFolders; }
    TFWL_Delimiters& Delimiter() { return fDelimiters; }
    TFWL_Settings& Settings() { return fSettings; }
    TFL_EventsSettings& Events() { return fEventsSettings; }
    // Writing a settings property copies the values (Assign).
    void set_Folders(const TFWL_Folders& value) { fFolders.Assign(value); }
    void set_Delimiter(const TFWL_Delimiters& value) { fDelimiters.Assign(value); }
    void set_Settings(const TFWL_Settings& value) { fSettings.Assign(value); }
    void set_Events(const TFL_EventsSettings& value) { fEventsSettings.Assign(value); }

    // The "ProtocolType" value last read or written, and the "CommunicationType" text last read.
    int protocolType() const { return fProtocolType; }
    const QString& communicationType() const { return fCommunicationType; }

    // A caller sets it (from a progress handler, or a control while the transfer
    // pumps the message queue) to stop the running transfer.
    bool StopThis = false;

    // Each fires only with Events().ActivePorgress set.
    TProgress_StartEvent OnStart;
    TProgress_NewValueEvent OnProgress;
    TProgress_EndEvent OnEnd;

    int settings_Load_FromFile();
    int settings_Save_ToFile();
    int init_FiscalDevice();

    // The loaders' folder inside the program's data folder, which relative loader
    // folders are resolved in (never the working directory).
    static QString dataFolder();
    // A loader folder as a path: relative folders inside dataFolder(), "\" read as "/".
    static QString resolveFolder(const QString& folder);
    // The settings file; empty when Settings().FileName is not a plain file name.
    QString settingsFile() const;
    // fileName inside folder (a relative name) or as it stands (an absolute one);
    // empty when a relative name would leave the folder.
    static QString fileIn(const QString& folder, const QString& fileName);

    // The running sum a device reports: hexadecimal, anything else counts as 0.
    static quint32 deviceChecksum(QString field);

protected:
    TLoaderComponent(const TLoaderKind& kind, QObject* owner);

    // The core with its utility component and error container.
    bool coreIsComplete() const;
    bool transferRunning() const { return fTransferRunning; }

    // The frame of every transfer: checks, traffic recorder, MemStream, OnStart
    // (uploads), the protocol, and the end steps. uploadFile empty: a read-back.
    int run_Transfer(const QString& uploadFile, bool saveSettingsAtEnd, const std::function<int()>& protocol);
    // START, 54-byte blocks with the running checksum, STOPP, UPDATE, with cmd_Upload.
    int upload_WithChecksum();
    // Reads device memory from address 0 into MemStream and saves it to fileName.
    int read_Back(const QString& fileName);

    bool exchange(int command, const QString& request);
    void alert(const QString& text) const;
    void alert_LastMessage() const;
    void account_Progress(qint64 bytes);
    // Adds what the step count held back, so the last progress value is the whole amount.
    void flush_Progress();
    void fire_Start(qint64 maxValue);
    void fire_Progress();
    void fire_End();
    void process_Messages() const;
    void set_LastCode(int code) const;

    TCoreHolder fFiscalDevice;
    QPointer<TDeviceUse> fDeviceUse;
    int fProtocolType = 2;
    int fUploadCommand;
    int fDownloadCommand = 121;
    QString fCommunicationType;
    TFWL_Folders fFolders;
    TFWL_Delimiters fDelimiters;
    TFWL_Settings fSettings;
    TFL_EventsSettings fEventsSettings;
    QString iString;
    QString oString;
    QByteArray fMemory;
    std::unique_ptr<QBuffer> MemStream;

private:
    // One step of the checksum upload: exchange and answer check; with `checksum` the
    // answer's checksum field goes there.
    bool checksum_Step(const QString& request, QString* checksum);
    bool check_Answer(const QString& answer, QString& rest) const;
    void read_BackSize();
    bool read_BackBlock(int address, int count);
    bool decode_HexToStream(QString fields, bool skipField);
    bool save_Memory(const QString& fileName) const;
    QString settingsFolderPrepared();
    // Runs `use` on the opened settings file: -16 without the core's parts, -1 when
    // the folder or file name is unusable or `use` raised.
    int with_SettingsFile(const std::function<int(TIniFile&)>& use);
    void read_Keys(TIniFile& ini);
    void write_Keys(TIniFile& ini);

    const TLoaderKind fKind;
    bool fTransferRunning = false;
    int fLastReadCode = 0;
    qint64 fProgressTotal = 0;
    qint64 fProgressPending = 0;
    int fProgressCount = 0;
};
