// The connect button's recognition of the device and the identification read after it
// give the window its turns between and during their exchanges: meanwhile nothing else
// reaches the device, and a close of the window confirmed then ends the connect and the
// program.
#include "tests/shell/gui/WindowRig.h"

#include "shell/gui/TScriptEditor.h"
#include "shell/gui/TScriptPage.h"
#include "core/TFiscalDevice.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

using namespace wintest;

namespace {

// A device of either packet format and every request a connect to it sends: the
// recognition's, then the window's own identification read ("90:1").
struct Device {
    const char* what;
    sim::PacketFormat format;
    QByteArray name;
    QList<QByteArray> connect;
};

// clang-format off
const Device kDevices[] = {
    {"comma-framed KC-49, the model chosen", sim::PacketFormat::Type1, "KC-49",
     {"74:", "74:", "90:#", "90:", "90:1"}},
    // its requests of the other format are refused; the fallback model is bound twice
    {"TAB-framed KB-32X, found by the fallback", sim::PacketFormat::Type2, "KB-32X",
     {"74:", "74:", "90:#\t", "90:\t", "74:", "90:#\t", "90:\t", "90:1\t"}},
};
// clang-format on

const QString kCloseQuestion = QStringLiteral("Сигурни ли сте, че желаете да затворите програмата?");
constexpr int kHung = -77; // the watchdog ended the application's event loop

// Shut until the window opens it; the simulator's thread waits on it.
class Gate {
public:
    void open()
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void waitOpen(std::chrono::seconds limit)
    {
        std::unique_lock lock(mutex_);
        opened_.wait_for(lock, limit, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// What the technician's tries at a turn of the window found: the controls that took
// input, and the requests the tries sent.
struct Tries {
    QStringList live;
    std::size_t sent = 0;
};

// One turn of the window: the simulator's requests by then, and whether the window
// was recognising the device then.
struct Turn {
    std::size_t requests = 0;
    bool recognising = false;
};

class ConnectingTest : public WindowTest {
protected:
    // A fresh window that is to connect to `device`, KC-49 chosen before.
    void openFor(const Device& device)
    {
        window.reset();
        sdm.reset();
        dm.reset();
        sim.setFormat(device.format);
        sim.setDeviceName(device.name);
        ASSERT_NO_FATAL_FAILURE(open());
        dm->settings().Model = dm_KC49;
        chooseSimulator();
        sim.clearFaults();
        sim.setHandler({});
        sim.clearRequests();
        boxes.clear();
    }
    // The accepted requests as "cmd:data".
    QList<QByteArray> sent() const
    {
        QList<QByteArray> out;
        for (const sim::SimRequest& r : sim.requests())
            if (r.accepted)
                out << QByteArray::number(r.cmd) + ':' + r.data;
        return out;
    }
    // Presses the connect button; `atTurn` runs at every turn of the window until the
    // press has been handled (a zero timer ticks at every turn), told what it found.
    QList<Turn> connectWatchingTurns(const std::function<void(const Turn&)>& atTurn = {})
    {
        QList<Turn> turns;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, window.get(), [&] {
            turns << Turn{sim.requestCount(), window->connecting()};
            if (atTurn)
                atTurn(turns.last());
        });
        ticks.start(0);
        pressConnect();
        ticks.stop();
        return turns;
    }
    QString modelShown() const { return child<QLabel>("lb_ModelName_2")->text(); }
    // The technician clicks the connect and script buttons and presses a key in the focused
    // control, and the window's own entries are called as a tool's reconnect calls them.
    Tries tryControls()
    {
        const char* const controls[] = {"btn_ConnectToDevice", "cbx_CommunicationType", "cbx_ComPorts",
                                        "btn_RefreshComPorts", "cbx_Baudrate",          "ed_IPADR",
                                        "ed_IPPORT",           "btn_ExecuteScrypt",     "btn_ExecuteSelected"};
        Tries tries;
        const std::size_t before = sim.requestCount();
        for (const char* name : controls)
            if (child<QWidget>(name)->isEnabled())
                tries.live << QLatin1String(name);
        QTest::mouseClick(child<QPushButton>("btn_ConnectToDevice"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("btn_ExecuteScrypt"), Qt::LeftButton);
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Space);
        window->btn_ConnectToDeviceClick();
        window->btn_ExecuteScryptClick();
        window->btn_ExecuteSelectedClick();
        tries.sent = sim.requestCount() - before;
        return tries;
    }
    // As the window's identification read ("90" "1") reaches the device, `atRead` is posted
    // to the window. A `silent` device answers nothing from then on; else it answers the
    // read once `atRead` has run (the gate returned opens then).
    std::shared_ptr<Gate> atIdentificationRead(std::function<void()> atRead, bool silent)
    {
        auto gate = std::make_shared<Gate>();
        TfmMainForm* target = window.get();
        sim.setHandler([this, gate, target, atRead = std::move(atRead),
                        silent](std::uint16_t cmd, const QByteArray& data) -> std::optional<QByteArray> {
            if (cmd != 90 || !data.startsWith('1'))
                return std::nullopt;
            if (silent) {
                sim::SimFaults faults;
                faults.silence = true;
                sim.setFaults(faults);
            }
            QMetaObject::invokeMethod(
                target,
                [gate, atRead] {
                    atRead();
                    gate->open();
                },
                Qt::QueuedConnection);
            if (!silent)
                gate->waitOpen(std::chrono::seconds(20)); // bounded: a window that never turns fails the test
            return std::nullopt;
        });
        return gate;
    }
    // Runs the application's event loop as the program does, `first` its first event, with
    // a generous watchdog against a loop that never ends: the loop's exit code.
    int runProgram(const std::function<void()>& first)
    {
        QTimer::singleShot(0, window.get(), first);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kHung); });
        watchdog.start(std::chrono::minutes(2));
        return QApplication::exec();
    }
    // Presses the connect button in the program's event loop (`first` before it): the loop's
    // exit code. A press handled without `came` set by then leaves the window open: hung.
    int connectInProgram(const bool& came, const std::function<void()>& first = {})
    {
        return runProgram([&] {
            if (first)
                first();
            pressConnect();
            if (!came)
                QCoreApplication::exit(kHung);
        });
    }
};

} // namespace

