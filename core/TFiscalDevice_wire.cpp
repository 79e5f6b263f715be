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

void TFiscalDevice::build_Packet(TExchange& exchange, const QByteArray& bytes)
{
    if (!fErrContainer || !fMisc)
        return;
    exchange.seq = get_NextSeqNumber();
    exchange.frame.build(exchange.format, exchange.command, exchange.seq,
                         reinterpret_cast<const uint8_t*>(bytes.constData()), int(bytes.size()));
    if (const TSniffer* sniffer = activeSniffer(); sniffer && sniffer->Active())
        exchange.requestText = bytes;
}

void TFiscalDevice::clear_AnswerMirrors()
{
    TStatusBytes& mirrors = fDD->LowLevel().statusBytes();
    for (int i = 0; i < 8; ++i)
        mirrors.Byte(i).set_Value(0);
}

TAnswerFault TFiscalDevice::read_Answer(const TExchange& exchange)
{
    fAnswer.clear();
    clear_AnswerMirrors();
    if (!fErrContainer || !fMisc)
        return TAnswerFault::noByte;
    setCode(0);
    fAnsiTextOutput.clear();
    ByteSource source(*this);
    TAnswerFault fault = TAnswerFault::interrupted;
    try {
        fault = fAnswer.read(exchange.format, exchange.command, exchange.seq, source);
    } catch (const std::exception&) {
        // An OnWait handler raised: this read fails, the exchange goes on.
    }
    if (fault == TAnswerFault::noByte) {
        handle_TimeOut();
        return fault;
    }
    if (fault != TAnswerFault::none) {
        if (const int code = TAnswerReader::faultCode(fault); code != 0)
            setCode(code);
        return fault;
    }
    if (fAnswer.dataLength() != 0)
        fAnsiTextOutput = QByteArray(reinterpret_cast<const char*>(fAnswer.data()), fAnswer.dataLength());
    return fault;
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
    // The link's reads end by their result here (the exchange keeps them quiet).
    const qint64 limit = link->exitByTime() ? qint64(link->exitByTimeValue()) : unboundedReadLimitMs;
    QElapsedTimer timer;
    // A byte the link holds already needs no clock: the read takes it at once.
    if (!link->byteWaiting())
        timer.start();
    qint64 lastFailure = 0;
    for (;;) {
        uint32_t count = 0;
        if (link->readByte(b, count) && count == 1)
            return true;
        b = 0;
        if (fWaitAbandoned) {
            setCode(rc::CanceledByUser);
            return false;
        }
        if (!timer.isValid())
            timer.start();
        // A connection that the peer closed brings no byte however long one waits:
        // the wait ends at once, with the code of a connection closed by the peer
        // (the link leaves another when it noticed the close before this read).
        if (!link->Active()) {
            setCode(rc::IOError);
            return false;
        }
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
    if (TConnector* link = activeLink())
        link->clearIOBuffers();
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
