// The data module's script engine: wired to the module's components, its events
// reaching the module's handlers.
#include "script/TScriptEngine.h"
#include "support/TErrContainer.h"
#include "support/TFDMisc.h"
#include "tests/shell/ShellRig.h"

using namespace shelltest;

TEST_F(ShellTest, ScriptEngineIsWiredToTheModule)
{
    auto dm = makeDm();
    TScriptEngine& script = dm->script_();
    EXPECT_EQ(script.fiscalDevice(), &dm->fCore());
    EXPECT_EQ(script.misc(), &dm->misc_());
    EXPECT_EQ(script.eContainer(), &dm->err_());
    EXPECT_EQ(script.currentIndex(), -1);
    EXPECT_TRUE(script.stopOnError());
    EXPECT_TRUE(script.trimLine_BeforeExecution());
}

TEST_F(ShellTest, ScriptEventsReachTheHandlers)
{
    auto dm = makeDm();
    RecordingPane human, hex;
    RecordingStatusView status;
    dm->set_LogPanes(&human, &hex);
    dm->set_StatusView(&status);
    dm->logOptions().scryptFlag = true;
    dm->logOptions().enableLogging = true;
    TScriptEngine& script = dm->script_();
    script.set_MessagePump([] {});

    ASSERT_TRUE(script.execute_Scrypt(QStringLiteral("var:integer:n:1\nprint:var:n")));
    EXPECT_EQ(status.maximum, 2); // from the start of the run
    EXPECT_TRUE(human.text().contains(QStringLiteral("n := 1")));
    EXPECT_EQ(status.message, QString()); // a successful run empties the progress text
    EXPECT_EQ(status.position, 0);
    EXPECT_EQ(pauses.count(Tdm::kScriptStepPauseMs), 3); // after each row and the printed value

    EXPECT_FALSE(script.execute_Scrypt(QStringLiteral("; first\n1x,2")));
    EXPECT_EQ(status.message, QStringLiteral("1: 1x,2")); // the failing row
    EXPECT_EQ(dm->err_().LastErrorCode(), -33012);
}