TEST_F(ConnectingTest, TheWindowTakesItsTurnsBetweenTheExchangesOfTheRecognition)
{
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.what);
        ASSERT_NO_FATAL_FAILURE(openFor(d));
        // The recognition's last request is the one before the window's own read.
        const std::size_t recognition = std::size_t(d.connect.size() - 1);
        Turn posted;
        bool came = false;
        QTimer::singleShot(0, window.get(), [&] {
            came = true;
            posted = {sim.requestCount(), window->connecting()};
        });
        const QList<Turn> turns = connectWatchingTurns();
        EXPECT_EQ(sent(), d.connect);
        ASSERT_TRUE(came);
        EXPECT_TRUE(posted.recognising);
        EXPECT_LT(posted.requests, recognition) << "the posted event came after the recognition's last request";
        EXPECT_TRUE(std::any_of(turns.begin(), turns.end(), [&](const Turn& t) {
            return t.recognising && t.requests > 0 && t.requests < recognition;
        })) << "no turn between two exchanges";
        EXPECT_EQ(modelShown(), QString::fromLatin1(d.name));
        EXPECT_TRUE(dm->ConnectedToDevice());
        EXPECT_EQ(boxes.join(QLatin1Char('|')).toStdString(), "");
    }
}

TEST_F(ConnectingTest, WhileItRecognisesNoControlReachesTheDevice)
{
    const Device& d = kDevices[1];
    ASSERT_NO_FATAL_FAILURE(openFor(d));
    window->scriptPage->SynEdit1->setPlainText(QStringLiteral("90"));
    auto* connectButton = child<QPushButton>("btn_ConnectToDevice");
    bool tried = false;
    Tries tries;
    connectWatchingTurns([&](const Turn& t) {
        if (tried || !t.recognising || t.requests == 0)
            return;
        tried = true; // between two exchanges
        tries = tryControls();
    });
    ASSERT_TRUE(tried);
    EXPECT_EQ(tries.live, QStringList());
    EXPECT_EQ(tries.sent, 0u);
    EXPECT_EQ(sent(), d.connect); // the connect went on as it would have
    EXPECT_EQ(modelShown(), QStringLiteral("KB-32X"));
    EXPECT_EQ(connectButton->text(), QStringLiteral("Прекрати връзката"));
    EXPECT_TRUE(connectButton->isEnabled());
}

