#include "SimTestClient.h"
#include "tests/sim/FiscalSimulator.h"

#include <functional>
#include <gtest/gtest.h>

using namespace sim;
using namespace std::chrono_literals;

namespace {

// What a client sees after one command-74 request, format 1, seq 0x20.
struct Seen {
    std::optional<SimTestClient::Answer> answer;
    QByteArray rest; // bytes after the answer, or all bytes when there was none
    bool closed = false;
};

struct FaultCase {
    const char* name;
    SimFaults faults;
    std::function<void(const Seen&)> check;
};

SimFaults with(const std::function<void(SimFaults&)>& set)
{
    SimFaults f;
    set(f);
    return f;
}

// status bytes with bit 7 set, as a device sends them
const QByteArray kAnswer74 = QByteArray::fromHex("012B204A04808080808080053033393E03");

std::vector<FaultCase> faultCases()
{
    return {
        {"SYN bytes", with([](SimFaults& f) {
             f.synCount = 3;
             f.synIntervalMs = 30;
         }),
         [](const Seen& s) {
             ASSERT_TRUE(s.answer);
             EXPECT_EQ(s.answer->before, QByteArray(3, '\x16'));
             EXPECT_TRUE(s.answer->checksumOk);
         }},
        {"NAK", with([](SimFaults& f) { f.nak = true; }),
         [](const Seen& s) {
             ASSERT_TRUE(s.answer);
             EXPECT_EQ(s.answer->before, QByteArray("\x15"));
             EXPECT_TRUE(s.answer->raw.isEmpty());
             EXPECT_TRUE(s.rest.isEmpty());
         }},
        {"stray bytes", with([](SimFaults& f) {
             f.strayCount = 28000;
             f.strayByte = 0x33;
         }),
         [](const Seen& s) {
             ASSERT_TRUE(s.answer);
             EXPECT_EQ(s.answer->before, QByteArray(28000, '\x33'));
             EXPECT_TRUE(s.answer->checksumOk);
         }},
        {"wrong checksum", with([](SimFaults& f) { f.wrongChecksum = true; }),
         [](const Seen& s) {
             ASSERT_TRUE(s.answer);
             EXPECT_FALSE(s.answer->checksumOk);
             EXPECT_EQ(s.answer->raw.left(12), kAnswer74.left(12));
         }},
        {"wrong SEQ", with([](SimFaults& f) { f.wrongSeq = true; }),
         [](const Seen& s) {
             ASSERT_TRUE(s.answer);
             EXPECT_TRUE(s.answer->checksumOk);
             EXPECT_EQ(s.answer->seq, 0x21);
         }},
        {"wrong CMD", with([](SimFaults& f) { f.wrongCmd = true; }),
         [](const Seen& s) {
             ASSERT_TRUE(s.answer);
             EXPECT_TRUE(s.answer->checksumOk);
             EXPECT_EQ(s.answer->cmd, 75);
         }},
        {"cut-off frame", with([](SimFaults& f) { f.cutAfter = 6; }),
         [](const Seen& s) {
             EXPECT_FALSE(s.answer);
             EXPECT_EQ(s.rest, kAnswer74.left(6));
             EXPECT_FALSE(s.closed);
         }},
        {"silence", with([](SimFaults& f) { f.silence = true; }),
         [](const Seen& s) {
             EXPECT_FALSE(s.answer);
             EXPECT_TRUE(s.rest.isEmpty());
             EXPECT_FALSE(s.closed);
         }},
        {"close mid-frame", with([](SimFaults& f) { f.closeAfter = 4; }),
         [](const Seen& s) {
             EXPECT_FALSE(s.answer);
             EXPECT_EQ(s.rest, kAnswer74.left(4));
             EXPECT_TRUE(s.closed);
         }},
        {"raw answer", with([](SimFaults& f) { f.rawAnswer = QByteArray::fromHex("012A204A04"); }),
         [](const Seen& s) {
             EXPECT_FALSE(s.answer); // LEN 0x2A wraps to 255 data bytes that never come
             EXPECT_EQ(s.rest, QByteArray::fromHex("012A204A04"));
         }},
    };
}

// Reads what one request brings: everything until the line is quiet, then the
// answer frame in it, if whole, and the bytes that are left.
Seen observe(SimTestClient& client)
{
    Seen s;
    if (!client.send(testRequest(1, 74, 0x20, "")))
        return s;
    const QByteArray bytes = client.readAll(400);
    s.closed = client.waitForClose(1);
    client.unread(bytes);
    s.answer = client.readAnswer(1, 0);
    if (!s.answer) {
        client.readAll(0);
        client.unread(bytes);
    }
    s.rest = client.readAll(0);
    return s;
}

void runFaultCases(FiscalSimulator& simulator, const std::function<bool(SimTestClient&)>& connect)
{
    for (const FaultCase& c : faultCases()) {
        SCOPED_TRACE(c.name);
        SimTestClient client;
        ASSERT_TRUE(connect(client));
        simulator.setFaults(c.faults, 1);
        const std::size_t before = simulator.requestCount();
        c.check(observe(client));
        EXPECT_EQ(simulator.requestCount(), before + 1); // every request is logged, faulted or not
        if (c.faults.closeAfter >= 0)
            continue;
        // The fault was for one answer only: the next is sound.
        const auto next = client.exchange(1, testRequest(1, 74, 0x21, ""));
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->checksumOk);
        EXPECT_TRUE(next->before.isEmpty());
    }
}

} // namespace

