/*
 * Checks the ZSL highlighter both as a plain scanner and attached to a text document. The scanner
 * takes one line at a time through setLine and Next, and the range it ends a line with is the
 * state the next line starts from, which is how block comments span lines. The scan helper turns a
 * line into a list of tokens for comparison, and the document test reads the same ranges back as
 * block states. The remaining tests cover the keyword table, the attributes and the built-in
 * sample.
 */
#include "script/highlighter/TSynZSLSyn.h"
#include "tests/common/TestFolders.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <set>

namespace {

// The defaulted comparison lets whole token vectors be compared in one check, covering both kind
// and text.
struct Token {
    TtkTokenKind kind;
    QString text;
    bool operator==(const Token&) const = default;
};

// Lets the test library print tokens readably when a comparison fails. It has to be in the same
// namespace as Token to be found.
std::ostream& operator<<(std::ostream& os, const Token& t)
{
    return os << int(t.kind) << ":\"" << t.text.toStdString() << '"';
}

// Every token of one line but the closing one; the range is carried in and out.
std::vector<Token> scan(TSynZSLSyn& h, const QString& line)
{
    std::vector<Token> tokens;
    h.setLine(line);
    // The end of the line is reported only once Next has stepped onto the closing tkNull token, so
    // that last step must be filtered out below.
    while (!h.GetEol()) {
        h.Next();
        if (h.GetTokenID() != tkNull)
            tokens.push_back({h.GetTokenID(), h.GetToken()});
    }
    return tokens;
}

} // namespace

// Keywords match in lower case: "SET" and "Set" are plain identifiers, and "Concat" is the
// exception. Whole words count, so "whileFlag" is one identifier. Numbers and separators come out
// as tkUnknown, one character at a time in these cases. A block comment gives its opening sign as
// one token and the rest up to the closing sign as another.
TEST(Highlighter, TokenSequences)
{
    struct Case {
        const char* line;
        std::vector<Token> tokens;
    };
    // clang-format off
    const Case cases[] = {
        {"set:var:x:5", {{tkKey, "set"}, {tkUnknown, ":"}, {tkKey, "var"}, {tkUnknown, ":"},
                         {tkIdentifier, "x"}, {tkUnknown, ":"}, {tkUnknown, "5"}}},
        {"SET",         {{tkIdentifier, "SET"}}},
        {"Set",         {{tkIdentifier, "Set"}}},
        {"Concat",      {{tkKey, "Concat"}}},    // hashes to the keyword's own slot
        {"concat",      {{tkKey, "concat"}}},
        {"then:",       {{tkKey, "then"}, {tkUnknown, ":"}}},
        {"whileFlag",   {{tkIdentifier, "whileFlag"}}},
        {"var:integer:n:1", {{tkKey, "var"}, {tkUnknown, ":"}, {tkKTypes, "integer"}, {tkUnknown, ":"},
                             {tkIdentifier, "n"}, {tkUnknown, ":"}, {tkUnknown, "1"}}},
        {"padvar:left", {{tkKey, "padvar"}, {tkUnknown, ":"}, {tkKSecondWord, "left"}}},
        {"// note",     {{tkIdentifier, "/"}, {tkIdentifier, "/"}, {tkSpace, " "}, {tkIdentifier, "note"}}},
        {"; x",         {{tkUnknown, ";"}, {tkSpace, " "}, {tkIdentifier, "x"}}},
        {"/* note */ a", {{tkComment, "/*"}, {tkComment, " note */"}, {tkSpace, " "}, {tkIdentifier, "a"}}},
        {"{ note } b",  {{tkComment, "{"}, {tkComment, " note }"}, {tkSpace, " "}, {tkIdentifier, "b"}}},
        {"^ \"a b\" c", {{tkUnknown, "^"}, {tkSpace, " "}, {tkString, "\"a b\""}, {tkSpace, " "},
                         {tkIdentifier, "c"}}},
        {"*5,l",        {{tkUnknown, "*"}, {tkUnknown, "5"}, {tkUnknown, ","}, {tkIdentifier, "l"}}},
        {"\t  x",       {{tkSpace, "\t  "}, {tkIdentifier, "x"}}},
        {"a_1b",        {{tkIdentifier, "a_1b"}}},
    };
    // clang-format on
    TSynZSLSyn h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The scanner is shared by the cases and setLine does not clear the range, so each case
        // has to start from a clean one.
        h.ResetRange();
        EXPECT_EQ(scan(h, QString::fromUtf8(c.line)), c.tokens);
    }
}

