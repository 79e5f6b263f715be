/*
 * Moves the values of three pages between plain structs and the device's named variables, one
 * variable at a time. A read or save stops at the first failure and gives false, so a struct may
 * be left half filled, and a stopped save does not take back the writes already accepted. The
 * saves call saved() only after their last write went through. The communication page has two
 * forms, chosen by the model's group, so set_Model must come before its read and save.
 */
#include "tools/cash_register/kb32/TKB32Comms.h"

#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "support/TErrContainer.h"
#include "tools/common/TToolMessages.h"

namespace {

// The list position itself is what the device gets: 3 goes out as "3", 0 as "0", and -1 (nothing
// chosen) as the empty text.
QString index(int i)
{
    return i < 0 ? QString() : QString::number(i);
}

} // namespace

const QStringList& TKB32Comms::speeds()
{
    static const QStringList list = {QStringLiteral("1200"),  QStringLiteral("2400"),  QStringLiteral("4800"),
                                     QStringLiteral("9600"),  QStringLiteral("14400"), QStringLiteral("19200"),
                                     QStringLiteral("38400"), QStringLiteral("56000"), QStringLiteral("57600"),
                                     QStringLiteral("115200")};
    return list;
}

// Decides which port variables are read and written. Read and save both ask it, so the model must
// not change between them, or the save would send fields the read never filled.
bool TKB32Comms::registerGroup() const
{
    return modelTraits(model_).xGroup == xg_Register;
}

// The serial ports' part of the communication settings, as the model's group has them.
bool TKB32Comms::readPorts(TKB32CommsValues& v)
{
    const auto get = [&](const char* name, int& target, int i = TKB32Device::kNoIndex) {
        return readInt(QLatin1String(name), i, target);
    };
    // Both groups use FpComBaudRate but keep it in different fields: cbxFPspeed here,
    // cbxPCportSpeed for the registers.
    if (!registerGroup())
        return get("MainInterfaceType", v.cbxInterfaceType) && get("FpComBaudRate", v.cbxFPspeed);
    if (!get("FpComPort", v.cbxPCcomPort) || !get("FpComBaudRate", v.cbxPCportSpeed))
        return false;
    // The two ports share variable names and differ by index 0 and 1. The speed is kept as its
    // text, while device and protocol are list positions.
    for (int p = 0; p < 2; ++p)
        if (!get("ComPortDevice", v.cbxDevType[p], p) ||
            !readNumberText(QStringLiteral("ComPortBaudRate"), p, v.cbxDevSpeed[p]) ||
            !get("ComPortProtocol", v.cbxDevProtocol[p], p))
            return false;
    return true;
}

bool TKB32Comms::readCommunications(TKB32CommsValues& v)
{
    return guarded("readCommunications", [&] {
        // One buffer serves all the texts, so each value has to be copied into its field before
        // the next get overwrites it.
        QString value;
        const auto get = [&](const char* name, int i = TKB32Device::kNoIndex) {
            return read(QLatin1String(name), i, value);
        };
        if (!readPorts(v))
            return false;
        const std::pair<const char*, QString*> texts[] = {{"LAN_IP", &v.edIP},         {"LAN_NetMask", &v.edMask},
                                                          {"LAN_Gateway", &v.edGateway}, {"LAN_PriDNS", &v.edDNS1},
                                                          {"LAN_SecDNS", &v.edDNS2}};
        if (!get("LanMAC"))
            return false;
        v.ledMAC = value;
        if (!readFlag(QStringLiteral("DHCPenable"), v.chbxDHCP))
            return false;
        for (const auto& [name, target] : texts) {
            if (!get(name))
                return false;
            *target = value;
        }
        if (!readFlag(QStringLiteral("BthEnable"), v.chbxBlueToothON) ||
            !readFlag(QStringLiteral("BthDiscoverability"), v.chbxBT_Discoverable) ||
            !readInt(QStringLiteral("BthPairing"), v.cbxBT_Pairing))
            return false;
        // The PIN code goes through readSecret here and writeSecret in the save, not through the
        // plain get and put.
        if (!readSecret(QStringLiteral("BthPinCode"), TKB32Device::kNoIndex, value))
            return false;
        v.ledBT_PinCode = value;
        // Firmware version and Bluetooth address are read for display; the save writes neither of
        // them back.
        if (!get("BthVersion"))
            return false;
        v.ledBT_Firmware = value;
        if (!get("BthAddress"))
            return false;
        v.ledBT_Address = value;
        return true;
    });
}

