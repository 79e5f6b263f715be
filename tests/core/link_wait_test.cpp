// How long the core waits for an answer byte on each link: the port's own read
// time against the core's per-byte time, and a connection that goes away.
#include "tests/core/CoreRig.h"

#include <QElapsedTimer>
#include <QThread>

using sim::FiscalSimulator;

namespace {

// A serial core with the link's own timings (1000 ms per byte, reads of up to 3200 ms).
struct SerialWait : testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(device.startPty());
        ASSERT_TRUE(rig.connect(device, Link::pty));
        rig.core.RS232().set_exitByTimeValue(1000);
        ASSERT_EQ(rig.core.RS232().set_TimeoutValues(3000, 0, 3200, 3000, 3000), 0);
        rig.core.set_firstCommand(false);
        rig.core.set_repeatCount(1);
    }
    FiscalSimulator device;
    CoreRig rig;
};

} // namespace

TEST_F(SerialWait, AnAnswerThatStartsAfterThePerByteTimeIsTaken)
{
    // A slow device (a report being printed) answers 2.5 s after the request.
    device.setHandler([](std::uint16_t, const QByteArray&) -> std::optional<QByteArray> {
        QThread::msleep(2500);
        return QByteArray("late");
    });
    QString output;
    EXPECT_TRUE(rig.core.customCommand(48, QString(), output));
    EXPECT_EQ(output, QStringLiteral("late"));
    EXPECT_EQ(rig.code(), 0);
}

TEST_F(SerialWait, OneEmptyReadOfThePortEndsTheWait)
{
    sim::SimFaults silent;
    silent.silence = true;
    device.setFaults(silent);
    QElapsedTimer timer;
    timer.start();
    QString output;
    EXPECT_FALSE(rig.core.customCommand(48, QString(), output));
    const qint64 waited = timer.elapsed();
    EXPECT_EQ(rig.code(), -6);
    EXPECT_GE(waited, 3100); // the port's 3200 ms, not the 1000 ms per-byte time
    EXPECT_LT(waited, 6000); // and not a second read after the per-byte time had passed
}

TEST(TcpWait, APeerThatClosesEndsTheWaitAtOnce)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startTcp());
    CoreRig rig;
    ASSERT_TRUE(rig.connect(device, Link::tcp));
    rig.core.TCPIP().set_exitByTimeValue(3000);
    rig.core.set_firstCommand(false);
    rig.core.set_repeatCount(1);
    sim::SimFaults hangUp;
    hangUp.closeAfter = 0;
    device.setFaults(hangUp, 1);
    QElapsedTimer timer;
    timer.start();
    QString output;
    EXPECT_FALSE(rig.core.customCommand(48, QString(), output));
    EXPECT_LT(timer.elapsed(), 1500); // not the 3 s per-byte time
    EXPECT_EQ(rig.code(), -10); // the code of a connection closed by the peer
    EXPECT_FALSE(rig.core.TCPIP().Active());
}
