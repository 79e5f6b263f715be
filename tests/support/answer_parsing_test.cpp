/*
 * Pins down how the TFDMisc text routines take an answer apart at delimiters and pad a value to a
 * width. Most tests run a table of rows and print the source text when a row fails. Several
 * routines also shorten the text passed to them, so the returned value and what is left of the
 * source are both compared. The routines differ in what they do with the delimiter itself, so one
 * cannot stand in for another without a look at its rows.
 */
#include "support/TFDMisc.h"

#include <gtest/gtest.h>

TEST(AnswerParsing, FillAnswerListSplitsAtEveryDelimiter)
{
    // A delimiter at the end closes the last field and opens no new one, so "P,1," gives two
    // fields. Empty fields in front or in between are kept: "P,1,,2" gives four.
    struct Case {
        QString source;
        QStringList fields;
    } const cases[] = {
        {"P,1,,2", {"P", "1", "", "2"}}, {"P,1,", {"P", "1"}}, {",1", {"", "1"}}, {"P,1\t2", {"P", "1", "2"}}, {"", {}},
    };
    const QStringList delimiters = {",", "\t"};
    for (const Case& c : cases) {
        // The old entry has to be gone afterwards, which shows that the list is replaced and not
        // added to.
        QStringList fields{"old"};
        EXPECT_EQ(TFDMisc::fillAnswerList(c.source, delimiters, fields), c.fields.size()) << c.source.toStdString();
        EXPECT_EQ(fields, c.fields) << c.source.toStdString();
    }
}

TEST(AnswerParsing, FillAnswerListWithoutDelimitersAndCase)
{
    QStringList fields;
    EXPECT_EQ(TFDMisc::fillAnswerList("a,b", QStringList(), fields), 1);
    EXPECT_EQ(fields, QStringList{"a,b"});
    EXPECT_EQ(TFDMisc::fillAnswerList("", QStringList(), fields), 0);

    // the array form takes even an empty source as its one field
    EXPECT_EQ(TFDMisc::fillAnswerList("", std::span<const QString>(), fields), 1);
    EXPECT_EQ(fields, QStringList{""});

    // Letter case is ignored unless asked for: "a" cuts "xAy" into "x" and "y", while the
    // case-sensitive search finds no delimiter and leaves one field.
    EXPECT_EQ(TFDMisc::fillAnswerList("xAy", QStringList{"a"}, fields), 2);
    EXPECT_EQ(TFDMisc::fillAnswerList("xAy", QStringList{"a"}, fields, Qt::CaseSensitive), 1);
    const QString arr[] = {"a"};
    EXPECT_EQ(TFDMisc::fillAnswerList("xAy", std::span<const QString>(arr), fields), 2);
}

TEST(AnswerParsing, GetValueBefore)
{
    QString s = "12;34";
    EXPECT_EQ(TFDMisc::get_Value_Before(s, ";", true), "12");
    EXPECT_EQ(s, "34");

    s = "12::34"; // only the delimiter's first character goes with the value
    EXPECT_EQ(TFDMisc::get_Value_Before(s, "::", true), "12");
    EXPECT_EQ(s, ":34");

    s = "1234";
    EXPECT_EQ(TFDMisc::get_Value_Before(s, ";", false), "1234");
    EXPECT_EQ(s, "1234");
    // An empty delimiter counts as not found: the whole text is the value, and with true nothing
    // is left in the source.
    EXPECT_EQ(TFDMisc::get_Value_Before(s, "", true), "1234");
    EXPECT_EQ(s, "");

    // The last argument is text to strip from the value: "1-2-3" is cut off at ";" and loses its
    // hyphens, giving "123".
    s = "1-2-3;x";
    EXPECT_EQ(TFDMisc::get_Value_Before(s, ";", true, "-"), "123");
    EXPECT_EQ(s, "x");
}

TEST(AnswerParsing, GetValueBetweenDelimiters)
{
    QString s = "[abc]rest";
    EXPECT_EQ(TFDMisc::get_Value_BetweenDelimiters(s, true, true, "[", "]"), "abc");
    // The opening delimiter goes with the value, but the closing one stays in front of the rest.
    EXPECT_EQ(s, "]rest");

    s = "]abc"; // the second delimiter at the very start
    EXPECT_EQ(TFDMisc::get_Value_BetweenDelimiters(s, true, true, "[", "]"), "]abc");
    EXPECT_EQ(s, "]abc");

    s = "abc";
    EXPECT_EQ(TFDMisc::get_Value_BetweenDelimiters(s, true, true, "", ""), "abc");
    s.clear();
    EXPECT_EQ(TFDMisc::get_Value_BetweenDelimiters(s, true, true, "[", "]"), "");
}

