#include "core/links/TRS232Connector.h"

#include "support/ComPorts.h"
#include "support/ResultCodes.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QThread>

#include <sys/ioctl.h>
#include <termios.h>

namespace {

QSerialPort::Parity parityOf(uint8_t parity)
{
    constexpr QSerialPort::Parity values[] = {QSerialPort::NoParity, QSerialPort::OddParity, QSerialPort::EvenParity,
                                              QSerialPort::MarkParity, QSerialPort::SpaceParity};
    return parity < 5 ? values[parity] : QSerialPort::NoParity;
}

QSerialPort::StopBits stopBitsOf(uint8_t stopBits)
{
    constexpr QSerialPort::StopBits values[] = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                                QSerialPort::TwoStop};
    return stopBits < 3 ? values[stopBits] : QSerialPort::OneStop;
}

} // namespace

TRS232Connector::TRS232Connector(TLinkHost& host) : TConnector(host)
{
    fExitByTimeValue = 1000;
    fExitByTimeIsOn = true;
}

TRS232Connector::~TRS232Connector()
{
    if (fHandle)
        fHandle->close();
}

void TRS232Connector::Assign(const TRS232Connector& source)
{
    fBaudRate = source.fBaudRate;
    fPort = source.fPort;
    fDevicePath = source.fDevicePath;
    fByteSize = source.fByteSize;
    fParity = source.fParity;
    fStopBits = source.fStopBits;
    fExitByTimeIsOn = source.fExitByTimeIsOn;
    fExitByTimeValue = source.fExitByTimeValue;
    fSniffer = source.fSniffer;
}

bool TRS232Connector::Active() const
{
    return fHandle && fHandle->isOpen();
}

bool TRS232Connector::byteWaiting() const
{
    return Active() && (!inputEmpty() || fHandle->bytesAvailable() > 0);
}

QString TRS232Connector::portPath() const
{
    return fDevicePath.isEmpty() ? ComPorts::devicePath(fPort) : fDevicePath;
}

int TRS232Connector::readWaitMs(uint32_t bytes) const
{
    // A one-byte read, too, waits the port's whole read time: the core checks its
    // per-byte time after the read returns, so a slow device gets this margin.
    const uint64_t wait =
        uint64_t(fCommTimeouts.ReadTotalTimeoutConstant) + uint64_t(fCommTimeouts.ReadTotalTimeoutMultiplier) * bytes;
    return int(qMin<uint64_t>(wait, INT32_MAX));
}

int TRS232Connector::writeWaitMs(uint32_t bytes) const
{
    const uint64_t wait =
        uint64_t(fCommTimeouts.WriteTotalTimeoutConstant) + uint64_t(fCommTimeouts.WriteTotalTimeoutMultiplier) * bytes;
    return int(qMin<uint64_t>(wait, INT32_MAX));
}

bool TRS232Connector::applyPortSettings()
{
    bool ok = fHandle->setBaudRate(fBaudRate);
    ok = fHandle->setDataBits(QSerialPort::DataBits(fByteSize)) && ok;
    ok = fHandle->setParity(parityOf(fParity)) && ok;
    ok = fHandle->setStopBits(stopBitsOf(fStopBits)) && ok;
    return fHandle->setFlowControl(QSerialPort::NoFlowControl) && ok;
}

void TRS232Connector::logPortSettings()
{
    if (!fSniffer.saveToFile_isOn())
        return;
    const QString lines[] = {
        QStringLiteral("SetCommState[GetLastError] = %1").arg(int(fHandle->error())),
        QStringLiteral("TBaseCommPort.Open : error setting DCB."),
        QStringLiteral("DCB.BaudRate = %1").arg(fBaudRate),
        QStringLiteral("DCB.ByteSize = %1").arg(fByteSize),
        QStringLiteral("DCB.Parity = %1").arg(fParity),
        QStringLiteral("DCB.StopBits = %1").arg(fStopBits),
        QStringLiteral("DCB.XonLim = 2048"),
        QStringLiteral("DCB.XoffLim = 2048"),
    };
    for (const QString& line : lines)
        fSniffer.logThis(line, true);
}

