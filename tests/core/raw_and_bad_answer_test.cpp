#include "tests/core/CoreRig.h"
#include "tests/core/MemoryLink.h"

#include "core/links/TConnector.h"
#include "core/model/TI90.h"

#include <random>

using sim::FiscalSimulator;
using sim::SimFaults;

namespace {

struct Connected {
    FiscalSimulator device;
    CoreRig rig;
    Connected()
    {
        EXPECT_TRUE(device.startTcp());
        EXPECT_TRUE(rig.connect(device, Link::tcp));
        rig.core.set_firstCommand(false);
    }
};

} // namespace

TEST(RawPassThrough, SumUpTextFrameCarriesItsTextAfterTheHeader)
{
    CoreRig rig;
    MemoryLink link(rig.core);
    link.set_exitByTimeValue(50);
    rig.core.set_LinkOverride(&link);
    struct Case {
        const char* input;
        QByteArray sent;
    };
    const Case cases[] = {
        // The length counts the text and the line feed; what follows the header is not hex.
        {"29 00 00 00 Hello", QByteArray::fromHex("29000006") + "Hello\n"},
        {"29 FF FF FF ", QByteArray::fromHex("29000001") + "\n"},
        {"24 00 00 00", QByteArray::fromHex("24000000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        link.written.clear();
        link.answer = QByteArray::fromHex("2400000000");
        QString output;
        EXPECT_TRUE(rig.core.ba_SumUp3G(QString::fromLatin1(c.input), output));
        EXPECT_EQ(link.written, c.sent);
    }
    link.written.clear();
    QString output;
    EXPECT_FALSE(rig.core.ba_SumUp3G(QStringLiteral("29 00 Hello"), output)); // header too short
    EXPECT_EQ(rig.code(), -9);
    EXPECT_TRUE(link.written.isEmpty());
}

TEST(RawPassThrough, IdentificationWhileOpeningDoesNotReplaceTheRawBytes)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startPty());
    CoreRig rig;
    ASSERT_TRUE(rig.connect(device, Link::pty));
    rig.core.set_firstCommand(false);
    rig.core.activeLink()->closeConnection();
    rig.core.set_ocoecModeOn(true);
    rig.core.dd().i90().set_getAfterConnect(true);
    const QByteArray frame74 = QByteArray::fromHex("0124204a053030393303");
    EXPECT_TRUE(rig.core.ba_KG95_JPN_04(QStringLiteral("01 24 20 4A 05 30 30 39 33 03")));
    ASSERT_TRUE(device.waitForRequests(3, std::chrono::seconds(5))); // 90 "#", 90, the raw bytes
    const auto sent = device.requests();
    EXPECT_EQ(sent.front().cmd, 90);
    EXPECT_EQ(sent.back().raw, frame74);
}

TEST(RawPassThrough, SendsHexPairsAndReadsAnUnframedAnswer)
{
    Connected c;
    SimFaults raw;
    raw.rawAnswer = QByteArray::fromHex("000100024100");
    c.device.setFaults(raw, 1);
    QString output;
    // The bytes are a command-74 frame, so the simulator takes them as a request.
    EXPECT_TRUE(c.rig.core.ba_KG95_JPN_01(QStringLiteral("01 24 20 4A 05 30 30 39 33 03"), output));
    EXPECT_EQ(output, QStringLiteral("000100024100"));
    ASSERT_EQ(c.device.requestCount(), 1u);
    EXPECT_EQ(c.device.requests()[0].raw, QByteArray::fromHex("0124204a053030393303"));
}

TEST(RawPassThrough, RefusesTextThatIsNotHexPairs)
{
    Connected c;
    QString output;
    for (const char* input : {"", "0", "0G", "01 2"}) {
        SCOPED_TRACE(input);
        EXPECT_FALSE(c.rig.core.ba_KG95_JPN_01(QString::fromLatin1(input), output));
    }
    EXPECT_EQ(c.rig.code(), -9);
    EXPECT_EQ(c.device.requestCount(), 0u);
}

// Random bytes, cut frames, huge lengths and dropped connections in place of the
// answer: every exchange ends (by the time-outs at worst) and reports failure or
// a well-formed answer; the core keeps working afterwards.
TEST(BadAnswers, RandomReplaysNeverBreakTheCore)
{
    Connected c;
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        SimFaults f;
        QByteArray junk;
        for (int i = byte(random); i > 0; --i)
            junk.append(char(byte(random)));
        switch (round % 4) {
        case 0:
            f.rawAnswer = junk;
            break;
        case 1:
            f.rawAnswer = QByteArray("\x01\x2A", 2) + junk;
            break; // LEN announcing 255 data bytes
        case 2:
            f.cutAfter = byte(random) % 18;
            break;
        default:
            f.closeAfter = byte(random) % 18;
            break;
        }
        c.device.setFaults(f, 1);
        // The bad answer gets one short attempt; the next command runs with the
        // usual per-byte time and retry, as after any broken answer on a busy machine.
        c.rig.core.TCPIP().set_exitByTimeValue(150);
        c.rig.core.set_repeatCount(1);
        QString output;
        if (!c.rig.core.customCommand(74, QString(), output)) {
            EXPECT_NE(c.rig.code(), 0);
            EXPECT_TRUE(output.isEmpty());
        }
        c.rig.core.TCPIP().set_exitByTimeValue(3000);
        c.rig.core.set_repeatCount(2);
        // The simulator hung up in the close rounds; the socket may not know it yet.
        if (round % 4 == 3 && c.rig.core.TCPIP().Active())
            c.rig.core.TCPIP().closeConnection();
        if (!c.rig.core.TCPIP().Active()) {
            ASSERT_EQ(c.rig.core.TCPIP().openConnection(), 0);
        }
        EXPECT_TRUE(c.rig.core.customCommand(74, QString(), output)) << c.rig.code();
    }
}
