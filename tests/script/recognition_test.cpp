// How rows are recognised: the statement kind and the code a check gives one row.
#include "tests/script/ScriptRig.h"

namespace {

struct RowCase {
    const char* row;
    TIdentType kind;
    int code; // of a check of the row alone (no variable exists in a check)
};

} // namespace

TEST(Recognition, RowKindsAndCheckCodes)
{
    // clang-format off
    const RowCase cases[] = {
        {"",                              it_Nothing,               0},
        {"   \t ",                        it_Nothing,               0},
        {"; comment",                     it_Comments,              0},
        {"// comment",                    it_Comments,              0},
        {"/ comment",                     it_Comments,              0},
        {"{ one row }",                   it_Comments,              0},
        {"/* one row */",                 it_Comments,              0},
        {"12,A,B,C",                      it_FPCommand,             0},
        {"12",                            it_FPCommand,             0},
        {"  \t90,",                       it_FPCommand,             0},
        {"x1,2",                          it_Nothing,               0},
        {"1x,2",                          it_FPCommand,             -33012},
        {"90{v}",                         it_FPCommandWitVar2,      -33008},
        {"$",                             it_FPCommand,             0},
        {"set:datetime:now",              it_FPCommand,             0},
        {"SET:DATE_TIME:NOW",             it_FPCommand,             0},
        {"set:datetime:01-02-21 10:00:00", it_FPCommand,            0},
        {"get:datetime:",                 it_FPCommand,             0},
        {"get:datetime",                  it_Nothing,               0},
        {"get:datetime:to:d",             it_Get_DateTime_ToVar,    -33008},
        {"set:datetime:from:d",           it_Set_DateTime_FromVar,  -33008},
        {"get:output:s",                  it_Get_OutputToVar,       -33008},
        {"get:fieldby:1:s",               it_Get_FieldByNumToVar,   -33008},
        {"get:fieldby:x:s",               it_Get_FieldByNumToVar,   -33008}, // as execute:varinput: with no number
        {"var:int:x:5",                   it_Nothing,               0},
        {"VAR:INTEGER:Count:5",           it_Var_Create,            0},
        {"var:byte:b:256",                it_Var_Create,            -33012},
        {"var:byte:b:-1",                 it_Var_Create,            -33012},
        {"var:word:w:65536",              it_Var_Create,            -33012},
        {"var:integer:i:",                it_Var_Create,            -33012},
        {"var:integer:i:2147483648",      it_Var_Create,            -33012},
        {"var:string:s:",                 it_Var_Create,            0},
        {"var:real:r:1.5",                it_Var_Create,            0},
        {"var:real:r:1,5",                it_Var_Create,            -33012},
        {"var:datetime:d:31.01.2021",     it_Var_Create,            0},
        {"var:datetime:d:31.02.2021",     it_Var_Create,            -33012},
        {"var:boolean:f:true",            it_Var_Create,            0},
        {"var:boolean:f:yes",             it_Var_Create,            -33012},
        {"var:integer:count",             it_Var_Create,            -33008},
        {"set:var:x:5",                   it_Var_Modification,      -33008},
        {"show:var:x",                    it_Var_ShowValue,         -33008},
        {"print:var:x",                   it_Var_Print,             -33008},
        {"inc:var:x:1",                   it_Var_IncValue,          -33008},
        {"dec:var:x:1",                   it_Var_DecValue,          -33008},
        {"if:a:<:b:inc:var:a:1",          it_Var_IncValue,          -33008}, // "inc:var:" is tried before "if:"
        {"if:a:<:b",                      it_Var_LessThan,          0},      // a condition never fails its row
        {"if:a:<=:b",                     it_Var_LessThanOrEqualTo, 0},
        {"if:a:=:b",                      it_Var_EqualTo,           0},
        {"if:a:>=:b",                     it_Var_GreaterThanOrEqualTo, 0},
        {"if:a:>:b",                      it_Var_GreaterThan,       0},
        {"if:a:<>:b",                     it_Var_DifferentThan,     0},
        {"if:a:?:b",                      it_Nothing,               0},
        {"then:inc:var:a:1",              it_Nothing,               0},
        {"else:inc:var:a:1",              it_Nothing,               0},
        {"else:execute:varinput:90:v",    it_FPCommandWitVar,       -33008},
        {"execute:varinput:90:v",         it_FPCommandWitVar,       -33008},
        {"execute:varinput:x:v",          it_FPCommandWitVar,       -33008},
        {"incdate:d:day:1",               it_Var_IncDate,           -33008},
        {"decdate:d:day:1",               it_Var_DecDate,           -33008},
        {"concat:vars:s:t",               it_Var_ConcatVars,        -33008},
        {"concat:varandvalue:s:abc",      it_Var_ConcatVarAndValue, -33008},
        {"padvar:LEFT:5:0:v",             it_Var_Padding,           -33008},
        {"padvar:left:x:0:v",             it_Var_Padding,           -33012},
        {"padvar:center:5:0:v",           it_Nothing,               0},
        {"padingwith:left:c:p:v",         it_Var_PaddingWith,       -33008},
        {"set:var:fromvar:a:b",           it_Var_FromVar,           -33008},
        {":label",                        it_Label_ForGotoJump,     0},
        {":   ",                          it_Nothing,               0},
        {"set:date_separator:-",          it_Set_DateSeparator,     0},
        {"set:time_separator:.",          it_Set_TimeSeparator,     0},
        {"set:decimal_separator:,",       it_Set_DecimalSeparator,  0},
        {"set:short_date_format:dd-mm-yy", it_Set_ShortDateFormat,  0},
        {"set:short_time_format:hh:nn",   it_Set_ShortTimeFormat,   0},
        {"set:long_time_format:hh:nn:ss", it_Set_LongTimeFormat,    0},
        {"set:long_date_format:dd mmmm yyyy", it_Set_LongDateFormat, 0},
        {"*3,loop",                       it_WhileCycleStart,       0},
        {"*3 loop",                       it_WhileCycleStart,       -33008},
        {"*x,loop",                       it_WhileCycleStart,       -33012},
        {"goto:later",                    it_Nothing,               0},      // not registered yet
        {"#250",                          it_Sleep,                 0},
        {"#",                             it_Sleep,                 0},
        {"#abc",                          it_Sleep,                 -33008},
        {"^Hello",                        it_Message,               0},
        {"^",                             it_Nothing,               0},
        {"exit_question:yes:Stop?",       it_ExitQYes,              0},
        {"exit_question:no:Stop?",        it_ExitQNo,               0},
        {"break:loop",                    it_BreakCycle,            -33008}, // no goto:loop or :loop follows
        {"if_question:yes:Go on?",        it_IfQuestion_Yes,        -33008}, // no then: or else: row follows
        {"stop_after_error:TRUE",         it_StopAfterError,        0},
        {"hello",                         it_Nothing,               0},
    };
    // clang-format on
    ScriptRig s;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.row);
        const bool ok = s.engine.check_ScryptForErrors(QString::fromUtf8(c.row) + u'\n');
        EXPECT_EQ(s.engine.myCommand().engine_Command.identificatior, c.kind);
        EXPECT_EQ(s.code(), c.code);
        EXPECT_EQ(ok, c.code == 0);
        EXPECT_EQ(s.engine.engineStatus(), ok ? es_Prepared : es_StopOnError);
    }
    EXPECT_TRUE(s.boxes.empty()); // a check shows nothing
}