void TRS232Connector::openSteps(QString& systemText)
{
    setCode(rc::GeneralError);
    clearInput();
    fOutputSeenEmpty = false; // what the port still holds is not known
    fHandle = std::make_unique<QSerialPort>();
    fHandle->setPortName(portPath());
    QObject::connect(fHandle.get(), &QSerialPort::errorOccurred, fHandle.get(),
                     [this](QSerialPort::SerialPortError error) { portFailed(error); });
    if (!fHandle->open(QIODevice::ReadWrite)) {
        systemText = fHandle->errorString() + QStringLiteral(": ") + portPath();
        logError(systemText);
        fHandle.reset();
        // With RaiseMode on the opening ends as an open error; off, GeneralError
        // stays. Either way the other steps are skipped.
        if (raiseMode())
            setCode(rc::OpenError);
        return;
    }
    setCode(0);
    if (fSetDCBInOpenMethod) {
        setCode(rc::GeneralError);
        if (!applyPortSettings())
            logPortSettings(); // the port keeps working with the settings it had
        setCode(0);
    }
    const TCommTimeouts& t = fCommTimeouts;
    if (set_TimeoutValues(t.ReadIntervalTimeout, t.ReadTotalTimeoutMultiplier, t.ReadTotalTimeoutConstant,
                          t.WriteTotalTimeoutMultiplier, t.WriteTotalTimeoutConstant) != 0)
        return;
    // A port chosen by a number whose device has no modem lines (a pseudo-terminal)
    // skips them; a path set directly is opened as asked.
    const bool lines = !fDevicePath.isEmpty() || ComPorts::hasModemLines(fPort);
    if (lines && fSetDTRToFalseInOpenComPort && set_DTRState(false) != 0)
        return;
    if (lines && fSetRTSToFalseInOpenComPort && set_RTSState(false) != 0)
        return;
    setCode(identify_AfterOpening(0));
}

int TRS232Connector::openConnection()
{
    if (!ownerReady())
        return code();
    if (Active()) {
        setCode(0);
        return 0;
    }
    setCode(rc::OpenError);
    QString systemText;
    openingSteps([&] { openSteps(systemText); });
    if (code() != 0 && !systemText.isEmpty())
        setCode(code(), systemText);
    raiseOnFailure();
    return code();
}

int TRS232Connector::closeConnection()
{
    // Not guarded: a port is closed also when the owner has lost its components.
    if (!Active()) {
        setCode(0);
        return rc::GeneralError;
    }
    drainOutput();
    fHandle->close();
    fHandle.reset();
    clearInput();
    setCode(0);
    return 0;
}

// A port that fails to read or write, or whose device has gone (a USB adapter pulled
// out, the other end of a pseudo-terminal closed), is a lost link: it closes, as a
// TCP/IP connection does when its peer goes, so that every later call fails at once as
// on a closed link instead of failing anew on each exchange (and instead of the read
// notifier reporting the hang-up over and over while the window waits for events).
// What the port still held is lost with the device.
void TRS232Connector::portFailed(int error)
{
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError && error != QSerialPort::WriteError)
        return;
    if (!Active())
        return;
    logFailure(QStringLiteral("TRS232Connector: the link is lost: %1: %2").arg(fHandle->errorString(), portPath()));
    fHandle->close(); // not deleted: the port may be telling this from inside one of its calls
    clearInput();
}

// Bytes already written are the request: the purge lets the line carry them and
// discards only what came in. Discarding output as well would cut a frame that a
// purge (or a close) follows right after the write.
// Once the output was seen empty, nothing is left to wait for until the next write:
// the purges of back-to-back exchanges ask the system only after a request.
void TRS232Connector::drainOutput()
{
    if (fOutputSeenEmpty)
        return;
    const int fd = int(fHandle->handle());
    QDeadlineTimer deadline(1000);
    int pending = 0;
    while (fd >= 0 && ::ioctl(fd, TIOCOUTQ, &pending) == 0) {
        if (pending <= 0) {
            fOutputSeenEmpty = true;
            return;
        }
        if (deadline.hasExpired())
            return;
        QThread::msleep(1);
    }
}

int TRS232Connector::clearIOBuffers()
{
    if (!ownerReady())
        return code();
    return guarded(rc::OpenError, rc::OpenError, rc::OpenError, [this] {
        setCode(rc::IOError);
        drainOutput();
        // The purge's own result decides nothing (the exchange goes on), but a
        // failed one is written down: stale bytes may follow.
        clearInput();
        if (!fHandle->clear(QSerialPort::Input)) {
            if (!Active())
                return code(); // the port is gone: the exchange cannot go on
            logFailure(QStringLiteral("TRS232Connector.clearIOBuffers: ") + fHandle->errorString());
        }
        setCode(0);
        return code();
    });
}

// DTR and RTS alike: the state is kept only when the port took the new one.
int TRS232Connector::set_LineState(bool (QSerialPort::*setLine)(bool), bool& state, bool newStateValue)
{
    return guarded(rc::OpenError, rc::ConnectorNotAssigned, rc::OpenError, [&] {
        if (!(fHandle.get()->*setLine)(newStateValue))
            return code();
        state = newStateValue;
        setCode(0);
        return 0;
    });
}

