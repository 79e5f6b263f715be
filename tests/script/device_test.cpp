// Device rows against the simulator over TCP.
#include "tests/script/ScriptRig.h"

#include "support/TFormatSettings.h"

namespace {

// A fresh rig is built for each test, so requests, variables and events do not carry over between
// tests. SetUp asserts the connection, and a fatal failure there keeps the test body from running
// against a device that is not there.
class DeviceRows : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(s.connect()); }
    ScriptRig s;
};

// The same fixture over the other protocol. Its tests feed answers that open with a code closed by
// a TAB, such as "-112233\t", which must end up as the error code of the row.
class DeviceRowsType2 : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(s.connect(protocol_Type2)); }
    ScriptRig s;
};

} // namespace

TEST_F(DeviceRows, SpecialSymbolsReachTheDeviceAsBytes)
{
    // A row is a command number, then a comma and the data. Data may hold commas itself, so
    // "12,A,B,C" sends "A,B,C" whole, and a row with or without a trailing comma sends empty data.
    // In the last case [ABC] leaves nothing, while [ST] leaves its two letters.
    struct Case {
        const char* row;
        uint16_t cmd;
        // Literals are split where a digit follows a hex escape: "\x09" "1" is two bytes, while
        // "\x091" would be read as one oversized escape.
        QByteArray data;
    };
    // clang-format off
    const Case cases[] = {
        {"38,[TAB]1[TAB]0[TAB]", 38, QByteArray("\x09\x31\x09\x30\x09")},
        {"38,  [TAB]1  ",        38, QByteArray("\x09" "1")},   // trimmed before the expansion
        {"12,A,B,C",             12, QByteArray("A,B,C")},
        {"12",                   12, QByteArray()},
        {"90,",                  90, QByteArray()},
        {"45,[\\1B]x[ABC][ST]",  45, QByteArray("\x1B" "xST")},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Requests pile up in the simulator. Without clearing, the second "12" row would find two
        // requests for its command and the count below would fail.
        s.simulator.clearRequests();
        ASSERT_TRUE(s.run(QString::fromLatin1(c.row)));
        const auto sent = s.requests(c.cmd);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].data, c.data);
    }
}

TEST_F(DeviceRows, AnswerFieldsByNumber)
{
    // Fields count from 1, so both 0 and one past the last field give -33015. An empty field such
    // as the second of "A,,B" is a valid result, and only the code tells it from a missing one.
    struct Case {
        QByteArray answer;
        int field;
        bool ok;
        int code;
        QString value;
    };
    // clang-format off
    const Case cases[] = {
        {"P,12,34", 1, true,  0,      "P"},
        {"P,12,34", 2, true,  0,      "12"},
        {"P,12,34", 3, true,  0,      "34"},
        {"P,12,34", 4, false, -33015, ""},
        {"A,,B",    2, true,  0,      ""},
        {"A\tB,C",  3, true,  0,      "C"},   // TAB and "," both separate
        {"P,12,34", 0, false, -33015, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        s.simulator.setAnswer(50, c.answer);
        // The script text holds a place marker that takes the field number.
        const QString script = scriptFile(QStringLiteral("field_by_number.txt")).arg(c.field);
        EXPECT_EQ(s.run(script), c.ok);
        EXPECT_EQ(s.code(), c.code);
        EXPECT_EQ(s.var(QStringLiteral("f")), c.value);
        // Checked for the refused fields too: a field that cannot be read does not cost the script
        // the answer as a whole.
        EXPECT_EQ(s.var(QStringLiteral("whole")), QString::fromLatin1(c.answer));
    }
}

TEST_F(DeviceRows, FieldIntoANumberVariableMustBeANumber)
{
    s.simulator.setAnswer(50, "P,12");
    EXPECT_TRUE(s.run(QStringLiteral("50,\nvar:integer:n:0\nget:fieldby:2:n")));
    EXPECT_EQ(s.var(QStringLiteral("n")), QStringLiteral("12"));
    // Here n starts at 0 again, so finding it empty afterwards proves that the field row cleared
    // it and did not just leave the declared value.
    EXPECT_FALSE(s.run(QStringLiteral("50,\nvar:integer:n:0\nget:fieldby:1:n")));
    EXPECT_EQ(s.var(QStringLiteral("n")), QString()); // emptied first, "P" refused
}

TEST_F(DeviceRows, PcClockSetsTheDateAndTime)
{
    // A fixed clock makes the sent text predictable. It goes out day first with a two-digit year
    // and leading zeros: 5 March 2021, 9:07:03 becomes "05-03-21 09:07:03".
    s.engine.set_Clock([] { return QDateTime(QDate(2021, 3, 5), QTime(9, 7, 3)); });
    for (const char* row : {"$", "set:datetime:now", "set:date_time:now"}) {
        SCOPED_TRACE(row);
        s.simulator.clearRequests();
        ASSERT_TRUE(s.run(QString::fromLatin1(row)));
        const auto sent = s.requests(61);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].data, QByteArray("05-03-21 09:07:03"));
    }
}