TEST(Recognition, DirectCommandRowsKeepTheirInputAsWritten)
{
    ScriptRig s;
    ASSERT_TRUE(s.engine.check_ScryptForErrors(QStringLiteral("12,A,B,C")));
    EXPECT_EQ(s.engine.myCommand().printer_Command.commandValue, 12);
    EXPECT_EQ(s.engine.myCommand().printer_Command.inputText, QStringLiteral("A,B,C"));
    ASSERT_TRUE(s.engine.check_ScryptForErrors(QStringLiteral("70001,x")));
    EXPECT_EQ(s.engine.myCommand().printer_Command.commandValue, 70001 & 0xFFFF); // the low 16 bits
    ASSERT_TRUE(s.engine.check_ScryptForErrors(QStringLiteral("set:datetime:01-02-21 10:00:00")));
    EXPECT_EQ(s.engine.myCommand().printer_Command.commandValue, 61);
    EXPECT_EQ(s.engine.myCommand().printer_Command.inputText, QStringLiteral("01-02-21 10:00:00"));
}

TEST(Recognition, BlockCommentsLastUpToTheRowThatClosesThem)
{
    ScriptRig s;
    // every row inside a block is a comment, a failing statement too
    EXPECT_TRUE(s.engine.check_ScryptForErrors(scriptFile(QStringLiteral("block_comments.txt"))));
    EXPECT_EQ(s.engine.myCommand().engine_Command.identificatior, it_Var_Create);
}
