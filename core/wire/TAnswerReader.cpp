#include "core/wire/TAnswerReader.h"

#include "support/ResultCodes.h"

namespace {

struct FaultCodeRow {
    TAnswerFault fault;
    int code;
};

// A wrong byte gets the catalogue's code for it; a missing byte keeps the link's
// code (-10), except where the catalogue names the byte.
constexpr FaultCodeRow faultCodes[] = {
    {TAnswerFault::none, 0},
    {TAnswerFault::noByte, rc::Timeout},
    {TAnswerFault::nak, rc::CommandFailed},
    {TAnswerFault::noPreamble, rc::FrameSohMissing},
    {TAnswerFault::lenMissing, 0},
    {TAnswerFault::seqMissing, rc::FrameSeqMissing},
    {TAnswerFault::seqWrong, rc::FrameSeqMissing},
    {TAnswerFault::cmdMissing, 0},
    {TAnswerFault::cmdWrong, rc::AnswerNotByProtocol},
    {TAnswerFault::dataMissing, 0},
    {TAnswerFault::eotMissing, rc::FrameEotMissing},
    {TAnswerFault::eotWrong, rc::FrameEotMissing},
    {TAnswerFault::statusMissing, 0},
    {TAnswerFault::enqMissing, rc::FrameEnqMissing},
    {TAnswerFault::enqWrong, rc::FrameEnqMissing},
    {TAnswerFault::bccMissing, rc::FrameBccMissing},
    {TAnswerFault::bccWrong, rc::CrcError},
    {TAnswerFault::etxMissing, rc::FrameEtxMissing},
    {TAnswerFault::etxWrong, rc::FrameEtxMissing},
    {TAnswerFault::interrupted, 0},
};

} // namespace

int TAnswerReader::faultCode(TAnswerFault fault)
{
    for (const FaultCodeRow& row : faultCodes)
        if (row.fault == fault)
            return row.code;
    return rc::GeneralError;
}

bool TAnswerReader::answeredWrongly(TAnswerFault fault)
{
    switch (fault) {
    case TAnswerFault::nak:
    case TAnswerFault::seqWrong:
    case TAnswerFault::cmdWrong:
    case TAnswerFault::eotWrong:
    case TAnswerFault::enqWrong:
    case TAnswerFault::bccWrong:
    case TAnswerFault::etxWrong:
    case TAnswerFault::interrupted:
        return true;
    default:
        return false;
    }
}

void TAnswerReader::clear()
{
    fAnswer_Position = 0;
    fCalculated_BCC = 0;
    fStatus.fill(0);
}

bool TAnswerReader::readSummed(TAnswerByteSource& source, uint8_t& b)
{
    if (!source.readAnswerByte(b))
        return false;
    fCalculated_BCC = uint16_t(fCalculated_BCC + b);
    return true;
}

bool TAnswerReader::readWordSummed(TAnswerByteSource& source, uint16_t& value)
{
    uint8_t digits[4];
    for (uint8_t& d : digits)
        if (!readSummed(source, d))
            return false;
    value = wire::nibbleWordValue(digits);
    return true;
}

TAnswerFault TAnswerReader::wait_ForPreamble(TAnswerByteSource& source)
{
    int skipped = 0;
    for (;;) {
        uint8_t b = 0;
        if (!source.readAnswerByte(b))
            return TAnswerFault::noByte;
        if (b == wire::SOH)
            return TAnswerFault::none;
        if (b == wire::SYN) {
            source.waitByte(b); // busy: keep waiting, not counted
            continue;
        }
        if (b == wire::NAK) {
            source.waitByte(b);
            return TAnswerFault::nak;
        }
        if (++skipped >= maxStrayBytes)
            return TAnswerFault::noPreamble;
    }
}

TAnswerFault TAnswerReader::read_AnswerData(TAnswerByteSource& source, uint32_t length)
{
    // LEN is at most 16 bits and the buffer holds 64 KiB, so the data always fits.
    for (uint32_t i = 0; i < length; ++i) {
        uint8_t b = 0;
        if (!readSummed(source, b))
            return TAnswerFault::dataMissing;
        fAnswer[fAnswer_Position++] = b;
    }
    return TAnswerFault::none;
}

TAnswerFault TAnswerReader::read_Trailer(TPacketFormat format, TAnswerByteSource& source)
{
    source.markPart(sbcFooter);
    uint8_t b = 0;
    if (!readSummed(source, b))
        return TAnswerFault::eotMissing;
    if (b != wire::EOT)
        return TAnswerFault::eotWrong;
    for (int i = 0; i < wire::statusCount(format); ++i)
        if (!readSummed(source, fStatus[i]))
            return TAnswerFault::statusMissing;
    if (!readSummed(source, b))
        return TAnswerFault::enqMissing;
    if (b != wire::ENQ)
        return TAnswerFault::enqWrong;
    uint8_t digits[4];
    for (uint8_t& d : digits)
        if (!source.readAnswerByte(d))
            return TAnswerFault::bccMissing;
    if (wire::nibbleWordValue(digits) != fCalculated_BCC)
        return TAnswerFault::bccWrong;
    if (!source.readAnswerByte(b))
        return TAnswerFault::etxMissing;
    return b == wire::ETX ? TAnswerFault::none : TAnswerFault::etxWrong;
}

TAnswerFault TAnswerReader::read(TPacketFormat format, uint16_t command, uint8_t expectedSeq, TAnswerByteSource& source)
{
    clear();
    source.markPart(sbcHeader);
    if (const TAnswerFault fault = wait_ForPreamble(source); fault != TAnswerFault::none)
        return fault;
    uint32_t length = 0;
    uint8_t b = 0;
    if (format == protocol_Type2) {
        uint16_t len = 0;
        if (!readWordSummed(source, len))
            return TAnswerFault::lenMissing;
        length = uint16_t(len - wire::answerLenBase2);
    } else {
        if (!readSummed(source, b))
            return TAnswerFault::lenMissing;
        length = uint8_t(b - wire::answerLenBase1);
    }
    if (!readSummed(source, b))
        return TAnswerFault::seqMissing;
    if (b != expectedSeq)
        return TAnswerFault::seqWrong;
    if (format == protocol_Type2) {
        uint16_t cmd = 0;
        if (!readWordSummed(source, cmd))
            return TAnswerFault::cmdMissing;
        if (cmd != command)
            return TAnswerFault::cmdWrong;
    } else {
        if (!readSummed(source, b))
            return TAnswerFault::cmdMissing;
        if (b != uint8_t(command & 0xFF))
            return TAnswerFault::cmdWrong;
    }
    source.markPart(sbcData);
    if (const TAnswerFault fault = read_AnswerData(source, length); fault != TAnswerFault::none)
        return fault;
    return read_Trailer(format, source);
}