// The order of the scans matters, because each line starts in the range that the line before it
// left behind.
TEST(Highlighter, RangesCrossLines)
{
    TSynZSLSyn h;
    EXPECT_EQ(scan(h, QStringLiteral("{ open")).back().kind, tkComment);
    EXPECT_EQ(h.GetRange(), rsBraceComment);
    // Inside the comment a complete statement is a single comment token, with no keywords picked
    // out.
    EXPECT_EQ(scan(h, QStringLiteral("set:var:x:5")), (std::vector<Token>{{tkComment, "set:var:x:5"}}));
    EXPECT_EQ(scan(h, QStringLiteral("still } set")).front(), (Token{tkComment, "still }"}));
    // The closing brace ends the range in the middle of the line, so the words after it are
    // scanned as usual.
    EXPECT_EQ(h.GetRange(), rsUnKnown);

    scan(h, QStringLiteral("/* open"));
    EXPECT_EQ(h.GetRange(), rsCStyleComment);
    scan(h, QStringLiteral("a } b"));
    EXPECT_EQ(h.GetRange(), rsCStyleComment); // only "*/" closes it
    // The closing sign alone on a line is enough to end the comment.
    scan(h, QStringLiteral("*/"));
    EXPECT_EQ(h.GetRange(), rsUnKnown);

    EXPECT_EQ(scan(h, QStringLiteral("\"open string")).back(), (Token{tkString, "\"open string"}));
    // An open string sets a range too but, unlike a comment, does not colour the next line.
    EXPECT_EQ(h.GetRange(), rsString);
    EXPECT_EQ(scan(h, QStringLiteral("set")), (std::vector<Token>{{tkKey, "set"}})); // scanned normally
}

// Shows that the ranges also work through the document, where the state is stored with each text
// block and not carried by hand.
TEST(Highlighter, BlockCommentColoursTheFollowingLinesInTheEditor)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("{ opened here\nset:var:x:5\nclosed }\nset:var:x:5"));
    TSynZSLSyn h(&doc);
    // Colours all blocks at once, so the test does not depend on an event loop, which it never
    // runs.
    h.rehighlight();
    const TSynHighlighterAttributes& comment = h.CommentAttri();
    std::vector<int> states;
    std::vector<bool> italicStart;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The state is the range at the end of a line. That is why the third line, "closed }", has
        // the state rsUnKnown although it still starts in italics.
        states.push_back(b.userState());
        const auto formats = b.layout()->formats();
        // Fatal, since the first format is read next.
        ASSERT_FALSE(formats.isEmpty());
        // Italics from column 0 mark a line that starts as a comment. The last line repeats the
        // text of the second but starts with a keyword, so it must not be italic.
        italicStart.push_back(formats.first().start == 0 && formats.first().format.fontItalic());
    }
    EXPECT_EQ(states, (std::vector<int>{rsBraceComment, rsBraceComment, rsUnKnown, rsUnKnown}));
    EXPECT_EQ(italicStart, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(comment.Foreground(), QColor(0, 0, 128));
}

TEST(Highlighter, KeywordsHaveSlotsOfTheirOwn)
{
    const QStringList words = TSynZSLSyn::GetKeyWords().split(u',');
    ASSERT_EQ(words.size(), 64);
    EXPECT_EQ(
        TSynZSLSyn::GetKeyWords(),
        QStringLiteral("*,:,^,<,<=,<>,=,>,>=,bool,boolean,break,byte,concat,date_separator,date_time,datetime,day,"
                       "dec,decdate,decimal_separator,else,execute,exit_question,false,fieldby,get,goto,hour,if,"
                       "if_question,inc,incdate,int,integer,left,long_date_format,long_time_format,min,month,no,"
                       "output,padingwith,padvar,print,real,right,sec,set,short_date_format,short_time_format,"
                       "show,string,then,time_separator,to,true,var,varandvalue,varinput,vars,word,year,yes"));
    // Each word goes to the slot given by its hash modulo the table size. Two words with the same
    // slot would make the set smaller than 64, so a new keyword that collides fails here.
    std::set<quint32> slots;
    for (const QString& w : words)
        slots.insert(TSynZSLSyn::HashKey(w) % TSynZSLSyn::identFuncTableSize);
    EXPECT_EQ(slots.size(), 64u);
    // the words of the table are recognised in lower case, with their kinds
    TSynZSLSyn h;
    // One scanner serves all words without a reset, which works because a single word leaves no
    // range open.
    for (const QString& w : words) {
        if (!TSynZSLSyn::IsIdentChar(w[0]))
            continue; // the symbol words are never reached: their characters are no identifier characters
        SCOPED_TRACE(w.toStdString());
        const auto tokens = scan(h, w);
        ASSERT_EQ(tokens.size(), 1u);
        // Only tells that the word is recognised; which kind it gets is covered for some words by
        // the token sequences.
        EXPECT_NE(tokens[0].kind, tkIdentifier);
    }
}

