// What the variable statements do when they run: short scripts as vectors.
#include "tests/script/ScriptRig.h"

namespace {

struct StatementCase {
    const char* script; // rows separated by "\n"
    bool ok;
    int code;
    const char* var;
    QString value;
};

} // namespace

TEST(Statements, VariableVectors)
{
    // clang-format off
    const StatementCase cases[] = {
        {"var:byte:b:250\ninc:var:b:10",                false, -33012, "b", "250"},
        {"var:byte:b:250\ndec:var:b:251",               false, -33012, "b", "250"},
        {"var:byte:b:250\ninc:var:b:5",                 true,  0,      "b", "255"},
        {"var:word:w:65535\ninc:var:w:1",               false, -33012, "w", "65535"},
        {"var:integer:i:2147483647\ninc:var:i:1",       false, -33012, "i", "2147483647"},
        {"var:integer:i:-5\ndec:var:i:10",              true,  0,      "i", "-15"},
        {"var:integer:i:1\ninc:var:i:x",                false, 0,      "i", "1"},   // no code of its own
        {"var:real:r:1.5\ninc:var:r:2",                 true,  0,      "r", "3.5"},
        {"var:real:r:1.5\ndec:var:r:0.25",              true,  0,      "r", "1.25"},
        {"var:string:s:abc\ninc:var:s:1",               true,  0,      "s", "abc"},
        {"var:integer:x:1\nvar:integer:x:9",            true,  0,      "x", "1"},   // the first declaration wins
        {"VAR:INTEGER:Count:5",                         true,  0,      "count", "5"},
        {"var:string:s:  two blanks  ",                 true,  0,      "s", "  two blanks  "},
        {"var:integer:i:  7  ",                         true,  0,      "i", "7"},
        {"var:byte:b:1\nset:var:b:300",                 true,  0,      "b", "300"}, // set only tests for an integer
        {"var:byte:b:1\nset:var:b:x",                   false, 0,      "b", "1"},
        {"var:boolean:f:true\nset:var:f:TRUE",          false, 0,      "f", "true"},
        {"var:string:s:a\nset:var:s:x:y",               true,  0,      "s", "x:y"}, // values may hold colons
        {"var:datetime:d:31.01.2021\nincdate:d:month:1", true, 0,      "d", "28.02.2021"},
        {"var:datetime:d:31.01.2020\nincdate:d:year:1", true,  0,      "d", "31.01.2021"},
        {"var:datetime:d:29.02.2020\nincdate:d:year:1", true,  0,      "d", "28.02.2021"},
        {"var:datetime:d:01.03.2021\nincdate:d:day:-2", true,  0,      "d", "03.03.2021"},
        {"var:datetime:d:01.03.2021\ndecdate:d:day:2",  true,  0,      "d", "27.02.2021"},
        {"var:datetime:d:01.03.2021\nincdate:d:hour:25", true, 0,      "d", "02.03.2021 01:00:00"},
        {"var:datetime:d:01.03.2021\ndecdate:d:min:1",  true,  0,      "d", "28.02.2021 23:59:00"},
        {"var:datetime:d:01.03.2021\nincdate:d:sec:61", true,  0,      "d", "01.03.2021 00:01:01"},
        {"var:datetime:d:01.03.2021\nincdate:d:week:1", true,  0,      "d", "01.03.2021"},
        {"var:datetime:d:01.03.2021\nincdate:d:day:0",  false, 0,      "d", "01.03.2021"},
        {"var:string:s:ab\nconcat:varandvalue:s:Cd:e",  true,  0,      "s", "abCd:e"},
        {"var:string:s:S\nvar:integer:n:12\nvar:real:r:0.5\nconcat:vars:s:n:r:s", true, 0, "s", "S120.5S"},
        {"var:integer:n:1\nconcat:vars:n:n",            false, -33008, "n", "1"},   // the target must be a string
        {"var:string:s:7\npadvar:left:4:0:s",           true,  0,      "s", "0007"},
        {"var:string:s:7\npadvar:LEFT:4:0:s",           true,  0,      "s", "7000"}, // only "left" pads on the left
        {"var:string:s:7\npadvar:right:4:ab:s",         true,  0,      "s", "7ab"},  // whole copies only
        {"var:string:s:12345\npadvar:left:4:0:s",       true,  0,      "s", "12345"},
        {"var:string:s:7\npadvar:left:4::s",            false, -33012, "s", "7"},
        {"var:string:s:7\nvar:integer:c:3\nvar:string:p:*\npadingwith:left:c:p:s", true, 0, "s", "**7"},
        {"var:string:s:7\nvar:string:c:x\nvar:string:p:*\npadingwith:left:c:p:s", false, -33012, "s", "7"},
        {"var:integer:a:1\nvar:integer:b:2\nset:var:fromvar:a:b", true, 0, "a", "2"},
        {"var:integer:a:1\nvar:string:b:2\nset:var:fromvar:a:b", false, -9, "a", "1"},
    };
    // clang-format on
    ScriptRig s;
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(s.run(QString::fromUtf8(c.script)), c.ok);
        EXPECT_EQ(s.code(), c.code);
        EXPECT_EQ(s.var(QString::fromUtf8(c.var)), c.value);
    }
}

TEST(Statements, ShowAndPrintReportTheValue)
{
    ScriptRig s;
    ASSERT_TRUE(s.runFile(QStringLiteral("show_and_print.txt")));
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].text, QStringLiteral("The value of the variable \"Name\" is: \r\n\"Ivan Petrov\""));
    EXPECT_EQ(s.boxes[0].buttons, TBoxButtons::Ok);
    EXPECT_EQ(s.printed, QStringList{QStringLiteral("Name := Ivan Petrov")});
}

TEST(Statements, MessagesExpandSpecialSymbols)
{
    ScriptRig s;
    ASSERT_TRUE(s.run(QStringLiteral("^Line one[NEW LINE]Line two")));
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].text, QStringLiteral("Line one\r\nLine two"));
}

TEST(Statements, StopAfterErrorSwitchesStopping)
{
    ScriptRig s;
    EXPECT_TRUE(s.run(QStringLiteral("stop_after_error:false\n1x,2\n;last")));
    EXPECT_FALSE(s.engine.stopOnError());
    EXPECT_FALSE(s.run(QStringLiteral("stop_after_error:TrUe\n1x,2\n;last")));
    EXPECT_TRUE(s.engine.stopOnError());
    EXPECT_EQ(s.engine.currentIndex(), 1);
    s.run(QStringLiteral("stop_after_error:"));
    EXPECT_FALSE(s.engine.stopOnError()); // an empty value too
}
