// The serial line as the window's turns meet it: an answer that came while the window
// had its turn is read at once, and a device gone from the line is a lost link, as on
// TCP/IP.
#include "tests/core/CoreRig.h"

#include "core/links/TConnector.h"
#include "support/ResultCodes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <atomic>
#include <thread>

using sim::FiscalSimulator;

namespace {

class LineTurns : public testing::TestWithParam<Link> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(startSimulator(device, GetParam()));
        ASSERT_TRUE(rig.connect(device, GetParam()));
        rig.core.set_firstCommand(false);
        rig.core.set_repeatCount(1);
    }
    // The window's own work in its turn: events until `done`, within a bound that only a
    // broken link reaches.
    static void runEventsUntil(const std::function<bool()>& done)
    {
        const QDeadlineTimer bound(10000);
        while (!done() && !bound.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::yield();
        }
    }

    FiscalSimulator device;
    CoreRig rig;
};

} // namespace

// The device answers only once the window has its turn; the turn runs the event loop
// until the answer's bytes are on this side (where the serial port's read notifier moves
// them into the port's own buffer). The exchange then ends at the next slice.
TEST_P(LineTurns, AnAnswerThatCameDuringTheTurnIsReadAtTheNextSlice)
{
    std::atomic<bool> answerNow{false}, answered{false};
    device.setObserver([&](const sim::SimRequest&, const QByteArray&) { answered = true; });
    device.setHandler([&](std::uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
        if (cmd != 48)
            return std::nullopt;
        while (!answerNow)
            std::this_thread::yield();
        return QByteArray("held,answer");
    });
    int turns = 0, turnsAfterTheAnswer = 0;
    rig.core.OnAnswerWait = [&] {
        if (answerNow) {
            ++turnsAfterTheAnswer;
            return true;
        }
        ++turns;
        answerNow = true;
        runEventsUntil([&] { return answered && (GetParam() == Link::tcp || rig.core.activeLink()->byteWaiting()); });
        return true;
    };
    QString output;
    EXPECT_TRUE(rig.core.customCommand(48, QString(), output));
    EXPECT_EQ(output, QStringLiteral("held,answer"));
    EXPECT_EQ(turns, 1);
    EXPECT_LE(turnsAfterTheAnswer, 1); // not a turn each slice until the port's read time is out
    EXPECT_EQ(device.requestCount(), 1u);
}

// The device ends (a USB serial adapter pulled out looks so to the port): the exchange
// under way and every later one fail as for a lost link, at once and with nothing sent.
TEST_P(LineTurns, ADeviceGoneFromTheLineIsALostLink)
{
    struct Case {
        const char* name;
        bool duringTheWait; // the device ends while the exchange waits for its answer
    };
    for (const Case c : {Case{"before the exchange", false}, Case{"during the wait", true}}) {
        SCOPED_TRACE(c.name);
        if (!device.isRunning()) {
            ASSERT_TRUE(startSimulator(device, GetParam()));
            ASSERT_TRUE(rig.connect(device, GetParam()));
        }
        sim::SimFaults silent;
        silent.silence = c.duringTheWait;
        device.setFaults(silent);
        int turnsAfterTheEnd = 0;
        bool ended = false;
        rig.core.OnAnswerWait = [&] {
            if (ended) {
                ++turnsAfterTheEnd;
            } else if (c.duringTheWait) {
                device.stop();
                ended = true;
            }
            return true;
        };
        if (!c.duringTheWait) {
            device.stop();
            ended = true;
        }
        QString output;
        EXPECT_FALSE(rig.core.customCommand(48, QString(), output));
        const int first = rig.code();
        EXPECT_TRUE(first == rc::IOError || first == rc::OpenError) << first;
        EXPECT_LE(turnsAfterTheEnd, 1);
        EXPECT_FALSE(rig.core.activeLink()->Active());
        // The next exchange finds the link closed.
        EXPECT_FALSE(rig.core.customCommand(48, QString(), output));
        EXPECT_EQ(rig.code(), rc::OpenError);
        rig.core.OnAnswerWait = nullptr;
    }
}

// Gone while no exchange runs: the window's events close the serial link (once: the port
// does not report the hang-up over and over), and the next exchange fails as on a closed one.
TEST(SerialLine, ADeviceGoneWhileIdleClosesTheLinkInTheEvents)
{
    FiscalSimulator device;
    ASSERT_TRUE(device.startPty());
    CoreRig rig;
    ASSERT_TRUE(rig.connect(device, Link::pty));
    rig.core.set_firstCommand(false);
    device.stop();
    const QDeadlineTimer bound(10000);
    while (rig.core.activeLink()->Active() && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(rig.core.activeLink()->Active());
    QString output;
    EXPECT_FALSE(rig.core.customCommand(48, QString(), output));
    EXPECT_EQ(rig.code(), rc::OpenError);
}

INSTANTIATE_TEST_SUITE_P(Links, LineTurns, testing::Values(Link::tcp, Link::pty),
                         [](const testing::TestParamInfo<Link>& info) { return std::string(linkName(info.param)); });