int TRS232Connector::set_DTRState(bool newStateValue)
{
    return set_LineState(&QSerialPort::setDataTerminalReady, fDTRState, newStateValue);
}

int TRS232Connector::set_RTSState(bool newStateValue)
{
    return set_LineState(&QSerialPort::setRequestToSend, fRTSState, newStateValue);
}

void TRS232Connector::init_TimeoutValues(uint32_t readInterval, uint32_t readTotalMultiplier,
                                         uint32_t readTotalConstant, uint32_t writeTotalMultiplier,
                                         uint32_t writeTotalConstant)
{
    fCommTimeouts = {readInterval, readTotalMultiplier, readTotalConstant, writeTotalMultiplier, writeTotalConstant};
}

int TRS232Connector::set_TimeoutValues(uint32_t readInterval, uint32_t readTotalMultiplier, uint32_t readTotalConstant,
                                       uint32_t writeTotalMultiplier, uint32_t writeTotalConstant)
{
    // The blocking reads and writes take their waits from these values.
    return guarded(rc::OpenError, rc::ConnectorNotAssigned, rc::OpenError, [&] {
        init_TimeoutValues(readInterval, readTotalMultiplier, readTotalConstant, writeTotalMultiplier,
                           writeTotalConstant);
        setCode(0);
        return 0;
    });
}

bool TRS232Connector::readByte(uint8_t& b, uint32_t& bytesCount)
{
    return readOneByte(rc::IOError, b, bytesCount, [this](char& c) {
        if (inputEmpty()) {
            waitForInput(QDeadlineTimer(readWaitMs(1)), [this](int ms) {
                // What the port holds first: the window's turn between two slices may have
                // moved the bytes that came into the port's own buffer, and the port's wait
                // looks only for new ones.
                if (fHandle->bytesAvailable() > 0 || fHandle->waitForReadyRead(ms))
                    return TSliceWait::ready;
                return fHandle->error() == QSerialPort::TimeoutError ? TSliceWait::sliceOver : TSliceWait::failed;
            });
            if (!Active())
                return false; // closed while the window had its turn
            const qint64 n = fHandle->read(fInput, qint64(sizeof fInput));
            if (n <= 0)
                return false;
            fInputBegin = 0;
            fInputEnd = int(n);
        }
        c = fInput[fInputBegin++];
        return true;
    });
}

uint8_t TRS232Connector::readByte()
{
    setCode(rc::IOError);
    if (!Active())
        return 0;
    uint8_t b = 0;
    uint32_t count = 0;
    return readByte(b, count) ? b : 0;
}

uint32_t TRS232Connector::readBuffer(uint8_t* buffer, uint32_t buffLength)
{
    return guarded(rc::IOError, uint32_t(0), uint32_t(0), [&] {
        uint32_t count = 0;
        while (count < buffLength && !inputEmpty())
            buffer[count++] = uint8_t(fInput[fInputBegin++]);
        QDeadlineTimer deadline(readWaitMs(buffLength));
        while (count < buffLength) {
            if (fHandle->bytesAvailable() == 0 && !fHandle->waitForReadyRead(int(deadline.remainingTime())))
                break;
            const qint64 n = fHandle->read(reinterpret_cast<char*>(buffer) + count, buffLength - count);
            if (n <= 0)
                break;
            count += uint32_t(n);
        }
        if (fSniffer.Active())
            fSniffer.addWholePacketBytes(fromDevice, buffer, count);
        if (count == buffLength)
            setCode(0);
        else
            logError(lastMessage());
        return count;
    });
}

uint32_t TRS232Connector::writeBuffer(const uint8_t* buffer, uint32_t buffLength)
{
    return guarded(rc::IOError, uint32_t(0), uint32_t(0), [&] {
        const qint64 n = fHandle->write(reinterpret_cast<const char*>(buffer), buffLength);
        if (n > 0) {
            fOutputSeenEmpty = false;
            // Handed to the system at once; only what it did not take is waited for.
            fHandle->flush();
        }
        QDeadlineTimer deadline(writeWaitMs(buffLength));
        while (fHandle->bytesToWrite() > 0 && fHandle->waitForBytesWritten(int(deadline.remainingTime()))) { }
        // A port lost meanwhile has dropped what it held: nothing counts as written.
        const uint32_t written = n < 0 || !Active() ? 0 : uint32_t(n - fHandle->bytesToWrite());
        if (written == buffLength) {
            if (fSniffer.Active())
                fSniffer.addWholePacketBytes(toDevice, buffer, buffLength);
            setCode(0);
        } else {
            logError(lastMessage());
        }
        return written;
    });
}
