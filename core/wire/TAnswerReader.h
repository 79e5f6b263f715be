#pragma once
// Reads one answer frame byte by byte and checks it against the request just sent:
// SOH LEN SEQ CMD DATA EOT STATUS ENQ BCC ETX. It knows nothing of links; bytes come
// from a TAnswerByteSource, which also times the reads.
#include "core/links/SnifferTypes.h"
#include "core/wire/WireProtocol.h"

#include <array>
#include <cstdint>

class TAnswerByteSource {
public:
    // One byte within the per-byte time; false when none came (or the link failed).
    virtual bool readAnswerByte(uint8_t& b) = 0;
    // The next bytes belong to this part of the packet.
    virtual void markPart(TSnifferByteCursor part) = 0;
    // A busy (0x16) or NAK (0x15) byte arrived before the preamble.
    virtual void waitByte(uint8_t b) = 0;

protected:
    ~TAnswerByteSource() = default;
};

// Why an answer was not accepted; each has its result code in the reader's table.
enum class TAnswerFault : uint8_t {
    none,
    noByte,
    nak,
    noPreamble,
    lenMissing,
    seqMissing,
    seqWrong,
    cmdMissing,
    cmdWrong,
    dataMissing,
    eotMissing,
    eotWrong,
    statusMissing,
    enqMissing,
    enqWrong,
    bccMissing,
    bccWrong,
    etxMissing,
    etxWrong,
    interrupted, // an event handler raised while the answer was being read
};

class TAnswerReader {
public:
    static constexpr int maxStrayBytes = 28000;

    TAnswerFault read(TPacketFormat format, uint16_t command, uint8_t expectedSeq, TAnswerByteSource& source);
    void clear();

    // The result code that names a fault; 0 leaves the code the link set.
    static int faultCode(TAnswerFault fault);
    // A byte came but was not the one the frame needs (or the read was interrupted):
    // the device did answer, and the status bytes read so far stand.
    static bool answeredWrongly(TAnswerFault fault);

    const uint8_t* data() const { return fAnswer.data(); }
    uint32_t dataLength() const { return fAnswer_Position; }
    uint8_t statusByte(int index) const { return index >= 0 && index < 8 ? fStatus[index] : 0; }

private:
    TAnswerFault wait_ForPreamble(TAnswerByteSource& source);
    bool readSummed(TAnswerByteSource& source, uint8_t& b);
    bool readWordSummed(TAnswerByteSource& source, uint16_t& value);
    TAnswerFault read_AnswerData(TAnswerByteSource& source, uint32_t length);
    TAnswerFault read_Trailer(TPacketFormat format, TAnswerByteSource& source);

    std::array<uint8_t, wire::bufferSize> fAnswer{};
    uint32_t fAnswer_Position = 0;
    uint16_t fCalculated_BCC = 0;
    std::array<uint8_t, 8> fStatus{};
};