bool TKB32Comms::btnSaveCommunicationClick(const TKB32CommsValues& v)
{
    return guarded("btnSaveCommunicationClick", [&] {
        const auto put = [&](const char* name, const QString& value, int i = TKB32Device::kNoIndex) {
            return write(QLatin1String(name), i, value);
        };
        // For the printers the two writes stand in the else-if condition itself: a refused one
        // enters the branch and ends the save, while two accepted ones skip it and go on to the
        // LAN settings.
        if (registerGroup()) {
            if (!put("FpComPort", index(v.cbxPCcomPort)) || !put("FpComBaudRate", index(v.cbxPCportSpeed)))
                return false;
            for (int p = 0; p < 2; ++p)
                if (!put("ComPortDevice", index(v.cbxDevType[p]), p) || !put("ComPortBaudRate", v.cbxDevSpeed[p], p) ||
                    !put("ComPortProtocol", index(v.cbxDevProtocol[p]), p))
                    return false;
        } else if (!put("MainInterfaceType", index(v.cbxInterfaceType)) || !put("FpComBaudRate", index(v.cbxFPspeed))) {
            return false;
        }
        if (!put("DHCPenable", flag(v.chbxDHCP)) || !put("LAN_IP", v.edIP) || !put("LAN_NetMask", v.edMask) ||
            !put("LAN_Gateway", v.edGateway) || !put("LAN_PriDNS", v.edDNS1) || !put("LAN_SecDNS", v.edDNS2))
            return false;
        // Some devices keep their MAC address: a refusal does not stop the Bluetooth
        // settings, but it is reported and the page does not claim success.
        if (!device_.checkFields({{QStringLiteral("LanMAC"), v.ledMAC}}))
            return false;
        const TToolReply mac = device_.setVariable(QStringLiteral("LanMAC"), TKB32Device::kNoIndex, v.ledMAC);
        // A lost link does not come back as false: check throws, and the Bluetooth writes below
        // are not tried.
        const bool macTaken = device_.check(mac, QStringLiteral("LanMAC"));
        const QString macRefusal = mac.message;
        if (!put("BthEnable", flag(v.chbxBlueToothON)) || !put("BthDiscoverability", flag(v.chbxBT_Discoverable)) ||
            !put("BthPairing", index(v.cbxBT_Pairing)) ||
            !writeSecret(QStringLiteral("BthPinCode"), TKB32Device::kNoIndex, v.ledBT_PinCode))
            return false;
        // Told only after the Bluetooth writes, so that they are on the device by now; returning
        // here keeps saved() from running.
        if (!macTaken) {
            device_.messages().alert(QStringLiteral("Устройството не прие LAN MAC адреса: ") + macRefusal);
            return false;
        }
        saved();
        return true;
    });
}

bool TKB32Comms::readPPad(TKB32PinPadValues& v)
{
    return guarded("readPPad", [&] {
        const std::pair<const char*, int*> lists[] = {
            {"PinpadComPort", &v.cbxPPadCOMPort},          {"PinpadComBaudRate", &v.cbxPpadCOMSpeed},
            {"PinpadCommunicationType", &v.cbxPPadConnectionType}, {"PinpadType", &v.cbxPPadType},
            {"PinpadReceiptCopies", &v.cbxPPadCopies},     {"PinpadReceiptInfo", &v.cbxPPadPrint}};
        for (const auto& [name, target] : lists)
            if (!readInt(QLatin1String(name), *target))
                return false;
        // The second flag is not read when the first fails, so chbxPPadVoucher then keeps its old
        // value.
        return readFlag(QStringLiteral("PinpadPaymentMenu"), v.chbxPPadMenu) &&
            readFlag(QStringLiteral("PinpadLoyaltyPayment"), v.chbxPPadVoucher);
    });
}

bool TKB32Comms::btnSavePPadClick(const TKB32PinPadValues& v)
{
    return guarded("btnSavePPadClick", [&] {
        if (!write(QStringLiteral("PinpadComPort"), index(v.cbxPPadCOMPort)))
            return false;
        // Positions 1 and 2 of the port list are serial ports whose ComPortDevice has index 0 and
        // 1, so choosing 2 writes "0" at index 1. This is the variable behind cbxDevType on the
        // communication page, whose values read earlier may be out of date afterwards.
        if ((v.cbxPPadCOMPort == 1 || v.cbxPPadCOMPort == 2) &&
            !write(QStringLiteral("ComPortDevice"), v.cbxPPadCOMPort - 1, QStringLiteral("0")))
            return false;
        const std::pair<const char*, QString> values[] = {
            {"PinpadComBaudRate", index(v.cbxPpadCOMSpeed)}, {"PinpadCommunicationType", index(v.cbxPPadConnectionType)},
            {"PinpadType", index(v.cbxPPadType)},           {"PinpadReceiptCopies", index(v.cbxPPadCopies)},
            {"PinpadReceiptInfo", index(v.cbxPPadPrint)},   {"PinpadPaymentMenu", flag(v.chbxPPadMenu)},
            {"PinpadLoyaltyPayment", flag(v.chbxPPadVoucher)}};
        for (const auto& [name, value] : values)
            if (!write(QLatin1String(name), value))
                return false;
        saved();
        return true;
    });
}

bool TKB32Comms::readMeasures(std::vector<TKB32MeasureRow>& rows)
{
    // A unit becomes a row once its name is read: a refused name ends the reading without
    // a row that "Запиши" would write over the device's unit as a blank.
    return readRows("readMeasures", rows, kUnits, [&](int u, TKB32MeasureRow& row) {
        // The grid counts units from 1 and the device from 0: index 0 becomes ID 1, index 19
        // becomes ID 20. The save subtracts the one again.
        row.ID = u + 1;
        return read(QStringLiteral("Unit_name"), u, row.Name);
    });
}

bool TKB32Comms::btnSaveMeasuresClick(const std::vector<TKB32MeasureRow>& rows)
{
    return guarded("btnSaveMeasuresClick", [&] {
        QStringList names;
        for (const TKB32MeasureRow& row : rows)
            names << row.Name;
        // The names are checked before the first write, so a name too long in row 15 leaves rows 1
        // to 14 unsent as well. Rows past kUnits are neither checked nor written.
        if (!notEmpty(rows.size()) || !rowsFit(QStringLiteral("Име"), names.mid(0, kUnits), kUnitLength))
            return false;
        // The index comes from the row's ID and not from its place, so a reordered grid still
        // writes each name to its own unit. The IDs must therefore stay within 1 to 20.
        for (std::size_t r = 0; r < rows.size() && r < std::size_t(kUnits); ++r)
            if (!write(QStringLiteral("Unit_name"), rows[r].ID - 1, blankIfEmpty(rows[r].Name)))
                return false;
        saved();
        return true;
    });
}
