#include "core/links/TTCPIPConnector.h"

#include "support/ResultCodes.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

TTCPIPConnector::TTCPIPConnector(TLinkHost& host) : TConnector(host), fTCPIP_Client(std::make_unique<QTcpSocket>())
{
    fExitByTimeValue = 3000;
    fExitByTimeIsOn = true;
}

TTCPIPConnector::~TTCPIPConnector()
{
    if (Active())
        fTCPIP_Client->abort();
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
    // A write or read that found the peer gone has closed the socket's engine at once;
    // the state follows only when the events are next processed.
    return fTCPIP_Client->state() == QAbstractSocket::ConnectedState && fTCPIP_Client->isValid();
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

bool TTCPIPConnector::takeIn(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const auto slice = [this](int ms) {
        if (fTCPIP_Client->waitForReadyRead(ms))
            return TSliceWait::ready;
        return fTCPIP_Client->error() == QAbstractSocket::SocketTimeoutError ? TSliceWait::sliceOver
                                                                              : TSliceWait::failed;
    };
    while (waitForInput(deadline, slice)) {
        const qint64 n = fTCPIP_Client->read(reinterpret_cast<char*>(fInput.get()), inputCapacity);
        if (n > 0) {
            fInputBegin = 0;
            fInputEnd = uint32_t(n);
            fTookInSincePurge = true;
            return true;
        }
        if (n < 0 || deadline.hasExpired())
            break;
    }
    fWaitFailedSincePurge = true;
    return false;
}

void TTCPIPConnector::discardArrived()
{
    // The socket is unbuffered: bytesAvailable() asks the system what it holds.
    while (Active() && fTCPIP_Client->bytesAvailable() > 0 &&
           fTCPIP_Client->read(reinterpret_cast<char*>(fInput.get()), inputCapacity) > 0) { }
    clearInput();
}

int TTCPIPConnector::openConnection()
{
    if (!ownerReady())
        return rc::GeneralError;
    setCode(rc::ClientCannotConnect);
    QString systemText;
    if (!Active()) {
        fTCPIP_Client->abort();
        clearInput();
        fTookInSincePurge = fWaitFailedSincePurge = false;
        fTCPIP_Client->connectToHost(fAddress, fPort, QIODevice::ReadWrite | QIODevice::Unbuffered);
        fTCPIP_Client->waitForConnected(connectTimeoutMs);
        if (!Active()) {
            systemText = QStringLiteral("%1: %2:%3").arg(fTCPIP_Client->errorString(), fAddress).arg(fPort);
            logError(systemText);
            fTCPIP_Client->abort();
        }
    }
    if (Active()) // each request goes out in one write; there is nothing to coalesce
        fTCPIP_Client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (Active()) {
        setCode(0);
        openingSteps([this] { setCode(identify_AfterOpening(identifyDelayMs)); });
    } else {
        setCode(rc::ClientCannotConnect, systemText);
    }
    raiseOnFailure();
    return code();
}

int TTCPIPConnector::closeConnection()
{
    if (!Active()) {
        setCode(0);
        return rc::GeneralError;
    }
    clearInput();
    fTCPIP_Client->disconnectFromHost();
    if (fTCPIP_Client->state() != QAbstractSocket::UnconnectedState &&
        !fTCPIP_Client->waitForDisconnected(readTimeoutMs))
        fTCPIP_Client->abort();
    setCode(0);
    return 0;
}

int TTCPIPConnector::clearIOBuffers()
{
    if (!ownerReady())
        return rc::GeneralError;
    setCode(rc::GeneralError);
    // Everything that has arrived is discarded, also what the socket holds but the
    // link has not taken in yet: a late, repeated or broken answer must not be read
    // as the answer to the next request. Only the purge that ends an exchange whose
    // answer was read to its end (no byte left over, no wait in vain) has nothing to
    // look for; every other one, the purge before each request among them, looks at
    // the socket once, so a frame that came after a clean answer is dropped there.
    // Nothing is waited for.
    const bool answerReadToItsEnd = fTookInSincePurge && inputEmpty() && !fWaitFailedSincePurge;
    if (!answerReadToItsEnd)
        discardArrived();
    clearInput();
    fTookInSincePurge = fWaitFailedSincePurge = false;
    setCode(0);
    return code();
}

bool TTCPIPConnector::check_Readable()
{
    return Active() && (!inputEmpty() || takeIn(readTimeoutMs));
}

bool TTCPIPConnector::readByte(uint8_t& b, uint32_t& bytesCount)
{
    return readOneByte(rc::GeneralError, b, bytesCount, [this](char& c) {
        // A single byte waits no longer than the core's per-byte time.
        const int wait = fExitByTimeIsOn ? int(qMin<uint32_t>(fExitByTimeValue, readTimeoutMs)) : readTimeoutMs;
        if (inputEmpty() && !takeIn(wait))
            return false;
        c = char(fInput[fInputBegin++]);
        return true;
    });
}

uint8_t TTCPIPConnector::readByte()
{
    uint8_t b = 0;
    uint32_t count = 0;
    return readByte(b, count) ? b : 0;
}

uint32_t TTCPIPConnector::readBuffer(uint8_t* buffer, uint32_t buffLength)
{
    return guarded(rc::GeneralError, uint32_t(0), uint32_t(0), [&] {
        setCode(rc::IOError);
        uint32_t count = 0;
        if (!inputEmpty()) {
            clearInput(); // stale bytes: refuse the read
            fWaitFailedSincePurge = true; // the next purge looks at the socket
        } else {
            // straight into the caller's buffer, never more than it asks for
            while (count < buffLength && fTCPIP_Client->waitForReadyRead(readTimeoutMs)) {
                const qint64 n = fTCPIP_Client->read(reinterpret_cast<char*>(buffer) + count, buffLength - count);
                if (n < 0)
                    break;
                count += uint32_t(n);
            }
            if (fSniffer.Active())
                fSniffer.addWholePacketBytes(fromDevice, buffer, count);
        }
        if (count == buffLength) {
            setCode(0);
        } else {
            fWaitFailedSincePurge = true;
            logError(lastMessage());
        }
        return count;
    });
}

uint32_t TTCPIPConnector::writeBuffer(const uint8_t* buffer, uint32_t buffLength)
{
    return guarded(
        rc::IOError, uint32_t(0), uint32_t(0),
        [&] {
            const qint64 n = fTCPIP_Client->write(reinterpret_cast<const char*>(buffer), buffLength);
            while (fTCPIP_Client->bytesToWrite() > 0 && fTCPIP_Client->waitForBytesWritten(readTimeoutMs * 3)) { }
            if (n != qint64(buffLength) || fTCPIP_Client->bytesToWrite() > 0) {
                logError(lastMessage());
                return uint32_t(0);
            }
            if (fSniffer.Active())
                fSniffer.addWholePacketBytes(toDevice, buffer, buffLength);
            setCode(0);
            return buffLength;
        },
        "TTCPIPConnector.writeBuffer: not connected");
}