TEST_F(ConnectingTest, TheIdentificationReadGivesTheWindowItsTurnsWhileItWaitsForTheAnswer)
{
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.what);
        ASSERT_NO_FATAL_FAILURE(openFor(d));
        window->scriptPage->SynEdit1->setPlainText(QStringLiteral("90"));
        struct {
            bool came = false;
            bool connecting = false;
            QStringList boxes;
            Tries tries;
        } seen;
        const std::shared_ptr<Gate> gate = atIdentificationRead(
            [&] {
                seen.came = true;
                seen.connecting = window->connecting();
                seen.boxes = boxes;
                seen.tries = tryControls();
            },
            false);
        pressConnect();
        gate->open(); // the device answers by now in any case
        EXPECT_TRUE(seen.came) << "the window had no turn while the read waited for its answer";
        EXPECT_TRUE(seen.connecting);
        EXPECT_EQ(seen.boxes, QStringList());
        EXPECT_EQ(seen.tries.live, QStringList());
        EXPECT_EQ(seen.tries.sent, 0u);
        EXPECT_EQ(sent(), d.connect);
        EXPECT_EQ(modelShown(), QString::fromLatin1(d.name));
        EXPECT_TRUE(dm->ConnectedToDevice());
        EXPECT_EQ(child<QPushButton>("btn_ConnectToDevice")->text(), QStringLiteral("Прекрати връзката"));
        EXPECT_EQ(boxes.join(QLatin1Char('|')).toStdString(), "");
    }
}

TEST_F(ConnectingTest, ClosingTheWindowWhileTheIdentificationReadWaitsForASilentDeviceEndsItAndTheProgram)
{
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.what);
        ASSERT_NO_FATAL_FAILURE(openFor(d));
        answer = idYes;
        struct {
            bool came = false;
            bool connecting = false;
            QStringList boxes; // before the close
            std::size_t atClose = 0;
        } seen;
        // The device falls silent after the recognition's plain 90.
        (void)atIdentificationRead(
            [&] {
                seen.came = true;
                seen.connecting = window->connecting();
                seen.boxes = boxes;
                seen.atClose = sim.requestCount();
                window->windowHandle()->close(); // as the window's close button does
            },
            true);
        EXPECT_EQ(connectInProgram(seen.came), 0);
        ASSERT_TRUE(seen.came);
        EXPECT_TRUE(seen.connecting);
        EXPECT_EQ(seen.boxes, QStringList()) << "the read had ended before the window's turn";
        EXPECT_EQ(sim.requestCount(), seen.atClose) << "sent after the close";
        EXPECT_EQ(sent(), d.connect);
        EXPECT_EQ(boxes.join(QLatin1Char('|')), kCloseQuestion);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(dm->ConnectedToDevice());
        EXPECT_TRUE(sim.waitForNoClient(std::chrono::seconds(10)));
    }
}

