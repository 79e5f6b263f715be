// The component: its initial state, whole-script results and states, events of a run.
#include "tests/script/ScriptRig.h"

#include "support/TProgramFormats.h"

TEST(Engine, StartsInItsInitialState)
{
    TScriptEngine e;
    EXPECT_EQ(e.currentIndex(), -1);
    EXPECT_TRUE(e.stopOnError());
    EXPECT_FALSE(e.interruptExecution());
    EXPECT_TRUE(e.trimLine_BeforeExecution());
    EXPECT_EQ(e.engineStatus(), es_Initialisation);
    EXPECT_EQ(e.fiscalDevice(), nullptr);
    EXPECT_EQ(e.misc(), nullptr);
    EXPECT_EQ(e.eContainer(), nullptr);
    EXPECT_TRUE(e.last_Output().isEmpty());
    EXPECT_TRUE(e.isKeyWord(QStringLiteral("VarAndValue")));
    EXPECT_TRUE(e.isKeyWord(QStringLiteral("exit_question")));
    EXPECT_FALSE(e.isKeyWord(QStringLiteral("goto"))); // a special symbol, not a keyword
    // without the utility component nothing runs, and nothing is fired
    bool fired = false;
    e.OnAfterScryptExecute = [&fired](TScriptEngine*, bool, int, const QString&) { fired = true; };
    EXPECT_FALSE(e.execute_Scrypt(QStringLiteral("; row")));
    EXPECT_FALSE(e.check_ScryptForErrors(QStringLiteral("; row")));
    EXPECT_FALSE(fired);
}

TEST(Engine, StateOrdinalsAreFixed)
{
    EXPECT_EQ(int(es_Initialisation), 0);
    EXPECT_EQ(int(es_Stopped), 4);
    EXPECT_EQ(int(es_SuccesfullyFinished), 5);
    EXPECT_EQ(int(es_UnSuccesfullyFinished), 6);
    EXPECT_EQ(int(es_StopOnError), 7);
    EXPECT_EQ(int(it_StopAfterError), 50); // 51 statement kinds
}

TEST(Engine, EmptyScriptGivesItsCode)
{
    ScriptRig s;
    EXPECT_FALSE(s.engine.check_ScryptForErrors(QString()));
    EXPECT_EQ(s.code(), -33009);
    EXPECT_EQ(s.engine.engineStatus(), es_Initialisation);
    EXPECT_FALSE(s.run(QString()));
    EXPECT_EQ(s.code(), -33009);
    EXPECT_EQ(s.events, QStringList{QStringLiteral("end 0 -1 ")});
}

TEST(Engine, BlankRowsCheckAndRun)
{
    ScriptRig s;
    const QString blanks = QStringLiteral("  \n\t\n\r\n \r");
    EXPECT_TRUE(s.engine.check_ScryptForErrors(blanks));
    EXPECT_EQ(s.engine.engineStatus(), es_Prepared);
    EXPECT_TRUE(s.run(blanks));
    EXPECT_EQ(s.engine.engineStatus(), es_SuccesfullyFinished);
    EXPECT_EQ(s.code(), 0);
    EXPECT_EQ(s.engine.myScrypt().size(), 4);
}

TEST(Engine, CheckStopsAtTheFirstFailingRow)
{
    ScriptRig s;
    EXPECT_FALSE(s.engine.check_ScryptForErrors(scriptFile(QStringLiteral("fails_at_row_5.txt"))));
    EXPECT_EQ(s.engine.currentIndex(), 5);
    EXPECT_EQ(s.engine.engineStatus(), es_StopOnError);
    EXPECT_EQ(s.code(), -33012);
    EXPECT_TRUE(s.events.isEmpty()); // a check fires no events
}

TEST(Engine, StopOnErrorDecidesWhetherTheRunGoesOn)
{
    ScriptRig s;
    EXPECT_FALSE(s.runFile(QStringLiteral("fails_at_row_5.txt")));
    EXPECT_EQ(s.engine.engineStatus(), es_StopOnError);
    EXPECT_EQ(s.engine.currentIndex(), 5);
    EXPECT_EQ(s.var(QStringLiteral("after")), QStringLiteral("<none>"));

    s.engine.set_stopOnError(false);
    EXPECT_TRUE(s.runFile(QStringLiteral("fails_at_row_5.txt"))); // the last row's result
    EXPECT_EQ(s.var(QStringLiteral("after")), QStringLiteral("1"));
    EXPECT_FALSE(s.run(QStringLiteral(";first\n1x,2"))); // a failing last row
    EXPECT_NE(s.engine.engineStatus(), es_SuccesfullyFinished);
}

TEST(Engine, RowOperationsCheckTheIndex)
{
    ScriptRig s;
    ASSERT_TRUE(s.engine.check_ScryptForErrors(QStringLiteral("; one")));
    s.engine.set_currentIndex(-3);
    EXPECT_FALSE(s.engine.parse_CurrentRow());
    EXPECT_EQ(s.code(), -9);
    s.engine.set_currentIndex(7); // past the last row: nothing to read
    EXPECT_FALSE(s.engine.parse_CurrentRow());
    EXPECT_EQ(s.code(), -33008);
    s.engine.set_currentIndex(-3); // a row run starts from the first row
    EXPECT_TRUE(s.engine.execute_CurrentRow());
    EXPECT_EQ(s.engine.currentIndex(), 1);
}

