#include "core/TTCPIPConnector.h"

#include "core/TFiscalDevice.h"

#include <QTcpSocket>

TTCPIPConnector::TTCPIPConnector(TFiscalDevice& owner)
    : TConnector(owner), fTCPIP_Client(std::make_unique<QTcpSocket>())
{
    fExitByTimeValue = 3000;
    fExitByTimeIsOn = true;
}

TTCPIPConnector::~TTCPIPConnector()
{
    if (Active()) {
        fTCPIP_Client->readAll();
        fTCPIP_Client->abort();
    }
}

void TTCPIPConnector::Assign(const TTCPIPConnector& source)
{
    set_Address(source.fAddress);
    set_port(source.fPort);
    fExitByTimeIsOn = source.fExitByTimeIsOn;
    fExitByTimeValue = source.fExitByTimeValue;
}

bool TTCPIPConnector::Active() const
{
    return fTCPIP_Client->state() == QAbstractSocket::ConnectedState;
}

void TTCPIPConnector::set_Address(const QString& value)
{
    if (!Active())
        fAddress = value;
}

void TTCPIPConnector::set_port(uint16_t value)
{
    if (!Active())
        fPort = value;
}

// Owner check, pre-set code, body while connected; not connected fails with the
// pre-set code. A code left set raises while the container's RaiseMode is on.
template <class Body, class Fallback>
auto TTCPIPConnector::guarded(int presetCode, Fallback fallback, const char* notConnectedText, Body body)
{
    if (!ownerReady())
        return fallback;
    setCode(presetCode);
    if (!Active()) {
        const QString message = notConnectedText ? QString::fromLatin1(notConnectedText) : lastMessage();
        logError(message);
        if (raiseMode())
            raise(message);
        return fallback;
    }
    auto result = body();
    raiseOnFailure();
    return result;
}

bool TTCPIPConnector::waitForByte(int timeoutMs)
{
    return fTCPIP_Client->bytesAvailable() > 0 || fTCPIP_Client->waitForReadyRead(timeoutMs);
}

int TTCPIPConnector::openConnection()
{
    if (!ownerReady())
        return -1;
    setCode(-23001);
    if (!Active()) {
        fTCPIP_Client->abort();
        fTCPIP_Client->connectToHost(fAddress, fPort);
        fTCPIP_Client->waitForConnected(connectTimeoutMs);
        if (!Active()) {
            logError(fTCPIP_Client->errorString());
            fTCPIP_Client->abort();
        }
    }
    if (Active()) // each request goes out in one write; there is nothing to coalesce
        fTCPIP_Client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    setCode(Active() ? 0 : -23001);
    if (code() == 0) {
        try {
            setCode(identify_AfterOpening(identifyDelayMs));
        } catch (const std::exception&) {
            setCode(-3);
            logError(lastMessage());
        }
    }
    raiseOnFailure();
    return code();
}

int TTCPIPConnector::closeConnection()
{
    if (!Active()) {
        setCode(0);
        return -1;
    }
    fTCPIP_Client->disconnectFromHost();
    if (fTCPIP_Client->state() != QAbstractSocket::UnconnectedState
        && !fTCPIP_Client->waitForDisconnected(readTimeoutMs))
        fTCPIP_Client->abort();
    setCode(0);
    return 0;
}

int TTCPIPConnector::clearIOBuffers()
{
    if (!ownerReady())
        return -1;
    setCode(-1);
    // Everything that has arrived is discarded, also what the socket holds but the
    // client has not taken in yet: a late or broken answer must not be read as the
    // answer to the next request. Nothing is waited for.
    while (Active() && (fTCPIP_Client->bytesAvailable() > 0 || fTCPIP_Client->waitForReadyRead(0)))
        fTCPIP_Client->skip(fTCPIP_Client->bytesAvailable());
    setCode(0);
    return code();
}

bool TTCPIPConnector::check_Readable()
{
    return Active() && waitForByte(readTimeoutMs);
}

bool TTCPIPConnector::readByte(uint8_t& b, uint32_t& bytesCount)
{
    // The guard of every operation, written out: this runs once per byte, and the
    // failure codes are set only when the read fails (the outcome is the same).
    bytesCount = 0;
    if (!ownerReady())
        return false;
    if (!Active())
        return refuseClosedRead(-1);
    // A single byte waits no longer than the core's per-byte time.
    const int wait = fExitByTimeIsOn ? int(qMin<uint32_t>(fExitByTimeValue, readTimeoutMs)) : readTimeoutMs;
    char c = 0;
    return waitForByte(wait) && fTCPIP_Client->read(&c, 1) == 1 ? takeByte(c, b, bytesCount) : failRead();
}

uint8_t TTCPIPConnector::readByte()
{
    uint8_t b = 0;
    uint32_t count = 0;
    return readByte(b, count) ? b : 0;
}

uint32_t TTCPIPConnector::readBuffer(uint8_t* buffer, uint32_t buffLength)
{
    return guarded(-1, uint32_t(0), nullptr, [&] {
        setCode(-10);
        uint32_t count = 0;
        if (fTCPIP_Client->bytesAvailable() > 0) {
            fTCPIP_Client->skip(fTCPIP_Client->bytesAvailable()); // stale bytes: refuse the read
        } else {
            while (count < buffLength && waitForByte(readTimeoutMs)) {
                const qint64 n = fTCPIP_Client->read(reinterpret_cast<char*>(buffer) + count, buffLength - count);
                if (n <= 0)
                    break;
                count += uint32_t(n);
            }
            if (fSniffer.Active())
                fSniffer.addWholePacketBytes(fromDevice, buffer, count);
        }
        if (count == buffLength)
            setCode(0);
        else
            logError(lastMessage());
        if (fTCPIP_Client->bytesAvailable() > 0)
            fTCPIP_Client->skip(fTCPIP_Client->bytesAvailable());
        return count;
    });
}

uint32_t TTCPIPConnector::writeBuffer(const uint8_t* buffer, uint32_t buffLength)
{
    return guarded(-10, uint32_t(0), "TTCPIPConnector.writeBuffer: not connected", [&] {
        const qint64 n = fTCPIP_Client->write(reinterpret_cast<const char*>(buffer), buffLength);
        while (fTCPIP_Client->bytesToWrite() > 0 && fTCPIP_Client->waitForBytesWritten(readTimeoutMs * 3)) {
        }
        if (n != qint64(buffLength) || fTCPIP_Client->bytesToWrite() > 0) {
            logError(lastMessage());
            return uint32_t(0);
        }
        if (fSniffer.Active())
            fSniffer.addWholePacketBytes(toDevice, buffer, buffLength);
        setCode(0);
        return buffLength;
    });
}

bool TTCPIPConnector::writeByte(uint8_t byteValue)
{
    return writeBuffer(&byteValue, 1) == 1;
}
