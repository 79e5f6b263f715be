#pragma once
// Uploads a file, normally a firmware image, to the connected device and reads
// device memory back into a file. Two upload protocols exist, chosen by
// FirmwareManufacturer: the block protocol ("S,", "N,", "E,") and the checksum
// upload (START, blocks, STOPP, UPDATE).
#include "loaders/TLoaderComponent.h"

enum TFDFirmwareManufacturer { fdfm_Unknown, fdfm_Kalvo, fdfm_Pelkar };

class TLoaderFirmware : public TLoaderComponent {
    Q_OBJECT
public:
    explicit TLoaderFirmware(QObject* owner = nullptr);

    TFDFirmwareManufacturer FirmwareManufacturer() const { return FFirmwareManufacturer; }
    void set_FirmwareManufacturer(TFDFirmwareManufacturer value) { FFirmwareManufacturer = value; }
    // Whether the block protocol shows its alerts.
    bool ShowErrors() const { return FShowErrors; }
    void set_ShowErrors(bool value) { FShowErrors = value; }
    // True while a transfer runs.
    bool Started() const { return transferRunning(); }

    // A relative FileName is looked for in Folders().LoadFrom. 0 uploaded, -16
    // file missing, -1 any other failure.
    int load_FromFile(const QString& FileName);
    // Reads device memory from address 0 upwards into FileName (a relative name
    // inside Folders().SaveTo). 0 saved, -1 otherwise.
    int save_ToFile(const QString& FileName);

private:
    int load_FirmwareInBlocks();
    bool block_Accepted(const QString& request);

    TFDFirmwareManufacturer FFirmwareManufacturer = fdfm_Unknown;
    bool FShowErrors = true;
};
