#include "tests/sim/SimRequestReader.h"
#include "SimTestClient.h"

#include <gtest/gtest.h>

using namespace sim;

namespace {

std::vector<SimRequest> feedAll(SimRequestReader& reader, const QByteArray& input)
{
    std::vector<SimRequest> out;
    for (char c : input)
        for (auto r = reader.feed(static_cast<std::uint8_t>(c)); r; r = reader.takeFurther())
            out.push_back(*r);
    return out;
}

struct Vector {
    PacketFormat format;
    QByteArray frame;
    std::uint16_t cmd;
    std::uint8_t seq;
    QByteArray data;
};

} // namespace

TEST(SimRequestReader, DecodesTheFourReferenceRequests)
{
    const Vector vectors[] = {
        {PacketFormat::Type1, testBytes({0x01, 0x24, 0x20, 0x4A, 0x05, 0x30, 0x30, 0x39, 0x33, 0x03}), 74, 0x20, ""},
        {PacketFormat::Type1, testBytes({0x01, 0x25, 0x21, 0x5A, 0x31, 0x05, 0x30, 0x30, 0x3D, 0x36, 0x03}), 90, 0x21,
         "1"},
        {PacketFormat::Type2,
         testBytes({0x01, 0x30, 0x30, 0x32, 0x3A, 0x20, 0x30, 0x30, 0x34, 0x3A, 0x05, 0x30, 0x31, 0x3B, 0x3F, 0x03}),
         74, 0x20, ""},
        {PacketFormat::Type2,
         testBytes(
             {0x01, 0x30, 0x30, 0x32, 0x3B, 0x21, 0x30, 0x30, 0x35, 0x3A, 0x31, 0x05, 0x30, 0x31, 0x3F, 0x33, 0x03}),
         90, 0x21, "1"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.frame.toHex(' ').toStdString());
        SimRequestReader reader(v.format);
        const auto got = feedAll(reader, v.frame);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(got[0].accepted) << got[0].problem.toStdString();
        EXPECT_EQ(got[0].cmd, v.cmd);
        EXPECT_EQ(got[0].seq, v.seq);
        EXPECT_EQ(got[0].data, v.data);
        EXPECT_EQ(got[0].raw, v.frame);
        // The test client's builder produces the same bytes.
        EXPECT_EQ(testRequest(int(v.format), v.cmd, v.seq, v.data), v.frame);
    }
}

TEST(SimRequestReader, ControlBytesInsideDataTravelUnchanged)
{
    const QByteArray data = testBytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x15, 0x16, 0x09});
    for (int format : {1, 2}) {
        SimRequestReader reader{PacketFormat(format)};
        const auto got = feedAll(reader, testRequest(format, 49, 0x30, data));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_TRUE(got[0].accepted);
        EXPECT_EQ(got[0].data, data);
    }
}

TEST(SimRequestReader, RejectsDamagedFrames)
{
    const QByteArray good1 = testRequest(1, 74, 0x20, "");
    const QByteArray good2 = testRequest(2, 74, 0x20, "");
    struct Case {
        const char* name;
        PacketFormat format;
        QByteArray frame;
        const char* problem;
    };
    QByteArray badBcc = good1;
    badBcc[8] = char(badBcc[8] + 1);
    QByteArray noEtx = good1;
    noEtx[9] = 0x04;
    QByteArray noEnq = good1;
    noEnq[4] = 0x06;
    QByteArray badLenWord = good2;
    badLenWord[2] = 'A';
    const Case cases[] = {
        {"checksum", PacketFormat::Type1, badBcc, "wrong checksum"},
        {"ETX", PacketFormat::Type1, noEtx, "ETX missing"},
        {"ENQ", PacketFormat::Type1, noEnq, "ENQ missing after the data"},
        {"LEN below its own bytes", PacketFormat::Type1, testBytes({0x01, 0x23}),
         "LEN 0x23 below the frame's own bytes"},
        {"LEN not a nibble word", PacketFormat::Type2, badLenWord.left(5), "LEN is not a nibble word"},
        {"format 1 frame to a format 2 reader", PacketFormat::Type2, good1.left(5), "LEN is not a nibble word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimRequestReader reader(c.format);
        const auto got = feedAll(reader, c.frame);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_FALSE(got[0].accepted);
        EXPECT_EQ(got[0].problem.toStdString(), c.problem);
        EXPECT_FALSE(reader.inFrame());
    }
}

TEST(SimRequestReader, SkipsGarbageAndResynchronises)
{
    SimRequestReader reader(PacketFormat::Type1);
    QByteArray input(200000, 'x'); // far more than any frame: nothing may pile up
    input += testRequest(1, 74, 0x22, "");
    const auto got = feedAll(reader, input);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].accepted);
    EXPECT_EQ(reader.skippedBytes(), 200000u);
}

