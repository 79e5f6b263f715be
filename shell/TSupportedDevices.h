#pragma once
// The table of every supported model (rows 1..75, row 75 empty) and its lookups.
// The main data module owns one; rows are searched from 1 upward, first match wins,
// names compare exactly.
#include "shell/DeviceModels.h"

#include <array>

// One published row of the table, as data.
struct TSupportedDeviceRow {
    int row;
    const char* model; // model string: device name, NNNNNN and (mostly) list name
    const char* listName; // nullptr: the model string
    TDEVICE_TYPE type;
    TDEVICE_MODEL code;
    const char* napNumber;
    const char* napDate;
    const char* napName;
    const char* serviceName;
};
extern const TSupportedDeviceRow kSupportedDeviceRows[74];

class TSupportedDevices {
public:
    static constexpr int FirstRow = 1;
    static constexpr int LastRow = 75;
    static constexpr int DefaultRow = 55;

    TSupportedDevices() { init_SupportedDevices(); }

    // Fills rows 1..74 from the published rows and leaves row 75 empty.
    void init_SupportedDevices();

    // Row 1..75; nullptr outside.
    const TSupportedDevicesRec* row(int globalIndex) const;

    int GetDeviceIndex_ByModel(TDEVICE_MODEL Model) const;
    // The row of `model`; when none and useDefault, the default row 55.
    int get_CurrentModelIndex(TDEVICE_MODEL model, bool useDefault) const;
    int GetDeviceIndex_ByName(const QString& DeviceName) const;
    TDEVICE_MODEL GetDeviceModel_ByName(const QString& DeviceName) const;
    TDEVICE_TYPE GetDeviceType_ByName(const QString& DeviceName) const;
    QString GetListName_ByGlobalIndex(int GlobalIndex) const;
    // Finds the row from the identification fields and records in it the firmware
    // revision window an update may use. Only Revision, DTP, CCC and NNNNNN are read.
    int GetDeviceIndex_ByFirmware(const QString& Revision, const QString& DTP, const QString& CCC,
                                  const QString& NNNNNN, const QString& DD, const QString& OMV, const QString& OBV,
                                  const QString& IBV, const QString& HRDWR, const QString& BLDR);

private:
    // The first row whose list name, then whose service name equals `name`, then the
    // "KC-46" row when the name contains "KC-46"; 0 when none.
    int rowOfListOrServiceName(const QString& name) const;
    int rowOfListName(const QString& name) const;

    std::array<TSupportedDevicesRec, LastRow + 1> rows_{}; // index 0 unused
};