TEST_F(DeviceRows, DateAndTimeStatements)
{
    s.simulator.setAnswer(62, "05-03-21 09:07:03");
    ASSERT_TRUE(s.runFile(QStringLiteral("date_time.txt")));
    const auto sets = s.requests(61);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].data, QByteArray("01-02-21 10:00:00"));
    EXPECT_EQ(sets[1].data, QByteArray("05-03-21 09:07:03")); // from the variable
    EXPECT_EQ(s.var(QStringLiteral("d")), QStringLiteral("05-03-21 09:07:03"));
    EXPECT_EQ(s.var(QStringLiteral("out")), QStringLiteral("05-03-21 09:07:03"));
    // without the script's formats the answer does not read as a date
    EXPECT_FALSE(s.run(QStringLiteral("var:datetime:d:01.01.2021\nget:datetime:to:d")));
    // Unlike a refused field for a number variable, a refused date leaves the variable with its
    // declared value.
    EXPECT_EQ(s.var(QStringLiteral("d")), QStringLiteral("01.01.2021"));
}

TEST_F(DeviceRows, CommandsWithAVariableAsInput)
{
    EXPECT_FALSE(s.runFile(QStringLiteral("variable_input.txt")));
    EXPECT_EQ(s.code(), -33008);
    // The index stays on the refused row, and the two requests below come from rows before it.
    EXPECT_EQ(s.engine.currentIndex(), 5);
    const auto sent = s.requests(90);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].data, QByteArray("1"));
    EXPECT_EQ(sent[1].data,
              QByteArray("\x09"
                         "1")); // the value's symbols are expanded too
    EXPECT_TRUE(s.requests(33).empty()); // a boolean is refused before anything is sent
}

TEST_F(DeviceRows, SampleScriptRunsEndToEnd)
{
    ASSERT_TRUE(s.runFile(QStringLiteral("sample.txt")));
    EXPECT_EQ(s.engine.engineStatus(), es_SuccesfullyFinished);
    EXPECT_EQ(s.requests(90).size(), 5u);
    EXPECT_EQ(s.var(QStringLiteral("new_serial_number")), QStringLiteral("KAZ5AH600STAN"));
    EXPECT_EQ(s.var(QStringLiteral("first_number")), QStringLiteral("6"));
    EXPECT_EQ(s.var(QStringLiteral("second_number")), QStringLiteral("500"));
    ASSERT_EQ(s.boxes.size(), 6u); // the message and five values
    // Box 0 is the message, so the first value is box 1. It shows the text the variable had when
    // its row ran; by the end of the script the value has changed to the one checked above.
    EXPECT_EQ(s.boxes[1].text,
              QStringLiteral("The value of the variable \"new_serial_number\" is: \r\n\"KAZ1AH1000STAN\""));
}