TEST(Engine, RunLeavesNoExceptionAndKeepsTheProgramFormats)
{
    ScriptRig s;
    const TFormatSettings before = TFormatSettings::global();
    ASSERT_TRUE(s.runFile(QStringLiteral("formats.txt")));
    EXPECT_EQ(s.var(QStringLiteral("r")), QStringLiteral("3,5"));
    EXPECT_EQ(s.var(QStringLiteral("d")), QStringLiteral("2021/03/05"));
    EXPECT_EQ(s.engine.formatSettings().DecimalSeparator, u',');
    // the program's own formats, and what a tool formats with them, are unchanged
    EXPECT_EQ(TFormatSettings::global(), before);
    EXPECT_EQ(TFormatSettings::global().DateTimeToStr(QDateTime(QDate(2021, 3, 5), QTime(9, 7, 3))),
              QStringLiteral("05.03.2021 09:07:03"));
    // the next run starts from the program's formats again
    ASSERT_TRUE(s.run(QStringLiteral("var:real:r:1.5\ninc:var:r:2")));
    EXPECT_EQ(s.var(QStringLiteral("r")), QStringLiteral("3.5"));
}

// Each format statement sets one field of the engine's own formats, from the
// program's formats the run started with; the program's formats stay as they were.
TEST(EngineFormats, EachStatementSetsItsOwnFieldOnly)
{
    struct Case {
        const char* statement;
        std::function<void(TFormatSettings&)> expect;
    };
    const Case cases[] = {
        {"set:date_separator:-", [](TFormatSettings& f) { f.DateSeparator = u'-'; }},
        {"set:time_separator:h", [](TFormatSettings& f) { f.TimeSeparator = u'h'; }},
        {"set:decimal_separator:,", [](TFormatSettings& f) { f.DecimalSeparator = u','; }},
        {"set:short_date_format:yyyy/mm/dd", [](TFormatSettings& f) { f.ShortDateFormat = QStringLiteral("yyyy/mm/dd"); }},
        {"set:short_time_format:hh:nn", [](TFormatSettings& f) { f.ShortTimeFormat = QStringLiteral("hh:nn"); }},
        {"set:long_time_format:hh:nn:ss.zzz", [](TFormatSettings& f) { f.LongTimeFormat = QStringLiteral("hh:nn:ss.zzz"); }},
        {"set:long_date_format:dd mmmm yyyy", [](TFormatSettings& f) { f.LongDateFormat = QStringLiteral("dd mmmm yyyy"); }},
    };
    for (const Case& c : cases) {
        ScriptRig s;
        const TFormatSettings program = TFormatSettings::global(); // as the rig left them
        ASSERT_TRUE(s.run(QString::fromUtf8(c.statement))) << c.statement;
        TFormatSettings expected = program;
        c.expect(expected);
        EXPECT_EQ(s.engine.formatSettings(), expected) << c.statement;
        EXPECT_EQ(TFormatSettings::global(), program) << c.statement;
    }
}

// The engine takes the program's formats when a script is loaded, not when the
// engine is made: a change of the program's formats in between reaches the next run.
TEST(EngineFormats, EachRunStartsFromTheProgramFormatsInForceThen)
{
    const TFormatSettingsGuard restore;
    ScriptRig s;
    TFormatSettings changed = TFormatSettings::global();
    changed.DateSeparator = u'/';
    changed.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    TProgramFormats::put_InForce(changed);
    ASSERT_TRUE(s.run(QStringLiteral("var:datetime:d:2021/03/04\nincdate:d:day:1")));
    EXPECT_EQ(s.engine.formatSettings(), TFormatSettings::global());
    EXPECT_EQ(s.var(QStringLiteral("d")), QStringLiteral("2021/03/05"));
    // and a script's own separator is gone at the next run
    ASSERT_TRUE(s.run(QStringLiteral("set:date_separator:-")));
    EXPECT_EQ(s.engine.formatSettings().DateSeparator, u'-');
    ASSERT_TRUE(s.run(QStringLiteral("var:datetime:d:2021/03/04")));
    EXPECT_EQ(s.engine.formatSettings().DateSeparator, u'/');
}

// With the program's own formats in force (date separator "-", short date format
// "dd.mm.yyyy") a date is written as 01.02.2021; the engine reads back what it writes.
TEST(EngineFormats, DatesWrittenInTheProgramsFormatsReadBack)
{
    const TFormatSettingsGuard restore;
    ScriptRig s;
    TProgramFormats::put_InForce(TProgramFormats::startUp());
    struct Case {
        const char* script;
        bool ok;
        const char* value;
    };
    const Case cases[] = {
        {"var:datetime:d:01.02.2021\nincdate:d:day:1\nincdate:d:day:1", true, "03.02.2021"},
        {"var:datetime:d:01-02-2021\nincdate:d:month:1\nincdate:d:month:1", true, "01.04.2021"},
        {"var:datetime:d:31.12.2021 23:59:59\nincdate:d:sec:1", true, "01.01.2022"},
        {"var:datetime:d:01.02-2021", false, ""}, // one date, one separator
        {"var:datetime:d:01/02/2021", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // the check pass declares no variables: it takes the declaration alone
        EXPECT_EQ(s.engine.check_ScryptForErrors(QString::fromUtf8(c.script).section(u'\n', 0, 0)), c.ok);
        EXPECT_EQ(s.run(QString::fromUtf8(c.script)), c.ok);
        if (c.ok)
            EXPECT_EQ(s.var(QStringLiteral("d")), QString::fromUtf8(c.value));
        else
            EXPECT_EQ(s.code(), -33012);
    }
}
