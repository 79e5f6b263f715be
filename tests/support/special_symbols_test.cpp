#include "support/TFDMisc.h"

#include <gtest/gtest.h>

namespace {

struct ExpandCase {
    const char* input;
    QString expected;
};

QString esc(const char* rest)
{
    return QChar(0x1B) + QString::fromLatin1(rest);
}

} // namespace

TEST(SpecialSymbols, ExpandsBracketTokens)
{
    const ExpandCase cases[] = {
        {"AB[LF]CD", "AB\nCD"},
        {"[new line]", "\r\n"},
        {"[Tab]", "\t"},
        {"[LINE BREAK]x", "\r\nx"},
        {"[cr][ht]", "\r\t"},
        {"[1BE01]", esc("E1")},
        {"[1BA01]", esc("a\x01")},
        {"[1BA00]", esc("a0")},
        {"[1BD03]", esc("d\x03")},
        {"[1B$1000]", esc("$\x10") + QChar(0)},
        {"[1BM]", esc("m")},
        {"[1B 0C]", esc(" 12")},
        {"[1bu02]", esc("u2")},
        {"[\\0D]", "\r"},
        {"[\\20]", " "},
        {"[\\41]", ""},
        {"[\\00]", ""},
        {"[HELLO]", "HELLO"},
        {"[Hi]", "Hi"},
        {"[ABC]", ""},
        {"C:\\new\\text", "C:\new\text"},
        {"a]b", "a]b"},
        {"", ""},
    };
    for (const ExpandCase& c : cases)
        EXPECT_EQ(TFDMisc::prepare_InputForSpecialSymbols(QString::fromLatin1(c.input)), c.expected) << c.input;
}

TEST(SpecialSymbols, EveryEscapePrefix)
{
    // one row per prefix, in the order they are tried: P1 as a character, as
    // decimal digits, "0" for a zero parameter, two characters, or none
    const ExpandCase cases[] = {
        {"[1B!08]", esc("!\x08")},
        {"[1B 05]", esc(" 5")},
        {"[1B318]", esc("324")},
        {"[1BE01]", esc("E1")},
        {"[1BG00]", esc("G0")},
        {"[1BI41]", esc("IA")},
        {"[1BI00]", esc("I0")},
        {"[1BA02]", esc("a\x02")},
        {"[1BUFF]", esc("u255")},
        {"[1BB0a]", esc("B10")},
        {"[1BJ10]", esc("J\x10")},
        {"[1BD00]", esc("d") + QChar(0)},
        {"[1B$4142]", esc("$AB")},
        {"[1B\\4142]", esc("\\AB")},
        {"[1BM]", esc("m")},
        {"[1bm]", esc("m")},
        // the first prefix of the list found anywhere in the token wins, and the
        // parameter is always the token's 4th and 5th characters
        {"[X1BE30]", esc("E227")},
        {"[1B$1B30]", esc("3") + "27"},
    };
    for (const ExpandCase& c : cases)
        EXPECT_EQ(TFDMisc::prepare_InputForSpecialSymbols(QString::fromLatin1(c.input)), c.expected) << c.input;
}

TEST(SpecialSymbols, HighParameterBytesAreCharactersOfTheAnsiCodePage)
{
    // 0xC8 in Windows-1251 is the Cyrillic capital I
    EXPECT_EQ(TFDMisc::prepare_InputForSpecialSymbols("[1B!C8]"), esc("!") + QChar(0x0418));
}

TEST(SpecialSymbols, MalformedTokensStayTextAndTheWalkEnds)
{
    const ExpandCase cases[] = {
        {"open [LF", "open [LF"}, // no closing bracket
        {"[1BE]", "1BE"}, // parameter missing
        {"[1BEZZ]", "1BEZZ"}, // parameter not hexadecimal
        {"[1B$10]", "1B$10"}, // second parameter missing
        {"[x[LF]", "x[LF"}, // the token is "x[LF"
    };
    for (const ExpandCase& c : cases)
        EXPECT_EQ(TFDMisc::prepare_InputForSpecialSymbols(QString::fromLatin1(c.input)), c.expected) << c.input;
}

TEST(SpecialSymbols, DelimiterNames)
{
    const ExpandCase cases[] = {
        {"#9", "\t"},    {"#10", "\n"}, {"#13", "\r"},     {"[TAB]", "\t"}, {"new line", "\r\n"},
        {"[\\r]", "\r"}, {",", ","},    {"a\\tb", "a\tb"}, {"", ""},
    };
    for (const ExpandCase& c : cases)
        EXPECT_EQ(TFDMisc::prepare_SpecialSymbol(QString::fromLatin1(c.input)), c.expected) << c.input;
}

TEST(SpecialSymbols, CaseSelectors)
{
    EXPECT_EQ(TFDMisc::StrToCase_FullMatch("tab", {"LF", "TAB"}), 1);
    EXPECT_EQ(TFDMisc::StrToCase_FullMatch("TA", {"LF", "TAB"}), -1);
    EXPECT_EQ(TFDMisc::StrToCase_PosMatch("X1BEY", {"1B!", "1BE"}), 1);
    EXPECT_EQ(TFDMisc::StrToCase_PosMatch("x1bey", {"1BE"}), -1); // exact case
    EXPECT_EQ(TFDMisc::StrToCase_PosMatch("abc", {"", "c"}), 1); // an empty entry never matches
}
