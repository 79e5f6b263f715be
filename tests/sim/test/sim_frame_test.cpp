#include "tests/sim/SimFrame.h"

#include "SimTestClient.h"

#include <gtest/gtest.h>

using namespace sim;

TEST(SimFrame, NibbleWordsUseColonToQuestionMark)
{
    EXPECT_EQ(frame::nibbleWord(0x01BF), QByteArray("01;?"));
    EXPECT_EQ(frame::nibbleWord(0xFFFF), QByteArray("????"));
    std::uint16_t v = 0;
    EXPECT_TRUE(frame::readNibbleWord("00=6", v));
    EXPECT_EQ(v, 0x00D6);
    EXPECT_FALSE(frame::readNibbleWord("00D6", v));
}

// Reference answers worked out by hand from the frame layout.
TEST(SimFrame, AnswersToCommand74)
{
    frame::AnswerFields f1;
    f1.format = PacketFormat::Type1;
    f1.seq = 0x20;
    f1.cmd = 74;
    EXPECT_EQ(frame::buildAnswer(f1),
              testBytes({0x01, 0x2B, 0x20, 0x4A, 0x04, 0, 0, 0, 0, 0, 0, 0x05, 0x30, 0x30, 0x39, 0x3E, 0x03}));

    frame::AnswerFields f2;
    f2.format = PacketFormat::Type2;
    f2.seq = 0x20;
    f2.cmd = 74;
    f2.data = "0\t";
    EXPECT_EQ(frame::buildAnswer(f2),
              testBytes({0x01, 0x30, 0x30, 0x33, 0x35, 0x20, 0x30, 0x30, 0x34, 0x3A, 0x30, 0x09, 0x04, 0,
                         0,    0,    0,    0,    0,    0,    0,    0x05, 0x30, 0x31, 0x3F, 0x38, 0x03}));
}

TEST(SimFrame, StatusBytesArePaddedOrCutAndDataBounded)
{
    frame::AnswerFields f;
    f.format = PacketFormat::Type1;
    f.status = QByteArray("\x80\x81\x82\x83\x84\x85\x86\x87", 8);
    f.data = QByteArray(300, 'a');
    const QByteArray a = frame::buildAnswer(f);
    EXPECT_EQ(static_cast<std::uint8_t>(a[1]), 0xFF); // 212 data bytes fill LEN
    EXPECT_EQ(a.mid(4 + 212 + 1, 6), QByteArray("\x80\x81\x82\x83\x84\x85"));

    f.format = PacketFormat::Type2;
    f.status = "\x01";
    f.data.clear();
    const QByteArray b = frame::buildAnswer(f);
    EXPECT_EQ(b.mid(11, 8), QByteArray("\x01\0\0\0\0\0\0\0", 8));
}
