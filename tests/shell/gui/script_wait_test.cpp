// A script's command awaiting the device's answer: the window gets its turns meanwhile,
// a close of the window confirmed or a disconnect asked for then ends the wait at once,
// and nothing the technician does in the editor starts a second run inside the first.
#include "tests/shell/gui/WindowRig.h"

#include "core/TFiscalDevice.h"
#include "core/links/TConnector.h"
#include "core/links/TTCPIPConnector.h"
#include "shell/gui/TScriptEditor.h"
#include "shell/gui/TScriptPage.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "tests/common/TestFolders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <vector>

using namespace wintest;

namespace {

const QString kCloseQuestion = QStringLiteral("Сигурни ли сте, че желаете да затворите програмата?");
constexpr int kHung = -77; // the watchdog ended the application's event loop

// What the window's turn saw once the script's request had reached the device.
struct Seen {
    bool came = false;
    bool runReturned = false; // the click's run had ended by then
    bool runButtonOn = true;
    std::size_t requests = 0;
    bool secondRefused = false; // a second exchange then: the script's had not returned
    std::size_t afterSecond = 0;
};

// With the traffic log and without: the log's own passes of the pending events come
// between two attempts only.
const bool kLogging[] = {false, true};

// The engine stops at a failing row, or goes on with the next.
const bool kStopOnError[] = {true, false};

constexpr std::uint32_t kNoClockMs = 120000; // no answer wait here ends by the clock

class ScriptWaitTest : public WindowTest {
protected:
    // Connected to the simulator, which then answers nothing; the script is one command.
    void openSilent(bool logging, const QString& script = QStringLiteral("90"))
    {
        ASSERT_NO_FATAL_FAILURE(openConnected(logging, script));
        sim::SimFaults silent;
        silent.silence = true;
        sim.setFaults(silent);
    }
    // Connected to the simulator, the script in the editor.
    void openConnected(bool logging, const QString& script)
    {
        window.reset();
        sdm.reset();
        dm.reset();
        sim.clearFaults();
        sim.setHandler({});
        ASSERT_NO_FATAL_FAILURE(open());
        window->set_enableLogging(logging);
        chooseSimulator();
        pressConnect();
        ASSERT_TRUE(dm->fCore().activeLink() && dm->fCore().activeLink()->Active());
        window->scriptPage->SynEdit1->setPlainText(script);
        sim.clearRequests();
        before = 0;
        boxes.clear();
    }
    // The commands the device got since the window was connected.
    std::vector<std::uint16_t> commands() const
    {
        std::vector<std::uint16_t> codes;
        for (const sim::SimRequest& r : sim.requests())
            codes.push_back(r.cmd);
        return codes;
    }
    // Clicks the script's run button in the program's event loop, with an event posted
    // right before that comes back at each turn of the window until the script's request
    // has reached the device, then records what it saw and runs `atTurn`. The loop's exit
    // code; a run that ends also ends the loop.
    int runWatched(Seen& seen, const std::function<void()>& atTurn)
    {
        bool returned = false;
        std::function<void()> watch = [&] {
            if (returned)
                return;
            if (sim.requestCount() == before) {
                QTimer::singleShot(0, window.get(), watch);
                return;
            }
            seen.came = true;
            seen.runReturned = returned;
            seen.runButtonOn = window->scriptPage->btn_ExecuteScrypt->isEnabled();
            seen.requests = sim.requestCount() - before;
            QString output;
            seen.secondRefused =
                !dm->fCore().customCommand(90, QString(), output) && dm->err_().LastErrorCode() == rc::ExchangeRunning;
            seen.afterSecond = sim.requestCount() - before;
            atTurn();
        };
        QTimer::singleShot(0, window.get(), [&] {
            QTimer::singleShot(0, window.get(), watch);
            QTest::mouseClick(window->scriptPage->btn_ExecuteScrypt, Qt::LeftButton);
            returned = true;
            if (!window->isVisible())
                return; // the close ends the program
            QCoreApplication::exit(seen.came ? 0 : kHung);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kHung); });
        watchdog.start(std::chrono::minutes(2));
        return QApplication::exec();
    }

    std::size_t before = 0;
};

} // namespace

TEST_F(ScriptWaitTest, TheWindowTakesItsTurnWhileTheScriptsCommandAwaitsASilentDevice)
{
    for (const bool logging : kLogging) {
        SCOPED_TRACE(logging ? "with the traffic log" : "without the traffic log");
        ASSERT_NO_FATAL_FAILURE(openSilent(logging));
        Seen seen;
        EXPECT_EQ(runWatched(seen, [] {}), 0);
        ASSERT_TRUE(seen.came) << "no turn while the answer was awaited";
        EXPECT_FALSE(seen.runReturned) << "the turn came after the script's run";
        EXPECT_FALSE(seen.runButtonOn);
        EXPECT_EQ(seen.requests, 1u);
        EXPECT_TRUE(seen.secondRefused) << "the script's exchange had returned before the turn";
        EXPECT_EQ(seen.afterSecond, 1u);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->scriptPage->btn_ExecuteScrypt->isEnabled());
    }
}

TEST_F(ScriptWaitTest, AWindowCloseConfirmedWhileTheScriptsCommandAwaitsASilentDeviceEndsTheWaitAndTheProgram)
{
    for (const bool logging : kLogging) {
        SCOPED_TRACE(logging ? "with the traffic log" : "without the traffic log");
        ASSERT_NO_FATAL_FAILURE(openSilent(logging));
        answer = idYes;
        Seen seen;
        EXPECT_EQ(runWatched(seen, [this] { window->windowHandle()->close(); }), 0);
        ASSERT_TRUE(seen.came);
        EXPECT_FALSE(seen.runReturned) << "the turn came after the script's run";
        EXPECT_TRUE(seen.secondRefused);
        EXPECT_EQ(sim.requestCount() - before, 1u) << "the request was sent again after the close";
        EXPECT_EQ(boxes.join(QLatin1Char('|')), kCloseQuestion);
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(dm->ConnectedToDevice());
        EXPECT_TRUE(sim.waitForNoClient(std::chrono::seconds(10)));
    }
}

