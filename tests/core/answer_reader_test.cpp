/*
 * Feeds TAnswerReader from memory with frames made by the simulator's builder, and checks the
 * fault, the data, the status bytes and the parts it reports. MemorySource takes the place of the
 * line: it hands out the bytes, counts the reads and records the reader's marks and waits. The
 * tests go from whole answers through single damaged bytes and cuts to random input, with a new
 * source and reader for each frame read.
 */
#include "core/wire/TAnswerReader.h"
#include "tests/sim/SimFrame.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Bytes from memory; running out stands for a byte that never came.
class MemorySource final : public TAnswerByteSource {
public:
    explicit MemorySource(QByteArray bytes) : bytes_(std::move(bytes)) { }
    bool readAnswerByte(uint8_t& b) override
    {
        // Counted before the end is checked, so a failed read counts too; the random test's limit
        // of size + 1 relies on it.
        ++reads;
        if (pos_ >= bytes_.size())
            return false;
        b = uint8_t(bytes_[pos_++]);
        return true;
    }
    void markPart(TSnifferByteCursor part) override { parts.push_back(part); }
    void waitByte(uint8_t b) override { waits.push_back(b); }

    long reads = 0;
    std::vector<TSnifferByteCursor> parts;
    std::vector<uint8_t> waits;

private:
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

sim::PacketFormat simOf(TPacketFormat f)
{
    return f == protocol_Type2 ? sim::PacketFormat::Type2 : sim::PacketFormat::Type1;
}

QByteArray answer(TPacketFormat f, uint16_t cmd, uint8_t seq, const QByteArray& data, const QByteArray& status = {})
{
    return sim::frame::buildAnswer({simOf(f), seq, cmd, data, status, 0});
}

} // namespace

TEST(AnswerReader, AcceptsWellFormedAnswersOfBothFormats)
{
    struct Case {
        TPacketFormat format;
        QByteArray data;
    };
    // For Type1, 212 bytes is the longest data: an empty answer has LEN 0x2B = 43, and 43 + 212 =
    // 255 fills the byte. Data made of 0x01 or SYN bytes shows that control values inside the data
    // are kept as data.
    const Case cases[] = {
        {protocol_Type1, ""}, {protocol_Type1, "KC-49,1.00"}, {protocol_Type1, QByteArray(212, '\x01')},
        {protocol_Type2, ""}, {protocol_Type2, "0\t"},        {protocol_Type2, QByteArray(3000, '\x16')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.format) << " " << c.data.size());
        const QByteArray status = QByteArray::fromHex("8081828384858687");
        MemorySource source(answer(c.format, 90, 0x42, c.data, status));
        TAnswerReader reader;
        ASSERT_EQ(reader.read(c.format, 90, 0x42, source), TAnswerFault::none);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(reader.data()), reader.dataLength()), c.data);
        for (int i = 0; i < wire::statusCount(c.format); ++i)
            EXPECT_EQ(reader.statusByte(i), uint8_t(status[i]));
        EXPECT_EQ(source.parts, (std::vector<TSnifferByteCursor>{sbcHeader, sbcData, sbcFooter}));
    }
}

TEST(AnswerReader, EmptyAnswerHasTheBaseLength)
{
    // LEN, SEQ, CMD, EOT, six status bytes and ENQ make 11; with 0x20 added that is 0x2B.
    EXPECT_EQ(uint8_t(answer(protocol_Type1, 74, 0x20, "")[1]), 0x2B);
    EXPECT_EQ(answer(protocol_Type2, 74, 0x20, "").mid(1, 4), QByteArray("0033"));
}

TEST(AnswerReader, EachFaultIsNamedWithItsCode)
{
    const QByteArray good = answer(protocol_Type1, 74, 0x20, "AB"); // SOH LEN SEQ CMD A B EOT S0..S5 ENQ BCC4 ETX
    // Changes one byte of a copy and leaves the checksum as it was, so the wrong SEQ, CMD, EOT and
    // ENQ rows also show that a field's own fault is named ahead of a checksum fault.
    const auto with = [&good](int index, char value) {
        QByteArray bytes = good;
        bytes[index] = value;
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        TAnswerFault fault;
        int code;
    };
    // The frame has 19 bytes, indices 0 to 18. left(n) keeps indices below n, so the byte at index
    // n is the first one missing: left(6) ends after B and lacks EOT, left(16) holds two of the
    // four BCC bytes.
    const Case cases[] = {
        {"silence", "", TAnswerFault::noByte, -6},
        {"nak", "\x15", TAnswerFault::nak, -20},
        {"wrong seq", with(2, 0x21), TAnswerFault::seqWrong, -33003},
        {"wrong cmd", with(3, 0x4B), TAnswerFault::cmdWrong, -33028},
        {"wrong eot", with(6, 0x05), TAnswerFault::eotWrong, -33004},
        {"wrong enq", with(13, 0x04), TAnswerFault::enqWrong, -33005},
        {"wrong bcc", with(17, char(good[17] + 1)), TAnswerFault::bccWrong, -11},
        {"wrong etx", with(18, 0x05), TAnswerFault::etxWrong, -33007},
        {"cut in len", good.left(1), TAnswerFault::lenMissing, 0},
        {"cut at seq", good.left(2), TAnswerFault::seqMissing, -33003},
        {"cut in data", good.left(5), TAnswerFault::dataMissing, 0},
        {"cut at eot", good.left(6), TAnswerFault::eotMissing, -33004},
        {"cut in status", good.left(9), TAnswerFault::statusMissing, 0},
        {"cut in bcc", good.left(16), TAnswerFault::bccMissing, -33006},
        {"cut at etx", good.left(18), TAnswerFault::etxMissing, -33007},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySource source(c.bytes);
        TAnswerReader reader;
        const TAnswerFault fault = reader.read(protocol_Type1, 74, 0x20, source);
        EXPECT_EQ(fault, c.fault);
        // Cuts in LEN, the data and the status share code 0, so the code alone cannot tell them
        // apart; the fault is compared as well.
        EXPECT_EQ(TAnswerReader::faultCode(fault), c.code);
    }
}

