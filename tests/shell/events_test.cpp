// The core's and the script engine's events reaching the panes and the status
// view, over a real exchange with the simulator.
#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "tests/shell/ShellRig.h"

using namespace shelltest;

namespace {

// The panes and the view record what the data module writes to them. attach() hands over their
// addresses, so a test that wants a fresh start assigns an empty value in place, and the module's
// pointers remain good.
class Events : public DeviceTest {
protected:
    void attach()
    {
        dm->set_LogPanes(&human, &hex);
        dm->set_StatusView(&view);
        dm->logOptions().repaint = [this] { ++repaints; };
    }
    void scriptLogging(bool on)
    {
        // Both flags are needed before traffic reaches the panes; either one alone leaves them
        // empty.
        dm->logOptions().scryptFlag = on;
        dm->logOptions().enableLogging = on;
    }
    // One exchange: status command 74.
    void exchange()
    {
        // The result and the answer text are dropped, since the tests look at the events that the
        // exchange raises.
        QString out;
        dm->fCore().customCommand(74, QString(), out);
    }

    RecordingPane human;
    RecordingPane hex;
    RecordingStatusView view;
    int repaints = 0;
};

} // namespace

TEST_F(Events, OutsideAScriptThePanesStayButTheStatusBoxesFollow)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    attach();
    // The length is given because the data contains zero bytes, at the first of which a plain C
    // string would end. 0x80 in byte 0 is bit 7, hence chbx_S0_7, and 0x04 in byte 2 is bit 2,
    // hence chbx_S2_2.
    simulator.setStatusBytes(QByteArray("\x80\x00\x04\x00\x00\x00", 6));
    for (bool flag : {false, true}) {
        dm->logOptions().scryptFlag = flag;
        // The two flags are set opposite to each other, so each pass has just one of them on and
        // neither counts as a logging script.
        dm->logOptions().enableLogging = !flag;
        // Emptied in each pass, so that the 6 * 8 = 48 boxes are those of one exchange.
        view = {};
        exchange();
        EXPECT_TRUE(human.pieces.empty());
        EXPECT_TRUE(hex.pieces.empty());
        EXPECT_EQ(view.boxes, 48); // six status bytes
        EXPECT_TRUE(view.checked.contains("chbx_S0_7"));
        EXPECT_TRUE(view.checked.contains("chbx_S2_2"));
        EXPECT_FALSE(view.checked.contains("chbx_S2_3"));
    }
}

// Outside a logging script no one looks at the traffic: the exchange leaves the
// link's monitor unfed (and on); in a logging script it is fed and the rows are written.
TEST_F(Events, OnlyALoggingScriptHasTheTrafficMonitorFed)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    attach();
    TSniffer* monitor = dm->fCore().activeSniffer();
    ASSERT_TRUE(monitor);
    struct Case {
        bool script, logging;
        bool fed;
    };
    // All four combinations of the flags. The test does not empty the monitor between them, so the
    // fed case comes last and its bytes cannot be mistaken for those of an unfed one.
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                         Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "script " << c.script << ", logging " << c.logging);
        dm->logOptions().scryptFlag = c.script;
        dm->logOptions().enableLogging = c.logging;
        human.pieces.clear();
        exchange();
        EXPECT_TRUE(monitor->Active());
        EXPECT_EQ(monitor->values.cHEX.toDeviceValue.isEmpty(), !c.fed);
        EXPECT_EQ(human.pieces.empty(), !c.fed);
    }
}

TEST_F(Events, EightStatusBytesAndAMissingBox)
{
    connectTo("KB-32X", sim::PacketFormat::Type2, dm_KB32X);
    attach();
    exchange();
    // Eight status bytes of eight bits each make 64 boxes.
    EXPECT_EQ(view.boxes, 64);

    view = {};
    // Set after the view is emptied, which would otherwise undo it. The eight boxes of byte 0 are
    // found, then chbx_S1_0 is the first one missing.
    view.missingFrom = 1;
    alerts.clear();
    exchange();
    EXPECT_EQ(view.boxes, 8); // the loop ends at the first missing box, with one alert
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].startsWith("dm.fCoreStatusChange: ")) << alerts[0].toStdString();
    EXPECT_TRUE(alerts[0].contains("chbx_S1_0"));
}

TEST_F(Events, ScriptWithLoggingWritesRequestAndAnswerRows)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    attach();
    scriptLogging(true);
    ASSERT_EQ(dm->set_InputParam_ByName("Show_Text", "TextData", "Hello"), 0);
    dm->execute_Command_ByName("Show_Text");
    // Readable rows: the request's text, then the answer's; each ends its line.
    ASSERT_GE(human.rows.size(), 2);
    EXPECT_EQ(human.rows[0], QStringLiteral("Hello"));
    // These are the bytes of "Hello". They are looked for inside the row, as the packet carries
    // more than the text.
    EXPECT_TRUE(hex.rows[0].contains(QStringLiteral("48 65 6C 6C 6F"), Qt::CaseInsensitive))
        << hex.rows[0].toStdString();
    EXPECT_GE(human.scrolls, 2);
    EXPECT_GE(repaints, 1);
}