TEST(SimFaults, EachFaultIsObservableOverTcp)
{
    FiscalSimulator simulator;
    ASSERT_TRUE(simulator.startTcp(QStringLiteral("127.0.0.1"), 0));
    runFaultCases(simulator, [&](SimTestClient& c) { return c.connectTcp(simulator.port()); });
}

TEST(SimFaults, EachFaultIsObservableOverAPty)
{
    FiscalSimulator simulator;
    ASSERT_TRUE(simulator.startPty()) << simulator.errorString().toStdString();
    runFaultCases(simulator, [&](SimTestClient& c) { return c.openPty(simulator.ptyPath()); });
}

TEST(SimFaults, LastUntilClearedWhenNotCounted)
{
    FiscalSimulator simulator;
    ASSERT_TRUE(simulator.startTcp(QStringLiteral("127.0.0.1"), 0));
    SimTestClient client;
    ASSERT_TRUE(client.connectTcp(simulator.port()));
    SimFaults f;
    f.wrongSeq = true;
    simulator.setFaults(f);
    for (std::uint8_t seq : {0x20, 0x7F}) {
        const auto a = client.exchange(1, testRequest(1, 74, seq, ""));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->seq, seq == 0x7F ? 0x20 : seq + 1);
    }
    simulator.clearFaults();
    const auto a = client.exchange(1, testRequest(1, 74, 0x30, ""));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->seq, 0x30);
}

TEST(SimFaults, SynBytesKeepComingAtTheirInterval)
{
    FiscalSimulator simulator;
    ASSERT_TRUE(simulator.startTcp(QStringLiteral("127.0.0.1"), 0));
    SimTestClient client;
    ASSERT_TRUE(client.connectTcp(simulator.port()));
    SimFaults f;
    f.synCount = 5;
    f.synIntervalMs = 200;
    simulator.setFaults(f, 1);
    ASSERT_TRUE(client.send(testRequest(1, 74, 0x20, "")));
    // Each SYN arrives on its own, spread out before the answer.
    for (int i = 0; i < 5; ++i) {
        const auto b = client.readByte(400);
        ASSERT_TRUE(b);
        EXPECT_EQ(*b, 0x16);
    }
    const auto a = client.readAnswer(1);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->checksumOk);
}