TEST(AnswerParsing, ValuesAfterDelimiters)
{
    // An empty value in front of a leading delimiter is left out whichever way firstIsEmpty is
    // set: ",A,B" gives A and B in both rows.
    struct Case {
        QString source;
        QStringList delimiters;
        bool firstIsEmpty;
        QStringList values;
    } const cases[] = {
        {"A,B,C", {","}, false, {"A", "B", "C"}},
        {",A,B", {","}, false, {"A", "B"}},
        {"A,B,C", {","}, true, {"A", "B", "C"}},
        {",A,B", {","}, true, {"A", "B"}},
        {"a::b:c", {"::", ":"}, false, {"a", "b", "c"}}, // the longest delimiter counts
        {"", {","}, false, {}},
    };
    for (const Case& c : cases) {
        QStringList values{"old"};
        // The result is 0 even for three values, so unlike that of fillAnswerList it is no count.
        EXPECT_EQ(TFDMisc::get_Values_AfterDelimiters(c.source, c.firstIsEmpty, c.delimiters, values), 0);
        EXPECT_EQ(values, c.values) << c.source.toStdString();
    }
    EXPECT_TRUE(TFDMisc::it_IsDelimiter("x", {"X"}));
    EXPECT_FALSE(TFDMisc::it_IsDelimiter("x", {}));
}

TEST(AnswerParsing, FirstValueAfterDelimiter)
{
    struct Case {
        QString source;
        bool firstIsEmpty, deleteDelimiter, deleteData;
        QStringList delimiters;
        QString value, rest;
    } const cases[] = {
        {"A,B", false, true, true, {","}, "A", ",B"}, // the delimiter stays in front of the rest
        {",A,B", false, true, true, {","}, "A", ",B"}, // a delimiter in front is deleted first
        {",A,B", false, true, false, {","}, "A", "A,B"},
        {",A,B", false, false, false, {","}, "", ",A,B"}, // not deleted: the value before it is empty
        {",A", true, true, true, {","}, "A", ""}, // passed over, and removed with the value
        {"AB", false, true, true, {","}, "AB", ""}, // no delimiter: the whole text
        {"AB", false, true, false, {","}, "AB", "AB"},
        {"a::b", false, true, true, {":", "::"}, "a", "::b"}, // the longest delimiter counts
        {"aXb", false, true, true, {"x"}, "a", "Xb"}, // delimiters compare ignoring case
        {"", false, true, true, {","}, "", ""},
    };
    for (const Case& c : cases) {
        // The call changes its argument, so each row works on a copy and c.source stays whole for
        // the messages.
        QString source = c.source;
        EXPECT_EQ(TFDMisc::get_FirstValue_AfterDelimiter(source, c.firstIsEmpty, c.deleteDelimiter, c.deleteData,
                                                         c.delimiters),
                  c.value)
            << c.source.toStdString();
        EXPECT_EQ(source, c.rest) << c.source.toStdString();
    }
}

TEST(AnswerParsing, PadString)
{
    // The count is the width to reach, and a longer text comes back whole. A pad is added complete
    // or not at all: "7" with "ab" to width 4 stops at "7ab", as another "ab" would make five
    // characters.
    struct Case {
        QString src, pad;
        int count;
        TPadCase side;
        QString expected;
    } const cases[] = {
        {"7", "0", 2, pcLeft, "07"},    {"123", "0", 2, pcLeft, "123"},     {"7", "ab", 4, pcRight, "7ab"},
        {"7", "", 5, pcLeft, "7"},      {"7", "0", 9, pcLeft, "000000007"}, {"ab", "*", 6, pcCenter, "**ab**"},
        {"7", "0", 3, pcCenter, "070"}, // an odd count is completed on the right
    };
    for (const Case& c : cases)
        EXPECT_EQ(TFDMisc::padString(c.src, c.pad, c.count, c.side), c.expected) << c.src.toStdString();
}
