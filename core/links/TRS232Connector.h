#pragma once
// The serial link: a COM port (also a USB device's virtual COM port) used with
// blocking one-byte reads and whole-buffer writes on the calling thread. The port
// number keeps its "COM n" meaning and maps to a device path by the ComPorts
// scheme; a device path set directly (a pseudo-terminal, say) takes precedence.
#include "core/links/TConnector.h"

#include <QString>
#include <cstdint>
#include <memory>

class QSerialPort;

// The port time-outs in milliseconds, as the settings name them.
struct TCommTimeouts {
    uint32_t ReadIntervalTimeout = 3000;
    uint32_t ReadTotalTimeoutMultiplier = 0;
    uint32_t ReadTotalTimeoutConstant = 3200;
    uint32_t WriteTotalTimeoutMultiplier = 3000;
    uint32_t WriteTotalTimeoutConstant = 3000;
};

class TRS232Connector : public TConnector {
public:
    explicit TRS232Connector(TLinkHost& host);
    ~TRS232Connector() override;

    // baudRate, port, byteSize, parity, stopBits, exitByTime, exitByTimeValue, Sniffer.
    void Assign(const TRS232Connector& source);

    int openConnection() override;
    int closeConnection() override;
    int clearIOBuffers() override;
    bool readByte(uint8_t& b, uint32_t& bytesCount) override;
    uint8_t readByte();
    uint32_t readBuffer(uint8_t* buffer, uint32_t buffLength) override;
    uint32_t writeBuffer(const uint8_t* buffer, uint32_t buffLength) override;
    bool Active() const override;
    bool byteWaiting() const override;

    int set_DTRState(bool newStateValue);
    int set_RTSState(bool newStateValue);
    void init_TimeoutValues(uint32_t readInterval, uint32_t readTotalMultiplier, uint32_t readTotalConstant,
                            uint32_t writeTotalMultiplier, uint32_t writeTotalConstant);
    int set_TimeoutValues(uint32_t readInterval, uint32_t readTotalMultiplier, uint32_t readTotalConstant,
                          uint32_t writeTotalMultiplier, uint32_t writeTotalConstant);

    int baudRate() const { return fBaudRate; }
    void set_baudRate(int value) { fBaudRate = value; }
    int port() const { return fPort; }
    void set_port(int value) { fPort = value; }
    // The device opened: devicePath when set, else the path of `port`.
    QString portPath() const;
    const QString& devicePath() const { return fDevicePath; }
    void set_devicePath(const QString& value) { fDevicePath = value; }
    uint8_t byteSize() const { return fByteSize; }
    void set_byteSize(uint8_t value) { fByteSize = value; }
    uint8_t parity() const { return fParity; } // 0 none, 1 odd, 2 even, 3 mark, 4 space
    void set_parity(uint8_t value) { fParity = value; }
    uint8_t stopBits() const { return fStopBits; } // 0 one, 1 one and a half, 2 two
    void set_stopBits(uint8_t value) { fStopBits = value; }
    bool setDCBInOpenMethod() const { return fSetDCBInOpenMethod; }
    void set_setDCBInOpenMethod(bool value) { fSetDCBInOpenMethod = value; }
    bool setDTRToFalseInOpenComPort() const { return fSetDTRToFalseInOpenComPort; }
    void set_setDTRToFalseInOpenComPort(bool value) { fSetDTRToFalseInOpenComPort = value; }
    bool setRTSToFalseInOpenComPort() const { return fSetRTSToFalseInOpenComPort; }
    void set_setRTSToFalseInOpenComPort(bool value) { fSetRTSToFalseInOpenComPort = value; }
    const TCommTimeouts& commTimeouts() const { return fCommTimeouts; }
    void set_commTimeouts(const TCommTimeouts& value) { fCommTimeouts = value; }
    bool dtr_State() const { return fDTRState; }
    bool rts_State() const { return fRTSState; }

private:
    void portFailed(int error); // a QSerialPort::SerialPortError
    int set_LineState(bool (QSerialPort::*setLine)(bool), bool& state, bool newStateValue);
    bool applyPortSettings();
    void drainOutput();
    void logPortSettings();
    int readWaitMs(uint32_t bytes) const;
    int writeWaitMs(uint32_t bytes) const;
    void openSteps(QString& systemText);

    // What the port has given and the one-byte reads have not taken yet: the port is
    // asked for all it holds at once, not for one byte at a time.
    bool inputEmpty() const { return fInputBegin == fInputEnd; }
    void clearInput() { fInputBegin = fInputEnd = 0; }

    std::unique_ptr<QSerialPort> fHandle;
    char fInput[256];
    int fInputBegin = 0;
    int fInputEnd = 0;
    // No byte has been written since the output queue was last seen empty.
    bool fOutputSeenEmpty = false;
    TCommTimeouts fCommTimeouts;
    uint8_t fStopBits = 0;
    uint8_t fParity = 0;
    uint8_t fByteSize = 8;
    int fPort = 1;
    int fBaudRate = 115200;
    QString fDevicePath;
    bool fDTRState = false;
    bool fRTSState = false;
    bool fSetDCBInOpenMethod = true;
    bool fSetDTRToFalseInOpenComPort = true;
    bool fSetRTSToFalseInOpenComPort = true;
};