TEST(AnswerReader, StrayBytesAreSkippedUpToTheLimit)
{
    const QByteArray frame = answer(protocol_Type1, 74, 0x20, "");
    struct Case {
        int stray;
        TAnswerFault fault;
    };
    // The two sides of the limit: 27999 strays are still skipped, 28000 end the search though a
    // good frame follows.
    const Case cases[] = {{27999, TAnswerFault::none}, {28000, TAnswerFault::noPreamble}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stray);
        // SYN bytes in between keep the wait alive and are not counted.
        MemorySource source(QByteArray(c.stray, 'U') + QByteArray(50, '\x16') + frame);
        TAnswerReader reader;
        EXPECT_EQ(reader.read(protocol_Type1, 74, 0x20, source), c.fault);
        // At the limit the reader gives up before it reaches the first SYN, so no wait is
        // reported; below it each of the 50 is.
        EXPECT_EQ(source.waits.size(), c.fault == TAnswerFault::none ? 50u : 0u);
    }
}

TEST(AnswerReader, LengthBelowTheBaseWrapsAndFailsLater)
{
    QByteArray bytes = answer(protocol_Type1, 74, 0x20, "");
    // One less than the empty answer's 0x2B, so the subtraction wraps to 255. The frame has only
    // 13 bytes left after CMD, and the reader runs out inside the data.
    bytes[1] = 0x2A; // a data length of 255
    MemorySource source(bytes);
    TAnswerReader reader;
    EXPECT_EQ(reader.read(protocol_Type1, 74, 0x20, source), TAnswerFault::dataMissing);
}

// Random bytes, cut frames and huge lengths: the reader ends every time, reads no
// more than it was given (plus the one failed read) and stays inside its buffer.
TEST(AnswerReader, RandomInputNeverCrashesOrOverreads)
{
    // The fixed seed repeats the same rounds on every run, so a failing one can be run again.
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 3000; ++round) {
        const TPacketFormat format = round % 2 ? protocol_Type2 : protocol_Type1;
        QByteArray bytes;
        switch (round % 4) {
        case 0: // noise
            for (int i = byte(random) * 4; i > 0; --i)
                bytes.append(char(byte(random)));
            break;
        case 1: // a good frame cut short
            bytes = answer(format, 90, 0x30, QByteArray(byte(random), 'x'));
            // The modulus is size + 1, so a cut may leave nothing or, in shorter frames,
            // everything.
            bytes.truncate(byte(random) % (bytes.size() + 1));
            break;
        case 2: // a frame with one byte changed
            bytes = answer(format, 90, 0x30, "data");
            // The new value may equal the old one and leave the frame good, so the checks below
            // expect no particular fault.
            bytes[byte(random) % bytes.size()] = char(byte(random));
            break;
        default: // a huge length announced
            bytes = answer(format, 90, 0x30, "");
            if (format == protocol_Type2)
                bytes.replace(1, 4, "????");
            else
                bytes[1] = char(0x2A);
            // Up to 255 * 300 = 76500 bytes follow, more than a 16-bit length can announce, so
            // some rounds can fill even a huge length.
            bytes += QByteArray(byte(random) * 300, '\x20');
            break;
        }
        MemorySource source(bytes);
        TAnswerReader reader;
        const TAnswerFault fault = reader.read(format, 90, 0x30, source);
        // After a read fails the reader must not ask again, whatever length was announced.
        ASSERT_LE(source.reads, bytes.size() + 1);
        ASSERT_LE(reader.dataLength(), uint32_t(bytes.size()));
        if (fault == TAnswerFault::none) {
            ASSERT_LE(reader.dataLength(), 65535u);
        }
    }
}
