#include "script/TScriptEngine.h"

#include <gtest/gtest.h>

namespace {

struct SymbolCase {
    const char* text;
    QString expanded;
};

} // namespace

TEST(SpecialSymbols, TokensExpandAsTheTableSays)
{
    const QString esc(QChar(0x1B));
    // clang-format off
    const SymbolCase cases[] = {
        {"[TAB]1[TAB]0[TAB]",        "\t1\t0\t"},
        {"[tab]",                    "\t"},                 // the token is upper-cased first
        {"a[LF]b[\\N]c",             "a\nb\nc"},
        {"[HT][\\t]",                "\t\t"},
        {"[CR][\\r]",                "\r\r"},
        {"Line one[NEW LINE]Line two", "Line one\r\nLine two"},
        {"[line break]",             "\r\n"},
        {"x[ABC]y",                  "xy"},                 // three characters not beginning with "\"
        {"[STX]",                    ""},
        {"[ST]",                     "ST"},
        {"[STXX]",                   "STXX"},
        {"[\\1B]",                   esc},
        {"[\\41]",                   ""},                   // above 32
        {"[\\00]",                   ""},
        {"[\\20]",                   " "},
        {"[\\ZZ]",                   ""},                   // not hexadecimal digits
        {"a\\tb\\Nc\\rd",            "a\tb\nc\rd"},         // backslash escapes anywhere
        {"  text  ",                 "text"},               // the text is trimmed first
        {"open [bracket",            "open [bracket"},      // nothing closes it: it stays text
        {"[]",                       ""},
    };
    // clang-format on
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TScriptEngine::expand_SpecialSymbols(QString::fromUtf8(c.text)), c.expanded);
    }
}
