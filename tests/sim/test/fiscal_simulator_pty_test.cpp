#include "SimTestClient.h"
#include "tests/sim/FiscalSimulator.h"

#include <gtest/gtest.h>

using namespace sim;

TEST(FiscalSimulatorPty, AnswersCommands74And90InBothFormats)
{
    FiscalSimulator simulator;
    ASSERT_TRUE(simulator.startPty()) << simulator.errorString().toStdString();
    ASSERT_TRUE(simulator.ptyPath().startsWith(QLatin1String("/dev/")));
    simulator.setDeviceName("KC-45X");
    SimTestClient client;
    ASSERT_TRUE(client.openPty(simulator.ptyPath()));

    struct Case {
        int format;
        std::uint16_t cmd;
        QByteArray request;
        QByteArray answerStart;
    };
    const Case cases[] = {
        {1, 74, "", ""},
        {1, 90, "", "KC-45X,"},
        {2, 74, "", "0\t"},
        {2, 90, "#\t", "0\t1\t26\tKC-45X\t"},
    };
    std::uint8_t seq = 0x7E;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " cmd " << c.cmd);
        simulator.setFormat(PacketFormat(c.format));
        const auto a = client.exchange(c.format, testRequest(c.format, c.cmd, seq, c.request));
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->checksumOk);
        EXPECT_EQ(a->seq, seq);
        EXPECT_EQ(a->cmd, c.cmd);
        if (c.answerStart.isEmpty()) {
            EXPECT_TRUE(a->data.isEmpty());
        } else {
            EXPECT_TRUE(a->data.startsWith(c.answerStart)) << a->data.toStdString();
        }
        ++seq;
    }
    EXPECT_EQ(simulator.requests().size(), 4u);
}

TEST(FiscalSimulatorPty, ClientMayCloseAndReopenTheSlave)
{
    FiscalSimulator simulator;
    ASSERT_TRUE(simulator.startPty());
    for (int round = 0; round < 3; ++round) {
        SimTestClient client;
        ASSERT_TRUE(client.openPty(simulator.ptyPath()));
        const auto a = client.exchange(1, testRequest(1, 74, std::uint8_t(0x20 + round), ""));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->seq, 0x20 + round);
    }
    EXPECT_EQ(simulator.connectionsAccepted(), 1);
}

TEST(FiscalSimulatorPty, ClosingMidFrameHangsUpAndOffersANewPair)
{
    FiscalSimulator simulator;
    ASSERT_TRUE(simulator.startPty());
    const QString first = simulator.ptyPath();
    SimTestClient client;
    ASSERT_TRUE(client.openPty(first));
    SimFaults f;
    f.closeAfter = 3;
    simulator.setFaults(f, 1);
    ASSERT_TRUE(client.send(testRequest(1, 74, 0x20, "")));
    EXPECT_EQ(client.readAll(300), QByteArray::fromHex("012B20"));
    EXPECT_TRUE(client.waitForClose(500));

    EXPECT_EQ(simulator.connectionsAccepted(), 2);
    ASSERT_TRUE(client.openPty(simulator.ptyPath()));
    const auto a = client.exchange(1, testRequest(1, 74, 0x21, ""));
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->checksumOk);
}
