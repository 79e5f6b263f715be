#include "tests/sim/FiscalSimulator.h"
#include "SimTestClient.h"

#include <atomic>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace sim;
using namespace std::chrono_literals;

namespace {

class FiscalSimulatorTcp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(simulator.startTcp(QStringLiteral("127.0.0.1"), 0)) << simulator.errorString().toStdString();
        ASSERT_NE(simulator.port(), 0);
        ASSERT_TRUE(client.connectTcp(simulator.port()));
    }

    std::optional<SimTestClient::Answer> ask(int format, std::uint16_t cmd, const QByteArray& data,
                                             std::uint8_t seq = 0x20)
    {
        return client.exchange(format, testRequest(format, cmd, seq, data));
    }

    FiscalSimulator simulator;
    SimTestClient client;
};

struct DefaultCase {
    int format;
    std::uint16_t cmd;
    QByteArray request;
    QByteArray answer;
};

} // namespace

TEST_F(FiscalSimulatorTcp, DefaultAnswersInBothFormats)
{
    const DefaultCase cases[] = {
        {1, 74, "", ""},
        {1, 90, "", "KC-49,1.00 01Jan24 1200,ABCD,00000000,KL000001,50000001"},
        {1, 90, "#", "1,26,KC-49,01,263401,0100,0101,KL000001,01,0100"},
        {1, 33, "x", ""},
        {2, 74, "", "0\t"},
        {2, 90, "\t", "0\tKB-32X\t1.00\t01Jan24\t1200\tABCD\t00000000\tKL000001\t50000001\t"},
        {2, 90, "#\t", "0\t1\t26\tKB-32X\t01\t263401\t0100\t0101\tKL000001\t01\t0100\t"},
        {2, 0x1234, "x\t", "0\t"},
    };
    std::uint8_t seq = 0x20;
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " cmd " << c.cmd);
        simulator.setFormat(PacketFormat(c.format));
        const auto a = ask(c.format, c.cmd, c.request, ++seq);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->checksumOk);
        EXPECT_TRUE(a->before.isEmpty());
        EXPECT_EQ(a->seq, seq);
        EXPECT_EQ(a->cmd, c.cmd);
        EXPECT_EQ(a->data, c.answer);
        EXPECT_EQ(a->status, QByteArray(c.format == 1 ? 6 : 8, '\x80')); // bit 7 is always 1
    }
}

TEST_F(FiscalSimulatorTcp, StatusBytesCarryBit7UnlessGivenAsTheyStand)
{
    simulator.setStatusBytes(QByteArray::fromHex("002001"));
    auto a = ask(1, 74, "");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->status, QByteArray::fromHex("80a081808080"));
    simulator.setStatusBytes(QByteArray::fromHex("002001"), StatusBit7::AsGiven);
    a = ask(1, 74, "", 0x21);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->status, QByteArray::fromHex("002001000000"));
}

// A cut frame sent at once before a good one: when the cut frame's length ends
// inside the good one, it gets its NAK at once; when it reaches past, it is
// dropped once the line stays quiet. Either way the good one gets its answer.
TEST_F(FiscalSimulatorTcp, CutFrameSentAtOnceBeforeAGoodOneLeavesTheGoodOneItsAnswer)
{
    const struct {
        int cutData; // DATA length the cut frame announces
        bool nak;
    } cases[] = {{2, true}, {40, false}};
    std::uint8_t seq = 0x20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cutData);
        simulator.clearRequests();
        const QByteArray cut = testRequest(1, 48, ++seq, QByteArray(c.cutData, 'c')).left(6);
        ASSERT_TRUE(client.send(cut + testRequest(1, 90, ++seq, "")));
        auto a = client.readAnswer(1);
        ASSERT_TRUE(a);
        if (c.nak) {
            EXPECT_EQ(a->before, QByteArray(1, '\x15'));
            a = client.readAnswer(1);
            ASSERT_TRUE(a);
        }
        EXPECT_TRUE(a->before.isEmpty());
        EXPECT_EQ(a->seq, seq);
        EXPECT_EQ(a->cmd, 90);
        const auto log = simulator.requests();
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].raw, cut);
        EXPECT_FALSE(log[0].accepted);
        EXPECT_TRUE(log[1].accepted);
    }
}

TEST_F(FiscalSimulatorTcp, LogsTheReferenceRequestsByteForByte)
{
    const QByteArray frame1 = QByteArray::fromHex("0124204A0530303933 03");
    const QByteArray frame2 = QByteArray::fromHex("01303032 3B21 3030353A 3105 30313F33 03");
    ASSERT_TRUE(client.exchange(1, frame1));
    simulator.setFormat(PacketFormat::Type2);
    const auto a = client.exchange(2, frame2);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->data.left(9), QByteArray("0\tKB-32X\t"));

    const auto log = simulator.requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].raw, frame1);
    EXPECT_EQ(log[0].cmd, 74);
    EXPECT_EQ(log[1].raw, frame2);
    EXPECT_EQ(log[1].cmd, 90);
    EXPECT_EQ(log[1].seq, 0x21);
    EXPECT_EQ(log[1].data, QByteArray("1"));
}