TEST_F(DeviceRows, EveryConstructRunsEndToEnd)
{
    s.engine.set_Clock([] { return QDateTime(QDate(2021, 3, 5), QTime(9, 7, 3)); });
    s.simulator.setAnswer(62, "05-03-21 09:07:03");
    s.simulator.setAnswer(50, "P,12,34");
    // Answers are keyed by the question's text, so the two questions of one script can get
    // different ones.
    s.answerFor = {{QStringLiteral("continue?"), idYes}, {QStringLiteral("Stop now?"), idNo}};
    // Taken before the run and compared at the end: whatever formats the script sets, the
    // program's own must come out unchanged.
    const TFormatSettings before = TFormatSettings::global();

    ASSERT_TRUE(s.runFile(QStringLiteral("all_constructs.txt"))) << s.code();
    EXPECT_EQ(s.engine.engineStatus(), es_SuccesfullyFinished);
    const QStringList printed = {
        "s := __xyz1",
        "out := 000000",
        "field := same",
        "b := 6",
        "w := 1001",
        "r := 3.5",
        "d := 27.02.2021",
        "d := 05-03-21 09:07:03",
        "out := 05-03-21 09:07:03",
        "field := 12",
        "i := 13",
    };
    // Order counts here, since d and out are printed twice with different values. The second
    // "field" is field 2 of the answer "P,12,34".
    EXPECT_EQ(s.printed, printed);
    QStringList boxes;
    for (const TMessageBoxRequest& r : s.boxes)
        boxes << r.text;
    EXPECT_EQ(
        boxes,
        (QStringList{"The value of the variable \"s\" is: \r\n\"__xyz1\"", "continue?", "Stop now?", "Hello\tworld"}));
    // Braces make a list with the one element 50; parentheses would make fifty zeros.
    EXPECT_EQ(s.sleeps, std::vector<int>{50});
    struct Sent {
        uint16_t cmd;
        QByteArray data;
    };
    const Sent sent[] = {{90, ""},
                         {38, "\t1\t0\t"},
                         {61, "05-03-21 09:07:03"},
                         {61, "01-02-21 10:00:00"},
                         {62, ""},
                         {62, ""},
                         {50, ""},
                         {90, "__xyz1"},
                         {45, "__xyz1"}};
    std::vector<sim::SimRequest> requests;
    for (const sim::SimRequest& r : s.simulator.requests()) {
        // Command 74 is left out, so when and how often it is sent does not matter here. Any other
        // extra request still fails the size check.
        if (r.cmd != 74)
            requests.push_back(r);
    }
    // Must be fatal, because the loop runs to the number of requests and would read past the end
    // of sent if there were more.
    ASSERT_EQ(requests.size(), std::size(sent));
    for (std::size_t k = 0; k < requests.size(); ++k) {
        EXPECT_EQ(requests[k].cmd, sent[k].cmd) << k;
        EXPECT_EQ(requests[k].data, sent[k].data) << k;
    }
    EXPECT_EQ(TFormatSettings::global(), before);
}

// An "after" event carries the index and text of the row to come, not of the row just run: "after
// 1 1 50,x" closes row 0. After the last row the index stays at 3 and the text is empty. The
// device event falls between the "before" and "after" of its row.
TEST_F(DeviceRows, EventsFireInOrderWithTheirRows)
{
    s.simulator.setAnswer(50, "P,1");
    ASSERT_TRUE(s.runFile(QStringLiteral("events.txt")));
    const QStringList expected = {
        "start 4 0 var:integer:n:7", "before 0 var:integer:n:7", "after 1 1 50,x",       "before 1 50,x",
        "device 1 0 x P,1",          "after 1 2 print:var:n",    "before 2 print:var:n", "print 2 n := 7",
        "after 1 3 ; the end",       "before 3 ; the end",       "after 1 3 ",           "end 1 3 ",
    };
    EXPECT_EQ(s.events, expected);
}

TEST_F(DeviceRows, InterruptionFromThePumpStopsTheRun)
{
    s.onPump = [this] {
        // A full run of this script sends command 90 five times, so stopping at two shows that the
        // flag is seen before the third goes out.
        if (s.requests(90).size() == 2)
            s.engine.set_interruptExecution(true);
    };
    EXPECT_FALSE(s.runFile(QStringLiteral("sample.txt")));
    EXPECT_EQ(s.code(), -33010);
    EXPECT_EQ(s.engine.engineStatus(), es_Stopped);
    EXPECT_EQ(s.requests(90).size(), 2u);
}