TEST(Highlighter, AttributesAndOperations)
{
    // A colour without a value means that the attribute sets none of its own, which is not the
    // same as white. The rows stand in index order, so moving an attribute in the highlighter
    // means moving its row here.
    struct Case {
        const char* name;
        const char* friendly;
        int style;
        std::optional<QColor> fg;
        std::optional<QColor> bg;
    };
    using A = TSynHighlighterAttributes;
    const QColor white(255, 255, 255);
    // clang-format off
    const Case cases[] = {
        {"Comment",      "Comment",       A::fsItalic,                  QColor(0, 0, 128),     std::nullopt},
        {"Identifier",   "Identifier",    0,                            std::nullopt,          std::nullopt},
        {"KComparisons", "KComparisons",  A::fsBold,                    QColor(128, 0, 0),     white},
        {"ReservedWord", "Reserved Word", A::fsBold,                    QColor(0, 0, 255),     white},
        {"KSecondWord",  "KSecondWord",   A::fsBold,                    QColor(128, 0, 0),     white},
        {"KSpecial",     "KSpecial",      A::fsBold,                    QColor(255, 0, 0),     white},
        {"KTypes",       "KTypes",        A::fsBold,                    QColor(0, 128, 128),   white},
        {"Space",        "Space",         0,                            std::nullopt,          std::nullopt},
        {"String",       "String",        0,                            QColor(0, 128, 0),     std::nullopt},
        {"Test",         "Test",          A::fsItalic | A::fsUnderline, QColor(0, 0, 255),     QColor(192, 192, 192)},
    };
    // clang-format on
    TSynZSLSyn h;
    // Fatal, because the loop below asks for exactly ten attributes by index.
    ASSERT_EQ(h.AttrCount(), 10);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(cases[i].name);
        const TSynHighlighterAttributes* a = h.Attribute(i);
        EXPECT_EQ(a->Name(), QLatin1String(cases[i].name));
        EXPECT_EQ(a->FriendlyName(), QLatin1String(cases[i].friendly));
        EXPECT_EQ(a->Style(), cases[i].style);
        EXPECT_EQ(a->Foreground(), cases[i].fg);
        EXPECT_EQ(a->Background(), cases[i].bg);
    }
    // The default attributes have a numbering of their own: 4 is the space attribute here, while
    // entry 4 of the table above is KSecondWord. An index without a default gives null.
    EXPECT_EQ(h.GetDefaultAttribute(0), &h.CommentAttri());
    EXPECT_EQ(h.GetDefaultAttribute(2), &h.KeyAttri());
    EXPECT_EQ(h.GetDefaultAttribute(4), &h.SpaceAttri());
    EXPECT_EQ(h.GetDefaultAttribute(5), nullptr);
    EXPECT_EQ(TSynZSLSyn::GetLanguageName(), QStringLiteral("ZSL"));
    EXPECT_EQ(TSynZSLSyn::GetFriendlyLanguageName(), QStringLiteral("ZSL"));
    // The filter counts as stored only after it has been changed from its default.
    EXPECT_FALSE(h.IsDefaultFilterStored());
    h.set_DefaultFilter(QStringLiteral("Scripts (*.txt)|*.txt"));
    EXPECT_TRUE(h.IsDefaultFilterStored());
    h.setLine(QStringLiteral("x"));
    h.Next();
    EXPECT_EQ(h.GetTokenAttribute(), &h.IdentifierAttri());
    h.Next();
    EXPECT_EQ(h.GetTokenID(), tkNull);
    // At the end of the line there is no attribute, so a caller has to expect null along with
    // tkNull.
    EXPECT_EQ(h.GetTokenAttribute(), nullptr);
    EXPECT_TRUE(h.GetEol());
}

TEST(Highlighter, SampleSourceIsTheSampleScript)
{
    // The sample is compared with the text of sample.txt, so a change to either has to be made in
    // both. The folder macro must be a string literal, as it is joined to the file name at compile
    // time.
    EXPECT_EQ(TSynZSLSyn::GetSampleSource(),
              QString::fromUtf8(readAll(QStringLiteral(SCRIPT_TEST_DATA "/sample.txt"))));
}
