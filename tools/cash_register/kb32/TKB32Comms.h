#pragma once
// The pages "Комуникация" (how the device talks to the PC, its two serial ports'
// peripherals, LAN and Bluetooth), the PinPad page and "Мерни единици" (the 20 unit
// names) of the X-series tool below their forms.
#include "tools/cash_register/kb32/TKB32Page.h"

#include <QStringList>
#include <array>

// Lists by index hold -1 for none; cbxDevSpeed holds the speed's text.
struct TKB32CommsValues {
    int cbxInterfaceType = -1, cbxFPspeed = -1; // the printers' "PC" group
    int cbxPCcomPort = -1, cbxPCportSpeed = -1; // the registers' "PC и устройства" group
    std::array<int, 2> cbxDevType{-1, -1}, cbxDevProtocol{-1, -1};
    std::array<QString, 2> cbxDevSpeed;
    bool chbxDHCP = false;
    QString edIP, edMask, edGateway, edDNS1, edDNS2, ledMAC;
    bool chbxBlueToothON = false, chbxBT_Discoverable = false;
    int cbxBT_Pairing = -1;
    QString ledBT_PinCode, ledBT_Firmware, ledBT_Address;
};

struct TKB32PinPadValues {
    int cbxPPadCOMPort = -1, cbxPpadCOMSpeed = -1, cbxPPadConnectionType = -1, cbxPPadType = -1,
        cbxPPadCopies = -1, cbxPPadPrint = -1;
    bool chbxPPadMenu = false, chbxPPadVoucher = false;
    // cbxPPadTypeChange: the two boxes are enabled only for "Борика".
    bool boxesEnabled() const { return cbxPPadType == 1; }
};

struct TKB32MeasureRow {
    int ID = 0;
    QString Name;
};

class TKB32Comms : public TKB32Page {
public:
    static constexpr int kUnits = 20;
    using TKB32Page::TKB32Page;

    void set_Model(int model) { model_ = model; }
    static const QStringList& speeds(); // "1200" .. "115200"

    bool readCommunications(TKB32CommsValues& v);
    bool btnSaveCommunicationClick(const TKB32CommsValues& v);
    bool readPPad(TKB32PinPadValues& v);
    bool btnSavePPadClick(const TKB32PinPadValues& v);
    bool readMeasures(std::vector<TKB32MeasureRow>& rows);
    bool btnSaveMeasuresClick(const std::vector<TKB32MeasureRow>& rows);

private:
    bool registerGroup() const;
    bool readPorts(TKB32CommsValues& v);
    int model_ = 0;
};