TEST_F(DeviceRowsType2, StopAfterErrorStopsAtTheFailingDeviceRowAndReportsIt)
{
    s.simulator.setHandler([](uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
        if (cmd == 45)
            return QByteArray("-112233\t");
        // No value leaves the other commands to the simulator's usual answer.
        return std::nullopt;
    });
    // With the engine's own switch off, only the statement in the script can stop the run.
    s.engine.set_stopOnError(false);
    EXPECT_FALSE(s.runFile(QStringLiteral("stop_after_error.txt")));
    EXPECT_EQ(s.engine.engineStatus(), es_StopOnError);
    EXPECT_EQ(s.engine.currentIndex(), 3); // the failing row itself, not the row after it
    EXPECT_EQ(s.code(), -112233);
    EXPECT_EQ(s.events.last(), QStringLiteral("end 0 3 45,"));
    // The two spaces in a row enclose the empty input of "45,".
    EXPECT_TRUE(s.events.contains(QStringLiteral("device 3 -112233  -112233\t")));
    EXPECT_TRUE(s.requests(46).empty()); // nothing after the failing row
    EXPECT_EQ(s.requests(45).size(), 1u); // and the failing command went once
}

TEST_F(DeviceRowsType2, WithoutStoppingAFailingDeviceRowIsPassedOver)
{
    s.simulator.setHandler([](uint16_t cmd, const QByteArray&) -> std::optional<QByteArray> {
        if (cmd == 45)
            return QByteArray("-112233\t");
        return std::nullopt;
    });
    s.engine.set_stopOnError(false);
    // The run succeeds because its result is that of the last row, here command 46.
    EXPECT_TRUE(s.run(QStringLiteral("45,\n46,")));
    EXPECT_EQ(s.requests(45).size(), 1u);
    EXPECT_EQ(s.requests(46).size(), 1u);
}

TEST_F(DeviceRowsType2, AnswerCodeOfIdentificationOnlyWhenAsked)
{
    s.simulator.setAnswer(90, "-5\tName\t");
    QString out;
    // Command 90 with no closing TAB in its input gets the answer back untouched, so "-5" is data
    // here. With "1[TAB]" the same answer is read as a code and the call fails with -5.
    EXPECT_TRUE(s.engine.execute_CustomCommand(90, QString(), out)); // input without a closing TAB
    EXPECT_EQ(out, QStringLiteral("-5\tName\t"));
    EXPECT_EQ(s.engine.last_Output(), out);
    EXPECT_FALSE(s.engine.execute_CustomCommand(90, QStringLiteral("1[TAB]"), out));
    EXPECT_EQ(s.code(), -5);
    s.simulator.setAnswer(47, "x\t");
    // Command 47 has its code read even with empty input, and "x" is not a number, hence -10521.
    EXPECT_FALSE(s.engine.execute_CustomCommand(47, QString(), out));
    EXPECT_EQ(s.code(), -10521);
}

TEST(DeviceRowsWiring, MissingComponentsGiveTheirCodes)
{
    ScriptRig s;
    // A marker text: the failing call must not write to its output.
    QString out = QStringLiteral("kept");
    s.engine.set_fiscalDevice(nullptr);
    EXPECT_FALSE(s.engine.execute_CustomCommand(90, QString(), out));
    EXPECT_EQ(s.code(), -33013);
    EXPECT_EQ(out, QStringLiteral("kept"));
    EXPECT_FALSE(s.run(QStringLiteral("90,")));
    EXPECT_EQ(s.code(), -33013);
    {
        TFiscalDevice removed;
        s.engine.set_fiscalDevice(&removed);
    } // the core goes first: the engine forgets it
    // The engine must drop its pointer when the device is destroyed, or the next run would use a
    // dead object.
    EXPECT_EQ(s.engine.fiscalDevice(), nullptr);
    EXPECT_FALSE(s.run(QStringLiteral("90,")));
    EXPECT_EQ(s.code(), -33013);
    {
        TFDMisc misc;
        s.engine.set_misc(&misc);
    }
    EXPECT_EQ(s.engine.misc(), nullptr);
    EXPECT_FALSE(s.engine.execute_CustomCommand(90, QString(), out));
    // The device is missing as well at this point, yet the code is the one for misc, so misc is
    // tested first.
    EXPECT_EQ(s.code(), -33014);
}