TEST_F(Events, SecretsStayOutOfTheRows)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    attach();
    scriptLogging(true);
    for (bool header : {false, true}) {
        SCOPED_TRACE(header);
        dm->logOptions().headerExisting = header;
        human = {};
        hex = {};
        // Forgets the previous pass, so that lastData(48) below can come only from this command.
        simulator.clearRequests();
        ASSERT_EQ(dm->set_InputParam_ByName("FiscalOpen_A01", "OperatorPassword", "9137"), 0);
        dm->execute_Command_ByName("FiscalOpen_A01");
        EXPECT_TRUE(lastData(48).contains("9137")); // the device gets it
        // Without this check the two that follow would also pass on panes to which nothing was
        // written.
        EXPECT_FALSE(human.pieces.empty());
        EXPECT_FALSE(human.text().contains(QStringLiteral("9137")));
        // With the spaces gone the digits 9, 1, 3, 7 would show as 39 31 33 37 run together,
        // however the row was spaced.
        const QString hexText = hex.text().remove(u' ');
        EXPECT_FALSE(hexText.contains(QStringLiteral("39313337"), Qt::CaseInsensitive));
    }
}

TEST_F(Events, WaitBytesGoToTheHexPaneWhileTheScriptLogs)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    attach();
    dm->fCoreWait(&dm->fCore(), 0x16); // not logging: nothing
    EXPECT_TRUE(hex.pieces.empty());
    scriptLogging(true);
    // Sixteen wait bytes fill a row, so the seventeenth comes after a line break.
    for (int i = 0; i < 17; ++i)
        dm->fCoreWait(&dm->fCore(), 0x16);
    EXPECT_EQ(hex.text(), QStringLiteral(" 16").repeated(16) + QStringLiteral("\r\n 16"));
    EXPECT_TRUE(dm->logOptions().weHaveWaitEvent);
    exchange(); // the answer starts a new row first
    EXPECT_FALSE(dm->logOptions().weHaveWaitEvent);
    // A new script starts the count again.
    dm->script_BeforeScryptExecute(10, 0, QStringLiteral("start"));
    // Emptied after the script's start, so that only the waits below are judged. Had the count
    // gone on from the 17 above, 16 more would pass 32 and bring a line break.
    hex = {};
    for (int i = 0; i < 16; ++i)
        dm->fCoreWait(&dm->fCore(), 0x15);
    EXPECT_FALSE(hex.text().contains(QStringLiteral("\r\n")));
}

TEST_F(Events, ScriptProgress)
{
    connectTo("KC-49", sim::PacketFormat::Type1, dm_KC49);
    attach();
    int saves = 0;
    dm->logOptions().saveHLOn = true;
    // The two logs add different amounts to one counter: the 1 expected below means one save of
    // the readable log and none of the hex log, for which no flag was set.
    dm->logOptions().autoSaveHumanLog = [&] { ++saves; };
    dm->logOptions().autoSaveHEXLog = [&] { saves += 100; };
    dm->script_BeforeRowExecute(3, QStringLiteral("row")); // no script: nothing
    EXPECT_TRUE(view.message.isEmpty());

    scriptLogging(true);
    dm->script_BeforeScryptExecute(12, 0, QStringLiteral("start"));
    EXPECT_EQ(view.message, QStringLiteral("0: start"));
    EXPECT_EQ(view.maximum, 12);
    dm->script_BeforeRowExecute(3, QStringLiteral("row"));
    EXPECT_EQ(view.message, QStringLiteral("3: row"));
    EXPECT_EQ(view.position, 3);
    pauses.clear();
    dm->script_AfterRowExecute(true, 3, QStringLiteral("done"));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(pauses, QList<int>({5}));
    dm->logOptions().logSepparator = QStringLiteral("\t");
    dm->script_PrintValue(4, QStringLiteral("value 42"));
    EXPECT_EQ(human.rows.value(0), QStringLiteral("\tvalue 42"));
    // A failed script leaves its message and row on view, whereas a successful one clears the
    // message and sets the position back to 0.
    dm->script_AfterScryptExecute(false, 7, QStringLiteral("failed"));
    EXPECT_EQ(view.message, QStringLiteral("7: failed"));
    EXPECT_EQ(view.position, 7);
    dm->script_AfterScryptExecute(true, 9, QStringLiteral("ok"));
    EXPECT_TRUE(view.message.isEmpty());
    EXPECT_EQ(view.position, 0);
}