// The technician types a script of his own into the editor at a command's turn, selects
// it, loads another from a file: the run buttons stay off and neither of their handlers
// starts a second run inside the first, which goes on with its own rows.
TEST_F(ScriptWaitTest, NothingDoneInTheEditorDuringAScriptsCommandStartsASecondRun)
{
    for (const bool stop : kStopOnError) {
        SCOPED_TRACE(stop ? "stop on error" : "go on after an error");
        ASSERT_NO_FATAL_FAILURE(openConnected(false, QStringLiteral("90\n74")));
        window->findChild<QCheckBox*>(QStringLiteral("chbx_stopOnError"))->setChecked(stop);
        // The run starts on the script page, the editor focused.
        window->show_PageByTag(tag_ScriptTool);
        window->findChild<QComboBox*>(QStringLiteral("cbx_GotoPageAfterScriptStart"))->setCurrentIndex(0);
        dm->fCore().TCPIP().set_exitByTimeValue(kNoClockMs);
        const QString file = folders.file("other.txt");
        writeAll(file, "62\r\n60\r\n");
        window->dialogs.openFile = [&](QWidget*, const QString&) { return file; };
        // The device holds its answer to the script's first command until released.
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        std::atomic<int> nineties{0};
        sim.setHandler([released, &nineties](std::uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
            if (cmd == 90 && nineties++ == 0)
                released.wait_for(std::chrono::minutes(2));
            return std::nullopt;
        });
        bool freed = false;
        const auto unhold = qScopeGuard([&] {
            if (!freed)
                release.set_value();
            sim.setHandler({});
        });
        TScriptPage* page = window->scriptPage;
        QPushButton* run[] = {page->btn_ExecuteScrypt, page->btn_ExecuteSelected};
        auto anyRunOn = [&] { return run[0]->isEnabled() || run[1]->isEnabled(); };
        auto tryAll = [&] {
            for (QPushButton* b : run)
                QTest::mouseClick(b, Qt::LeftButton);
            window->btn_ExecuteScryptClick();
            window->btn_ExecuteSelectedClick();
        };
        bool focused = false;
        bool onAfterTyping = true;
        bool onAfterLoading = true;
        const auto atTurn = [&] {
            QWidget* focus = QApplication::focusWidget();
            focused = focus == page->SynEdit1;
            if (!focus)
                return;
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus, QStringLiteral("62"));
            QTest::keyClick(focus, Qt::Key_Return);
            QTest::keyClicks(focus, QStringLiteral("60"));
            QTest::keyClick(focus, Qt::Key_Return);
            QTest::keyClicks(focus, QStringLiteral("61"));
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            onAfterTyping = anyRunOn();
            tryAll();
            QTest::mouseClick(page->btn_LoadScriptFromFile, Qt::LeftButton);
            onAfterLoading = anyRunOn();
            tryAll();
            freed = true;
            release.set_value();
        };
        Seen seen;
        EXPECT_EQ(runWatched(seen, atTurn), 0);
        ASSERT_TRUE(seen.came);
        EXPECT_TRUE(focused) << "the editor had not the focus during the run";
        EXPECT_EQ(page->SynEdit1->toPlainText(), QStringLiteral("62\n60\n"));
        EXPECT_FALSE(onAfterTyping) << "the typing turned the run buttons on";
        EXPECT_FALSE(onAfterLoading) << "the loaded file turned the run buttons on";
        EXPECT_EQ(commands(), (std::vector<std::uint16_t>{90, 74}));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(run[0]->isEnabled()) << "the run buttons stayed off after the run";
        EXPECT_TRUE(run[1]->isEnabled());
    }
}

// A disconnect asked for while a script's command awaits a silent device ends the wait
// and the script as a close does: nothing more is sent and no box reports the closed
// link. The next connect runs the script anew.
TEST_F(ScriptWaitTest, ADisconnectAskedForDuringAScriptsCommandEndsTheScriptWithoutABox)
{
    for (const bool stop : kStopOnError) {
        SCOPED_TRACE(stop ? "stop on error" : "go on after an error");
        ASSERT_NO_FATAL_FAILURE(openSilent(false, QStringLiteral("90\n74")));
        window->findChild<QCheckBox*>(QStringLiteral("chbx_stopOnError"))->setChecked(stop);
        dm->fCore().TCPIP().set_exitByTimeValue(kNoClockMs);
        Seen seen;
        EXPECT_EQ(runWatched(seen, [this] { pressConnect(); }), 0);
        ASSERT_TRUE(seen.came);
        EXPECT_EQ(commands(), std::vector<std::uint16_t>{90}) << "sent after the disconnect";
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(dm->ConnectedToDevice());
        EXPECT_TRUE(sim.waitForNoClient(std::chrono::seconds(10)));
        EXPECT_FALSE(window->scriptPage->btn_ExecuteScrypt->isEnabled());
        EXPECT_TRUE(child<QPushButton>("btn_ConnectToDevice")->isEnabled());

        sim.clearFaults();
        pressConnect();
        ASSERT_TRUE(dm->ConnectedToDevice());
        sim.clearRequests();
        boxes.clear();
        QTest::mouseClick(window->scriptPage->btn_ExecuteScrypt, Qt::LeftButton);
        EXPECT_EQ(commands(), (std::vector<std::uint16_t>{90, 74}));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    }
}