TEST(SimRequestReader, HalfFrameIsAbandonedAndTheNextFrameRead)
{
    SimRequestReader reader(PacketFormat::Type2);
    EXPECT_TRUE(feedAll(reader, testRequest(2, 90, 0x21, "1").left(7)).empty());
    EXPECT_TRUE(reader.inFrame());
    const auto dropped = reader.abandon();
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->problem.toStdString(), "incomplete frame");
    EXPECT_EQ(dropped->raw.size(), 7);
    const auto got = feedAll(reader, testRequest(2, 90, 0x22, "1"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].accepted);
}

TEST(SimRequestReader, LargestType2FrameIsRead)
{
    const QByteArray data(0xFFFF - 0x2A, 'd');
    SimRequestReader reader(PacketFormat::Type2);
    const auto got = feedAll(reader, testRequest(2, 0x1234, 0xFF, data));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].accepted);
    EXPECT_EQ(got[0].cmd, 0x1234);
    EXPECT_EQ(got[0].data.size(), data.size());
}

TEST(SimRequestReader, FormatChangeWaitsForTheNextFrame)
{
    SimRequestReader reader(PacketFormat::Type1);
    const QByteArray first = testRequest(1, 74, 0x20, "");
    auto got = feedAll(reader, first.left(3));
    reader.setFormat(PacketFormat::Type2);
    got = feedAll(reader, first.mid(3) + testRequest(2, 74, 0x21, ""));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].accepted);
    EXPECT_TRUE(got[1].accepted);
    EXPECT_EQ(got[1].seq, 0x21);
}

// A frame cut short and sent at once before a good one: the cut frame is
// rejected with its own bytes only, and the good one read whole, whether it
// lies inside the length the cut frame announced or runs past it.
TEST(SimRequestReader, CutFrameFollowedAtOnceByAGoodOneResynchronisesOnItsSoh)
{
    for (int format : {1, 2}) {
        const QByteArray cut = testRequest(format, 48, 0x20, QByteArray(40, 'c')).left(12);
        for (const QByteArray& goodData : {QByteArray("x"), QByteArray(120, 'g')}) {
            SCOPED_TRACE(testing::Message() << "format " << format << " good data " << goodData.size());
            const QByteArray good = testRequest(format, 74, 0x21, goodData);
            SimRequestReader reader{PacketFormat(format)};
            auto got = feedAll(reader, cut + good);
            if (reader.inFrame()) { // the cut frame waits for the length it announced, until the line stays quiet
                for (auto r = reader.abandon(); r; r = reader.takeFurther())
                    got.push_back(*r);
            }
            ASSERT_EQ(got.size(), 2u);
            EXPECT_FALSE(got[0].accepted);
            EXPECT_EQ(got[0].raw, cut);
            EXPECT_TRUE(got[1].accepted) << got[1].problem.toStdString();
            EXPECT_EQ(got[1].raw, good);
            EXPECT_EQ(got[1].seq, 0x21);
            EXPECT_FALSE(reader.inFrame());
        }
    }
}
