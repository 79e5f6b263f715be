// A script's command to a device that has fallen silent: the window gets its turns while
// the answer is awaited, and a close of the window confirmed then ends the wait at once.
#include "tests/shell/gui/WindowRig.h"

#include "core/TFiscalDevice.h"
#include "core/links/TConnector.h"
#include "shell/gui/TScriptEditor.h"
#include "shell/gui/TScriptPage.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <functional>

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

class ScriptWaitTest : public WindowTest {
protected:
    // Connected to the simulator, which then answers nothing; the script is one command.
    void openSilent(bool logging)
    {
        window.reset();
        sdm.reset();
        dm.reset();
        sim.clearFaults();
        ASSERT_NO_FATAL_FAILURE(open());
        window->set_enableLogging(logging);
        chooseSimulator();
        pressConnect();
        ASSERT_TRUE(dm->fCore().activeLink() && dm->fCore().activeLink()->Active());
        window->scriptPage->SynEdit1->setPlainText(QStringLiteral("90"));
        sim::SimFaults silent;
        silent.silence = true;
        sim.setFaults(silent);
        before = sim.requestCount();
        boxes.clear();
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
            seen.secondRefused = !dm->fCore().customCommand(90, QString(), output) &&
                                 dm->err_().LastErrorCode() == rc::ExchangeRunning;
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
