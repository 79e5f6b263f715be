// The wire protocol side of the core: building a request, reading one answer
// byte by byte from the active link, and the device code page.
#include "core/TFiscalDevice.h"

#include "core/links/TConnector.h"
#include "core/model/TDeviceDependent.h"
#include "support/ResultCodes.h"
#include "support/TFDMisc.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// With exitByTime off a byte read still ends after this long.
constexpr qint64 unboundedReadLimitMs = 30000;
// A failed link read that came back sooner than this is followed by a short sleep,
// so a link that fails at once (closed socket) is not polled in a busy loop.
constexpr qint64 quickFailureMs = 5;
constexpr unsigned long retryPauseMs = 10;

} // namespace

// Hands the answer reader the bytes of the active link, feeding the traffic monitor.
class TFiscalDevice::ByteSource final : public TAnswerByteSource {
public:
    explicit ByteSource(TFiscalDevice& core) : core_(core), sniffer_(core.activeSniffer()) { }

    bool readAnswerByte(uint8_t& b) override
    {
        if (!core_.read_AnswerByte(b))
            return false;
        if (sniffer_ && sniffer_->Active() &&
            !(sniffer_->byteCursor == sbcHeader && (b == wire::SYN || b == wire::NAK)))
            sniffer_->addPacketByte(fromDevice, b);
        return true;
    }
    void markPart(TSnifferByteCursor part) override
    {
        if (sniffer_)
            sniffer_->byteCursor = part;
    }
    void waitByte(uint8_t b) override
    {
        if (core_.OnWait)
            core_.OnWait(&core_, b);
    }

private:
    TFiscalDevice& core_;
    TSniffer* sniffer_;
};

uint8_t TFiscalDevice::get_NextSeqNumber()
{
    return wire::nextSeq(fSeqNumber, packetFormat());
}

void TFiscalDevice::build_Packet(TPacketFormat format, uint16_t command, const uint8_t* data, int length)
{
    if (!fErrContainer || !fMisc)
        return;
    fRequestSeq = get_NextSeqNumber();
    TSniffer* sniffer = activeSniffer();
    fMessage.build(format, command, fRequestSeq, data, length, sniffer ? *sniffer : fNoSniffer, fAnsiTextInput);
}

void TFiscalDevice::build_Packet_Type1(uint8_t command, const uint8_t* data, int length)
{
    build_Packet(protocol_Type1, command, data, length);
}

void TFiscalDevice::build_Packet_Type2(uint16_t command, const uint8_t* data, int length)
{
    build_Packet(protocol_Type2, command, data, length);
}

bool TFiscalDevice::read_Answer_Type1(uint8_t command)
{
    return read_Answer(protocol_Type1, command);
}
bool TFiscalDevice::read_Answer_Type2(uint16_t command)
{
    return read_Answer(protocol_Type2, command);
}

void TFiscalDevice::clear_AnswerMirrors()
{
    TStatusBytes& mirrors = fDD->LowLevel().statusBytes();
    for (int i = 0; i < 8; ++i)
        mirrors.Byte(i).set_Value(0);
}

bool TFiscalDevice::read_Answer(TPacketFormat format, uint16_t command)
{
    fAnswer.clear();
    clear_AnswerMirrors();
    if (!fErrContainer || !fMisc)
        return false;
    setCode(0);
    fAnsiTextOutput.clear();
    ByteSource source(*this);
    TAnswerFault fault = TAnswerFault::none;
    try {
        fault = fAnswer.read(format, command, fRequestSeq, source);
    } catch (const std::exception&) {
        return false;
    }
    if (fault == TAnswerFault::noByte) {
        handle_TimeOut();
        return false;
    }
    if (fault != TAnswerFault::none) {
        if (const int code = TAnswerReader::faultCode(fault); code != 0)
            setCode(code);
        return false;
    }
    if (fAnswer.dataLength() != 0)
        fAnsiTextOutput = QByteArray(reinterpret_cast<const char*>(fAnswer.data()), fAnswer.dataLength());
    return true;
}

bool TFiscalDevice::read_AnswerByte(uint8_t& b)
{
    fHardExitByTime = false;
    if (!fErrContainer || !fMisc)
        return false;
    TConnector* link = activeLink();
    if (!link) {
        setCode(rc::ConnectorNotAssigned);
        return false;
    }
    const qint64 limit = link->exitByTime() ? qint64(link->exitByTimeValue()) : unboundedReadLimitMs;
    QElapsedTimer timer;
    timer.start();
    qint64 lastFailure = 0;
    for (;;) {
        uint32_t count = 0;
        bool ok = false;
        try {
            ok = link->readByte(b, count) && count == 1;
        } catch (const std::exception&) {
            ok = false; // the link raised for a read without a byte
        }
        if (ok)
            return true;
        b = 0;
        const qint64 now = timer.elapsed();
        if (now >= limit) {
            fHardExitByTime = true;
            return false;
        }
        if (now - lastFailure < quickFailureMs)
            QThread::msleep(retryPauseMs);
        lastFailure = timer.elapsed();
    }
}

int TFiscalDevice::handle_TimeOut()
{
    if (!fErrContainer || !fMisc || !fHardExitByTime)
        return rc::GeneralError;
    if (TConnector* link = activeLink()) {
        try {
            link->clearIOBuffers();
        } catch (const std::exception&) {
        }
    }
    setCode(rc::Timeout);
    return rc::GeneralError;
}

QString TFiscalDevice::text_Output() const
{
    if (!fErrContainer || !fMisc)
        return {};
    return fromCodePage(fAnsiTextOutput);
}

QByteArray TFiscalDevice::toCodePage(const QString& text) const
{
    return TFDMisc::convert_WideString_ToAnsiString(text, fDD->CodePage());
}

QString TFiscalDevice::fromCodePage(const QByteArray& bytes) const
{
    return TFDMisc::convert_PByteArray_ToString(bytes, int(bytes.size()), quint16(fDD->CodePage()));
}
