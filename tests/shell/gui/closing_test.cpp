// Closing the main window ends the program: answered Yes, the application's event loop
// ends by itself with code 0 and the link to the device is closed; answered No, the
// window stays and the program goes on.
#include "tests/shell/gui/WindowRig.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>

using namespace wintest;

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramAndClosesTheLink)
{
    constexpr int kHung = -77;
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "connected" : "not connected");
        ASSERT_NO_FATAL_FAILURE(open());
        if (connected) {
            chooseSimulator();
            pressConnect();
            ASSERT_TRUE(dm->ConnectedToDevice());
        }
        boxes.clear();
        bool stayedOnNo = false;
        QTimer::singleShot(0, window.get(), [this, &stayedOnNo] {
            answer = idNo;
            window->windowHandle()->close(); // as the window's close button does
            stayedOnNo = window->isVisible();
            answer = idYes;
            window->windowHandle()->close();
        });
        QTimer watchdog; // only against a loop that never ends
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kHung); });
        watchdog.start(std::chrono::minutes(2));
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(stayedOnNo);
        EXPECT_EQ(boxes.size(), 2) << boxes.join(QLatin1Char('|')).toStdString(); // the question, twice
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(dm->ConnectedToDevice());
        if (connected) {
            EXPECT_TRUE(sim.waitForNoClient(std::chrono::seconds(10)));
        }
        window.reset();
        sdm.reset();
        dm.reset();
    }
}