TEST_F(ConnectingTest, ClosingTheWindowDuringTheRecognitionEndsItAndTheProgram)
{
    struct Case {
        const Device& device;
        std::size_t afterRequests; // the window is closed at its first turn after these
    };
    const Case cases[] = {
        {kDevices[0], 0}, // after the link opened, before any request
        {kDevices[0], 1}, // between two exchanges
        {kDevices[1], 4}, // once the fallback model has answered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.device.what << ", closed after " << c.afterRequests << " requests");
        ASSERT_NO_FATAL_FAILURE(openFor(c.device));
        answer = idYes;
        bool closed = false;
        std::size_t atClose = 0;
        QTimer ticks; // a zero timer ticks at every turn of the window
        QObject::connect(&ticks, &QTimer::timeout, window.get(), [&] {
            if (!window->connecting() || sim.requestCount() < c.afterRequests)
                return;
            ticks.stop();
            closed = true;
            atClose = sim.requestCount();
            window->windowHandle()->close(); // as the window's close button does
        });
        // A recognition that ended without the window's turn leaves the window open.
        EXPECT_EQ(connectInProgram(closed, [&] { ticks.start(0); }), 0);
        ticks.stop();
        EXPECT_TRUE(closed);
        EXPECT_EQ(sim.requestCount() - atClose, 0u) << "sent after the close";
        EXPECT_EQ(boxes.join(QLatin1Char('|')), kCloseQuestion);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(dm->ConnectedToDevice());
        EXPECT_TRUE(sim.waitForNoClient(std::chrono::seconds(10)));
    }
}

TEST_F(ConnectingTest, TheCloseRefusedDuringTheRecognitionLetsTheConnectEndAsItWould)
{
    for (const Device& d : kDevices) {
        SCOPED_TRACE(d.what);
        ASSERT_NO_FATAL_FAILURE(openFor(d));
        answer = idNo;
        int asked = 0;
        connectWatchingTurns([&](const Turn& t) {
            if (asked == 0 && t.recognising && t.requests > 0) {
                ++asked;
                window->windowHandle()->close();
            }
        });
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(boxes.join(QLatin1Char('|')), kCloseQuestion);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(sent(), d.connect);
        EXPECT_EQ(modelShown(), QString::fromLatin1(d.name));
        EXPECT_TRUE(dm->ConnectedToDevice());
    }
}

TEST_F(ConnectingTest, TheWindowTakesItsTurnsWhileASilentDeviceIsAwaitedAndItsCloseEndsTheWait)
{
    ASSERT_NO_FATAL_FAILURE(openFor(kDevices[0]));
    sim::SimFaults silent;
    silent.silence = true;
    sim.setFaults(silent);
    answer = idYes;
    struct {
        bool came = false;
        bool recognising = false;
        std::size_t requests = 0; // by the first turn after a request had gone
        bool secondRefused = false; // a second exchange then
        std::size_t atClose = 0;
    } seen;
    // Posted before the connect, it comes back at each turn until a request has gone.
    std::function<void()> watch = [&] {
        if (sim.requestCount() == 0) {
            QTimer::singleShot(0, window.get(), watch);
            return;
        }
        seen.came = true;
        seen.recognising = window->connecting();
        seen.requests = sim.requestCount();
        QString output;
        seen.secondRefused = !dm->fCore().customCommand(90, QString(), output) &&
                             dm->err_().LastErrorCode() == rc::ExchangeRunning;
        seen.atClose = sim.requestCount();
        window->windowHandle()->close(); // as the window's close button does
    };
    EXPECT_EQ(connectInProgram(seen.came, [&] { QTimer::singleShot(0, window.get(), watch); }), 0);
    ASSERT_TRUE(seen.came);
    EXPECT_TRUE(seen.recognising);
    EXPECT_EQ(seen.requests, 1u) << "the first request's wait had ended before the window's turn";
    EXPECT_TRUE(seen.secondRefused);
    EXPECT_EQ(sim.requestCount(), seen.atClose) << "sent after the close";
    EXPECT_EQ(boxes.join(QLatin1Char('|')), kCloseQuestion);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(dm->ConnectedToDevice());
    EXPECT_TRUE(sim.waitForNoClient(std::chrono::seconds(10)));
}
