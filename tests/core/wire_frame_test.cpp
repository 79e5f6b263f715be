#include "core/links/TSniffer.h"
#include "core/wire/TAnswerReader.h"
#include "core/wire/TRequestFrame.h"

#include <gtest/gtest.h>

namespace {

QByteArray frameOf(TPacketFormat format, uint16_t command, uint8_t seq, const QByteArray& data)
{
    TRequestFrame frame;
    TSniffer sniffer;
    QByteArray text;
    frame.build(format, command, seq, reinterpret_cast<const uint8_t*>(data.constData()), int(data.size()), sniffer,
                text);
    return QByteArray(reinterpret_cast<const char*>(frame.data()), frame.size());
}

} // namespace

TEST(WireFrame, RequestFramesOfBothFormatsAreByteExact)
{
    struct Case {
        TPacketFormat format;
        uint16_t command;
        uint8_t seq;
        QByteArray data;
        QByteArray hex;
    };
    const Case cases[] = {
        {protocol_Type1, 74, 0x20, "", "0124204a053030393303"},
        {protocol_Type1, 90, 0x21, "1", "0125215a310530303d3603"},
        {protocol_Type2, 74, 0x20, "", "013030323a203030343a0530313b3f03"},
        {protocol_Type2, 90, 0x21, "1", "013030323b213030353a310530313f3303"},
        // A Type1 command above 255 travels as its low byte.
        {protocol_Type1, 0x14A, 0x20, "", "0124204a053030393303"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex.toStdString());
        EXPECT_EQ(frameOf(c.format, c.command, c.seq, c.data).toHex(), c.hex);
    }
}

TEST(WireFrame, RequestPartsGoToTheMonitorAsHex)
{
    TRequestFrame frame;
    TSniffer sniffer;
    sniffer.set_Active(true);
    QByteArray text;
    const QByteArray data("1");
    frame.build(protocol_Type1, 90, 0x21, reinterpret_cast<const uint8_t*>(data.constData()), 1, sniffer, text);
    EXPECT_EQ(sniffer.hexPacket.header.toDeviceValue, QStringLiteral("01 25 21 5A "));
    EXPECT_EQ(sniffer.hexPacket.data.toDeviceValue, QStringLiteral("31 "));
    EXPECT_EQ(sniffer.hexPacket.footer.toDeviceValue, QStringLiteral("05 30 30 3D 36 03 "));
    EXPECT_EQ(text, data);
}

TEST(WireFrame, NibbleWordsUseColonToQuestionMarkForTenToFifteen)
{
    uint8_t out[4];
    wire::putNibbleWord(out, 0xABCF);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(out), 4), QByteArray(":;<?"));
    EXPECT_EQ(wire::nibbleWordValue(out), 0xABCF);
}

TEST(WireFrame, SequenceBytesCycleInTheirFormatsRange)
{
    struct Case {
        TPacketFormat format;
        uint8_t counter;
        uint8_t sent;
        uint8_t next;
    };
    const Case cases[] = {
        {protocol_Type1, 0x20, 0x20, 0x21},
        {protocol_Type1, 0x7F, 0x7F, 0x20},
        {protocol_Type2, 0x7F, 0x7F, 0x80},
        {protocol_Type2, 0xFF, 0xFF, 0x20},
        // A counter left above 0x7F by a Type2 description restarts in range.
        {protocol_Type1, 0x90, 0x20, 0x21},
    };
    for (const Case& c : cases) {
        uint8_t counter = c.counter;
        EXPECT_EQ(wire::nextSeq(counter, c.format), c.sent);
        EXPECT_EQ(counter, c.next);
        EXPECT_EQ(wire::expectedSeq(counter, c.format), c.sent);
    }
}

TEST(WireFrame, LimitsOfTheLengthField)
{
    EXPECT_EQ(wire::maxRequestData(protocol_Type1), 219);
    EXPECT_EQ(wire::maxRequestData(protocol_Type2), 65493);
    // The longest Type1 request still carries a LEN of 0xFF.
    const QByteArray frame = frameOf(protocol_Type1, 48, 0x20, QByteArray(219, 'A'));
    EXPECT_EQ(uint8_t(frame[1]), 0xFF);
}
