/*
 * Holds the two sets of identification texts and the settings for reading them. getFromDevice
 * empties and refills both sets through the owner, and the getters then give references into them
 * without talking to the device.
 */
#pragma once
#include "core/model/T90.h"
#include "core/model/T90Sharp.h"

#include <QString>

class TFiscalDevice;

// The identification a device reports to command 90, in its extended and its
// plain form; the values are read-only texts filled by getFromDevice.
class TI90 {
public:
    explicit TI90(TFiscalDevice* owner = nullptr) : fOwner(owner) { }

    // Only stored here; getFromDevice runs whatever this flag says.
    bool getAfterConnect() const { return fGetAfterConnect; }
    void set_getAfterConnect(bool value) { fGetAfterConnect = value; }
    // Input of the extended read. With protocol_Type2 the read adds the tab itself, so it does not
    // belong in this text.
    const QString& specialParam() const { return fSpecialParam; }
    void set_specialParam(const QString& value) { fSpecialParam = value; }

    // The getters return references into the stored sets, so a caller that must keep a value
    // across getFromDevice has to copy it.
    const QString& shDTP() const { return fSharp.DTP; }
    const QString& shCCC() const { return fSharp.CCC; }
    const QString& shNNNNNN() const { return fSharp.NNNNNN; }
    const QString& shDD() const { return fSharp.DD; }
    const QString& shOMV() const { return fSharp.OMV; }
    const QString& shOBV() const { return fSharp.OBV; }
    const QString& shIBV() const { return fSharp.IBV; }
    const QString& shSN() const { return fSharp.SN; }
    const QString& shHV() const { return fSharp.HV; }
    const QString& shBLV() const { return fSharp.BLV; }
    const QString& DeviceName() const { return fPlain.deviceName; }
    const QString& FirmwareRevision() const { return fPlain.firmwareRevision; }
    const QString& FirmwareDate() const { return fPlain.firmwareDate; }
    const QString& FirmwareTime() const { return fPlain.firmwareTime; }
    const QString& CheckSum() const { return fPlain.checkSum; }
    const QString& SoftwareSwitches() const { return fPlain.softwareSwitches; }
    const QString& SerialNumber() const { return fPlain.serialNumber; }
    const QString& FiscalMemoryNumber() const { return fPlain.fiscalMemoryNumber; }

    const T90& plain() const { return fPlain; }
    const T90Sharp& sharp() const { return fSharp; }

    bool getFromDevice();
    // Changes the stored text only and sends nothing; the next getFromDevice call with an owner
    // replaces it.
    bool set_FiscalMemoryNumber(const QString& FM_Number);

private:
    bool read_90Sharp(TFiscalDevice& core);
    bool read_90Plain(TFiscalDevice& core);
    // Takes its own copy of the answer because the cuts use it up.
    void fill_PlainType1(QString answer);
    void fill_PlainType2(const QStringList& fields);

    TFiscalDevice* fOwner;
    bool fGetAfterConnect = false;
    QString fSpecialParam = QStringLiteral("#");
    T90Sharp fSharp;
    T90 fPlain;
};
