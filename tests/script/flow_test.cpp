// Conditionals, questions, loops, jumps, pauses and interruption.
#include "tests/script/ScriptRig.h"

#include <QElapsedTimer>

// The count is tested after the body, so a loop with count zero still makes one pass.
TEST(Loops, BodyRunsCountTimesAndAtLeastOnce)
{
    struct Case {
        const char* file;
        int passes;
    };
    const Case cases[] = {{"loop_three.txt", 3}, {"loop_zero.txt", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // One rig serves both runs on purpose. Labels left over from the first run would show as a
        // wrong number of passes in the second.
        ScriptRig s;
        for (int run = 0; run < 2; ++run) { // a run empties the label store: the second run counts anew
            // The rig keeps adding to this list, so it is emptied to count the lines of one run.
            s.printed.clear();
            ASSERT_TRUE(s.runFile(QString::fromLatin1(c.file)));
            EXPECT_EQ(s.printed.size(), c.passes);
            EXPECT_EQ(s.var(QStringLiteral("n")), QString::number(c.passes));
        }
    }
}

TEST(Loops, BreakLeavesTheLoop)
{
    ScriptRig s;
    // Leaving by break is no error: the run goes on after the loop and succeeds.
    ASSERT_TRUE(s.runFile(QStringLiteral("loop_break.txt")));
    EXPECT_EQ(s.var(QStringLiteral("n")), QStringLiteral("3"));
    EXPECT_EQ(s.printed, QStringList{QStringLiteral("n := 3")});
}

TEST(Jumps, GotoJumpsBackOnlyToAPassedLabel)
{
    ScriptRig s;
    ASSERT_TRUE(s.runFile(QStringLiteral("goto_back.txt")));
    EXPECT_EQ(s.var(QStringLiteral("n")), QStringLiteral("4"));
    EXPECT_EQ(s.printed, QStringList{QStringLiteral("n := 4")}); // goto:later before :later did nothing
}

TEST(Jumps, CheckOfABackwardGotoEndsAndRegistersTheLabels)
{
    ScriptRig s;
    const QString endless = scriptFile(QStringLiteral("goto_endless.txt"));
    EXPECT_TRUE(s.engine.check_ScryptForErrors(endless));
    EXPECT_EQ(s.engine.engineStatus(), es_Prepared);
    // The check does not follow jumps, so it ends even on a script that would run for ever. The
    // newline count equals the row count only while the data file ends with a newline.
    EXPECT_EQ(s.pumps, endless.count(u'\n')); // every row parsed once
    EXPECT_EQ(s.engine.myLabels().rows().size(), 4); // the loop and the jump label
}

TEST(Jumps, EndlessRunStopsWhenThePumpInterrupts)
{
    ScriptRig s;
    // The script has no end of its own, so this hook is what lets the test return. The pump is the
    // only place from which a run on this thread can be interrupted here.
    s.onPump = [&s] {
        if (s.pumps == 50)
            s.engine.set_interruptExecution(true);
    };
    EXPECT_FALSE(s.runFile(QStringLiteral("goto_endless.txt")));
    EXPECT_EQ(s.engine.engineStatus(), es_Stopped);
    EXPECT_EQ(s.code(), -33010);
    // Only the failed result is compared, because the row reached at the fiftieth pump depends on
    // the layout of the script.
    EXPECT_EQ(s.events.last().left(6), QStringLiteral("end 0 "));
}

// Numbers compare by value: 2 > 10 is not met, though as text it would be. Strings mix two rules:
// "=" and "<>" compare the text with its case, while the ordering tests compare lengths, so "abc"
// >= "XYZ" holds as 3 >= 3.
TEST(Conditions, ComparisonsByType)
{
    struct Case {
        const char* type_a;
        const char* a;
        const char* op;
        const char* type_b;
        const char* b;
        bool met;
    };
    // clang-format off
    const Case cases[] = {
        {"integer",  "1",          "<",  "integer",  "2",          true},
        {"integer",  "2",          "<=", "integer",  "2",          true},
        {"integer",  "2",          ">",  "integer",  "10",         false},
        {"byte",     "7",          "=",  "byte",     "7",          true},
        {"word",     "7",          "<>", "word",     "8",          true},
        {"integer",  "1",          "=",  "byte",     "1",          false}, // different types never meet
        {"real",     "1.5",        ">=", "real",     "1.25",       true},
        {"datetime", "01.01.2021", "<",  "datetime", "02.01.2021", true},
        {"string",   "ab",         "<",  "string",   "xyz",        true},  // strings compare by length
        {"string",   "abc",        "=",  "string",   "ABC",        false},
        {"string",   "abc",        "<>", "string",   "ABC",        true},
        {"string",   "abc",        ">=", "string",   "XYZ",        true},
        {"boolean",  "true",       "<=", "boolean",  "false",      false}, // ordering tests of booleans test equality
        {"boolean",  "true",       ">=", "boolean",  "true",       true},
        {"boolean",  "true",       "<",  "boolean",  "false",      false},
        {"boolean",  "false",      ">",  "boolean",  "true",       false},
        {"boolean",  "true",       "<>", "boolean",  "false",      true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The operator is the fifth argument although it stands before the last name in the
        // script. A condition that is met turns hit from 0 to 1.
        const QString script = QStringLiteral("var:%1:a:%2\nvar:%3:b:%4\nvar:integer:hit:0\nif:a:%5:b:set:var:hit:1")
                                   .arg(QLatin1String(c.type_a), QLatin1String(c.a), QLatin1String(c.type_b),
                                        QLatin1String(c.b), QLatin1String(c.op));
        SCOPED_TRACE(script.toStdString());
        ScriptRig s;
        // The run must succeed in both cases: a condition that is not met, or that compares
        // different types, is no error.
        ASSERT_TRUE(s.run(script));
        EXPECT_EQ(s.var(QStringLiteral("hit")), c.met ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST(Conditions, TabEqualsItsWrittenForm)
{
    ScriptRig s;
    // Variable a holds a real TAB character and b the bracketed form, with the backslash doubled
    // for C++.
    ASSERT_TRUE(s.run(QStringLiteral("var:string:a:x\tx\nvar:string:b:x[\\t]x\nvar:integer:hit:0\n"
                                     "if:a:=:b:set:var:hit:1")));
    EXPECT_EQ(s.var(QStringLiteral("hit")), QStringLiteral("1"));
}

TEST(Conditions, ThenAndElseRowsChooseTheStatement)
{
    struct Case {
        const char* file;
        const char* result;
    };
    // each script sets r by the branch it takes; its last row is always reached
    const Case cases[] = {
        {"if_then_met.txt", "then"},     {"if_then_not_met.txt", "none"},  {"if_else_met.txt", "row"},
        {"if_else_not_met.txt", "else"}, {"if_then_else_met.txt", "then"}, {"if_then_else_not_met.txt", "else"},
        {"if_nested.txt", "inner"},      {"if_last_row.txt", "then"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ScriptRig s;
        ASSERT_TRUE(s.runFile(QString::fromLatin1(c.file)));
        EXPECT_EQ(s.var(QStringLiteral("r")), QString::fromLatin1(c.result));
        // Guards against a branch that swallows the rows after it, which the check of r alone
        // would not notice.
        EXPECT_EQ(s.var(QStringLiteral("last")), QStringLiteral("1"));
    }
}

TEST(Conditions, AnIncrementOnTheConditionRowIsTakenForAnIncrement)
{
    ScriptRig s;
    // The condition 1 < 2 is met, so the failure comes from how the row is read and not from the
    // comparison. Moved to a "then:" row, the same increment works and gives 1 + 1 = 2.
    EXPECT_FALSE(s.run(QStringLiteral("var:integer:a:1\nvar:integer:b:2\nif:a:<:b:inc:var:a:1")));
    EXPECT_EQ(s.code(), -33008);
    ASSERT_TRUE(s.run(QStringLiteral("var:integer:a:1\nvar:integer:b:2\nif:a:<:b\nthen:inc:var:a:1")));
    EXPECT_EQ(s.var(QStringLiteral("a")), QStringLiteral("2"));
}

TEST(Questions, AnswersChooseTheBranch)
{
    // The default button is Yes whatever the user answers, so both cases expect the same one.
    struct Case {
        int answer;
        const char* result;
        int defaultButton;
    };
    const Case cases[] = {{idYes, "yes", idYes}, {idNo, "no", idYes}};
    for (const Case& c : cases) {
        ScriptRig s;
        s.boxAnswer = c.answer;
        ASSERT_TRUE(s.runFile(QStringLiteral("if_question.txt")));
        EXPECT_EQ(s.var(QStringLiteral("r")), QString::fromLatin1(c.result));
        // Fatal, since box 0 is read right after.
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].text, QStringLiteral("go\ton?")); // lower case, symbols expanded
        EXPECT_EQ(s.boxes[0].defaultButton, c.defaultButton);
        EXPECT_EQ(s.boxes[0].buttons, TBoxButtons::YesNo);
    }
}

// A No lets the run go on and r reaches 2. A Yes ends it with the same state and code as an
// interruption, with r still 1. The default button is No, the opposite of if_question.
TEST(Questions, ExitQuestionStopsTheRunOnYes)
{
    ScriptRig s;
    s.boxAnswer = idNo;
    EXPECT_TRUE(s.runFile(QStringLiteral("exit_question.txt")));
    EXPECT_EQ(s.var(QStringLiteral("r")), QStringLiteral("2"));
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].defaultButton, idNo);

    s.boxAnswer = idYes;
    EXPECT_FALSE(s.runFile(QStringLiteral("exit_question.txt")));
    EXPECT_EQ(s.engine.engineStatus(), es_Stopped);
    EXPECT_EQ(s.code(), -33010);
    EXPECT_EQ(s.var(QStringLiteral("r")), QStringLiteral("1"));
}

// Up to 100 the pause is one sleep of the exact length. Above that it is cut into steps of 100 and
// rounded up, so 250 becomes three steps, 300 in all, with one pump for each step. The sign is
// ignored, and zero or a missing number sleeps not at all.
TEST(Pauses, LongPausesGoInStepsThroughThePump)
{
    struct Case {
        const char* row;
        std::vector<int> steps;
        int pumps; // beyond the one before the row
    };
    const Case cases[] = {
        {"#50", {50}, 0}, {"#100", {100}, 0}, {"#250", {100, 100, 100}, 3}, {"#-250", {100, 100, 100}, 3},
        {"#0", {}, 0},    {"#", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ScriptRig s;
        ASSERT_TRUE(s.run(QString::fromLatin1(c.row)));
        EXPECT_EQ(s.sleeps, c.steps);
        // The 1 is the pump before the row itself, so "#250" gives 4 in total.
        EXPECT_EQ(s.pumps, 1 + c.pumps);
    }
}

TEST(Pauses, APauseEndsEarlyWhenInterrupted)
{
    ScriptRig s;
    s.onPump = [&s] {
        // The first pump belongs to the row and the next two to the pause, so the flag is set with
        // two of the ten steps slept.
        if (s.pumps == 3)
            s.engine.set_interruptExecution(true);
    };
    EXPECT_FALSE(s.run(QStringLiteral("#1000\n;not reached")));
    EXPECT_EQ(s.sleeps.size(), 2u);
    EXPECT_EQ(s.engine.engineStatus(), es_Stopped);
    EXPECT_EQ(s.code(), -33010);
}

TEST(Pauses, RealPauseTakesItsRoundedUpTime)
{
    ScriptRig s;
    // An empty function takes away the rig's recording of sleeps.
    s.engine.set_SleepStep({}); // the thread really sleeps
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(s.run(QStringLiteral("#250")));
    // Three steps of 100 milliseconds make at least 300. There is no upper bound, because a busy
    // machine may sleep longer.
    EXPECT_GE(timer.elapsed(), 300);
}
