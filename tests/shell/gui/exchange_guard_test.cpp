// A button of a configuration page clicked while a script's command waits for a slow
// answer: the window pumps its events during the wait, the click reaches the core, and
// the core refuses to start a second exchange.
#include "tests/shell/gui/WindowRig.h"

#include "core/TFiscalDevice.h"
#include "core/links/TConnector.h"
#include "shell/gui/TScriptEditor.h"
#include "shell/gui/TScriptPage.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace wintest;

TEST_F(WindowTest, AClickDuringASlowAnswerOfAScriptStartsNoSecondExchange)
{
    open();
    chooseSimulator();
    pressConnect();
    ASSERT_TRUE(dm->fCore().activeLink() && dm->fCore().activeLink()->Active());
    window->set_enableLogging(true); // the wait handler pumps the events while logging

    // A page button that sends a command of its own, as the tools' buttons do.
    QPushButton button(QStringLiteral("Read"), window->jvpg_301_DeviceConfig);
    struct Click {
        bool sent = true;
        int code = 0;
        QString message;
    };
    std::vector<Click> clicks;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        QString output;
        Click c;
        c.sent = dm->fCore().customCommand(48, QStringLiteral("A"), output);
        c.code = dm->err_().LastErrorCode();
        c.message = dm->err_().LastErrorMessage();
        clicks.push_back(c);
    });
    // The click arrives while the answer is awaited: posted on the first busy byte.
    const TWaitEvent windowWait = dm->fCore().OnWait;
    bool posted = false;
    dm->fCore().OnWait = [&](TFiscalDevice* sender, uint8_t b) {
        if (!posted) {
            posted = true;
            QTimer::singleShot(0, &button, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
        }
        windowWait(sender, b);
    };

    sim.setAnswer(90, "KC-49");
    sim::SimFaults slow;
    slow.synCount = 4;
    slow.synIntervalMs = 50;
    sim.setFaults(slow, 1);
    const size_t before = sim.requestCount();
    window->scriptPage->SynEdit1->setPlainText(QStringLiteral("90"));
    window->btn_ExecuteScryptClick();

    ASSERT_TRUE(posted);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(clicks[0].sent);
    EXPECT_EQ(clicks[0].code, rc::ExchangeRunning);
    EXPECT_EQ(clicks[0].message,
              QStringLiteral("Друга команда все още се изпълнява с устройството. Изчакайте да завърши."));
    const auto sent = sim.requests();
    ASSERT_EQ(sim.requestCount(), before + 1); // the script's command alone
    EXPECT_EQ(sent.back().cmd, 90);
    EXPECT_EQ(dm->err_().LastErrorCode(), 0);
}