TEST_F(FiscalSimulatorTcp, ConfiguredAnswersHandlerNameAndStatus)
{
    simulator.setDeviceName("KA-21X");
    simulator.setStatusBytes(QByteArray("\x80\x80\x88\x80\x86\x9A", 6));
    simulator.setAnswer(62, "P,12");
    simulator.setHandler([](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
        if (cmd == 100)
            return "echo:" + data;
        return std::nullopt;
    });

    auto a = ask(1, 90, "");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->data.startsWith("KA-21X,"));
    EXPECT_EQ(a->status, QByteArray("\x80\x80\x88\x80\x86\x9A", 6));
    a = ask(1, 62, "", 0x21);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->data, QByteArray("P,12"));
    a = ask(1, 100, "abc", 0x22);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->data, QByteArray("echo:abc"));

    simulator.clearAnswer(62);
    a = ask(1, 62, "", 0x23);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->data.isEmpty());
}

TEST_F(FiscalSimulatorTcp, AThrowingHandlerFallsBackToTheDefaultAnswer)
{
    simulator.setHandler(
        [](std::uint16_t, const QByteArray&) -> std::optional<QByteArray> { throw std::runtime_error("handler bug"); });
    const auto a = ask(1, 74, "");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->checksumOk);
    EXPECT_TRUE(a->data.isEmpty());
}

TEST_F(FiscalSimulatorTcp, BadInputIsAnsweredWithNakOrSkipped)
{
    simulator.setFrameTimeout(100ms);
    QByteArray badBcc = testRequest(1, 74, 0x20, "");
    badBcc[8] = char(badBcc[8] + 1);
    ASSERT_TRUE(client.send(badBcc));
    EXPECT_EQ(client.readAll(300), QByteArray("\x15"));

    ASSERT_TRUE(client.send(QByteArray(5000, '\x7E') + testRequest(1, 74, 0x21, "").left(6)));
    EXPECT_TRUE(client.readAll(400).isEmpty()); // garbage skipped, half frame dropped silently

    const auto a = ask(1, 74, "", 0x22);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->checksumOk);
    const auto log = simulator.requests();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].problem.toStdString(), "wrong checksum");
    EXPECT_EQ(log[1].problem.toStdString(), "incomplete frame");
    EXPECT_TRUE(log[2].accepted);
}

TEST_F(FiscalSimulatorTcp, ServesOneClientAtATimeAndTheNextAfterADisconnect)
{
    ASSERT_TRUE(ask(1, 74, ""));
    SimTestClient second;
    ASSERT_TRUE(second.connectTcp(simulator.port())); // waits in the backlog
    ASSERT_TRUE(second.send(testRequest(1, 74, 0x30, "")));
    EXPECT_FALSE(second.readAnswer(1, 300));

    client.close();
    const auto a = second.readAnswer(1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->seq, 0x30);
    EXPECT_EQ(simulator.connectionsAccepted(), 2);
}

TEST_F(FiscalSimulatorTcp, WaitsForRequestsFromAnotherThread)
{
    EXPECT_FALSE(simulator.waitForRequests(1, 50ms));
    ASSERT_TRUE(client.send(testRequest(1, 74, 0x20, "") + testRequest(1, 74, 0x21, "")));
    EXPECT_TRUE(simulator.waitForRequests(2, 2s));
    EXPECT_EQ(simulator.requestCount(), 2u);
    simulator.clearRequests();
    EXPECT_EQ(simulator.requestCount(), 0u);
    EXPECT_TRUE(simulator.requests().empty());
}

TEST_F(FiscalSimulatorTcp, ObserverSeesRequestAndReply)
{
    std::atomic<int> seen{0};
    QByteArray reply;
    std::mutex m;
    simulator.setObserver([&](const SimRequest& r, const QByteArray& sent) {
        std::lock_guard lock(m);
        if (r.cmd == 74)
            reply = sent;
        ++seen;
    });
    const auto a = ask(1, 74, "");
    ASSERT_TRUE(a);
    ASSERT_TRUE(simulator.waitForRequests(1, 1s));
    for (int i = 0; i < 100 && seen == 0; ++i)
        std::this_thread::sleep_for(10ms);
    std::lock_guard lock(m);
    EXPECT_EQ(reply, a->raw);
}

// At a line's pace the next request is read only after the line time of the exchange
// before it: both ways, 10 bits a byte.
TEST_F(FiscalSimulatorTcp, AtALinesPaceTheNextRequestWaitsTheLineTimeOfTheExchange)
{
    constexpr int kBaud = 1200;
    simulator.setLinePace(kBaud);
    const QByteArray first = testRequest(1, 74, 0x20, "");
    ASSERT_TRUE(client.send(first + testRequest(1, 74, 0x21, ""))); // the second waits behind the first
    const auto a = client.readAnswer(1);
    ASSERT_TRUE(a);
    QElapsedTimer since;
    since.start();
    const auto b = client.readAnswer(1, 5000);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->seq, 0x21);
    const qint64 lineMs = (first.size() + a->raw.size()) * 10 * 1000 / kBaud;
    EXPECT_GE(since.elapsed(), lineMs - 20) << "line time " << lineMs << " ms";
}

TEST(FiscalSimulator, StartFailuresAreReported)
{
    FiscalSimulator a;
    EXPECT_FALSE(a.startTcp(QStringLiteral("not-an-address"), 0));
    EXPECT_FALSE(a.errorString().isEmpty());
    ASSERT_TRUE(a.startTcp(QStringLiteral("127.0.0.1"), 0));
    EXPECT_FALSE(a.startPty()); // already running
    FiscalSimulator b;
    EXPECT_FALSE(b.startTcp(QStringLiteral("127.0.0.1"), a.port())); // port taken
    a.stop();
    EXPECT_FALSE(a.isRunning());
    EXPECT_TRUE(a.startPty());
}
