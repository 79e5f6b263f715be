/*
 * Follows an error code on its way to a text: the classifier turns the code into a group, the
 * group selects a table, and the table supplies the row and the language slot. The first tests
 * probe the edges of the code ranges and hold each table to the range the classifier assigns to
 * it. The next ones pin the possible outcomes: "No error" for 0, a default text with the number
 * when the group or language is unknown, an empty string when the group has no such row, and
 * otherwise the stored text. The last one runs the table step alone on made-up rows, so it does
 * not depend on the real texts.
 */
#include "support/errors/ErrorCatalogue.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

constexpr TErrorLanguages kAllLanguages[] = {TErrorLanguages::Bulgarian, TErrorLanguages::English,
                                             TErrorLanguages::Russian, TErrorLanguages::Romanian,
                                             TErrorLanguages::Poland};

// The text the lookup must fall back to, with the code in brackets: 53 gives "General
// error/Unknown error. [53]".
QString defaultText(int code)
{
    return QStringLiteral("General error/Unknown error. [%1]").arg(code);
}

// A code and the group expected for it, where 0 means that the code belongs to no group.
struct GroupCase {
    int32_t code;
    uint8_t group;
};

} // namespace

TEST(ErrorClassifier, GroupBoundaries)
{
    // Most edges are tested from both sides. Group 8 is a single code: -101500 belongs to it,
    // while -101499 and -101501 belong to none. INT_MIN and INT_MAX check that the extreme values
    // fall through to 0.
    const GroupCase cases[] = {
        {0, 0},       {1, 1},        {52, 1},       {53, 0},      {INT_MAX, 0}, {-1, 37},      {-25, 37},
        {-26, 0},     {-9999, 0},    {-10015, 0},   {-10501, 39}, {-33000, 49}, {-33062, 49},  {-33063, 49}, {-33064, 0}, {-100000, 0},
        {-100001, 3}, {-100009, 0},  {-101500, 8},  {-101499, 0}, {-101501, 0}, {-107000, 0},  {-110601, 22},
        {-110600, 0}, {-112100, 29}, {-112200, 30}, {-112099, 0}, {-112300, 0}, {-114998, 33}, {-117999, 33},
        {-114997, 0}, {-118000, 34}, {-119999, 0},  {-150000, 0}, {-150001, 2}, {-150608, 2},  {-170005, 35},
        {-170006, 0}, {-200000, 0},  {-200001, 0},  {INT_MIN, 0},
    };
    for (const GroupCase& c : cases)
        EXPECT_EQ(classify_ErrorCode(c.code), c.group) << "code " << c.code;
}

TEST(ErrorClassifier, RangeClassifiersOnlyCoverTheirOwnRange)
{
    // A range classifier must answer 0 for a code of the other range, even though the full
    // classifier knows it: -101500 is group 8 there.
    EXPECT_EQ(classify_SoftwareErrorCode(-101500), 0);
    EXPECT_EQ(classify_DeviceErrorCode(-33016), 0);
    EXPECT_EQ(classify_SoftwareErrorCode(-43001), 42);
    EXPECT_EQ(classify_DeviceErrorCode(-120000), 36);
}

// Each table must cover exactly the range the classifier sends to it, and keep
// its rows inside that range in ascending order (the lookup searches them).
TEST(ErrorClassifier, EveryTableMatchesItsGroup)
{
    for (uint8_t g = 1; g <= 51; ++g) {
        const TErrorTable* table = errorTableOfGroup(g);
        ASSERT_NE(table, nullptr) << "group " << int(g);
        EXPECT_EQ(table->group, g);
        EXPECT_EQ(classify_ErrorCode(table->low), g) << table->name;
        EXPECT_EQ(classify_ErrorCode(table->high), g) << table->name;
        // The neighbour only has to be outside this group, not outside every group. The code after
        // the highest of group 30, -112200 + 1 = -112199, is the lowest code of group 29.
        EXPECT_NE(classify_ErrorCode(table->low - 1), g) << table->name;
        EXPECT_NE(classify_ErrorCode(table->high + 1), g) << table->name;
        for (size_t i = 0; i < table->rows.size(); ++i) {
            EXPECT_GE(table->rows[i].code, table->low) << table->name;
            EXPECT_LE(table->rows[i].code, table->high) << table->name;
            if (i > 0) {
                // The comparison is strict, so a code entered twice in a table fails as well as a
                // wrong order.
                EXPECT_LT(table->rows[i - 1].code, table->rows[i].code) << table->name;
            }
        }
    }
}

TEST(ErrorTextLookup, NoErrorInEveryLanguage)
{
    for (TErrorLanguages lang : kAllLanguages)
        EXPECT_EQ(resolve_ErrorText(0, lang), QStringLiteral("No error"));
}

TEST(ErrorTextLookup, CodesOfNoGroupGetTheDefaultText)
{
    for (int code : {53, -26, -100000, -150000, -200001, -170006, 999, -99999})
        for (TErrorLanguages lang : kAllLanguages)
            EXPECT_EQ(resolve_ErrorText(code, lang), defaultText(code)) << code;
}

TEST(ErrorTextLookup, TableWithoutTheLanguageLeavesTheDefault)
{
    EXPECT_EQ(resolve_ErrorText(1, TErrorLanguages::Romanian), defaultText(1));
    EXPECT_EQ(resolve_ErrorText(1, TErrorLanguages::Poland), defaultText(1));
    EXPECT_EQ(resolve_ErrorText(-150001, TErrorLanguages::Poland), defaultText(-150001));
    // Shows that code 1 does have an English text, so the defaults above come from the missing
    // language and not from a missing row.
    EXPECT_NE(resolve_ErrorText(1, TErrorLanguages::English), defaultText(1));
}

TEST(ErrorTextLookup, CodeInAGroupWithoutARowIsEmpty)
{
    // -10501 is classified into group 39, but the table has no row for it. The text is then empty
    // and does not carry the number.
    for (TErrorLanguages lang : kAllLanguages)
        EXPECT_EQ(resolve_ErrorText(-10501, lang), QString()) << int(lang);
}

TEST(ErrorTextLookup, ProgramCodesHaveTheirTexts)
{
    EXPECT_EQ(resolve_ErrorText(-33016, TErrorLanguages::English), QStringLiteral("Misc component not assigned."));
    EXPECT_EQ(resolve_ErrorText(-10500, TErrorLanguages::English), QStringLiteral("Missing input parameter. [INPUT]"));
}

// The dispatch of one table, on a table of our own.
TEST(ErrorTableDispatch, LanguageSlotsAndRows)
{
    // The rows ascend, as the lookup requires. -4 lies between them and inside the table's range,
    // but has no row.
    static const TErrorRow rows[] = {
        {-5, {"bg five", "en five", "ru five", nullptr, nullptr}, 0},
        {-3, {"bg three", "en three", nullptr, nullptr, nullptr}, 0},
    };
    // The table is passed to get_ErrorText directly, so its group number 99 needs no place in the
    // catalogue and the classifier is not involved.
    const TErrorTable table{99, "test", -9, -1, langThree, rows};
    struct Case {
        int32_t code;
        TErrorLanguages lang;
        const char* expected;
    } cases[] = {
        {-5, TErrorLanguages::Bulgarian, "bg five"},
        {-5, TErrorLanguages::English, "en five"},
        {-5, TErrorLanguages::Russian, "ru five"},
        {-5, TErrorLanguages::Romanian, "unchanged"}, // the table lacks Romanian
        {-4, TErrorLanguages::English, ""}, // a code without a row is emptied
        {-3, TErrorLanguages::Russian, ""}, // a row without that slot
    };
    for (const Case& c : cases) {
        // The starting value tells two outcomes apart: a missing language leaves "unchanged" in
        // place, while a missing row or slot overwrites it with an empty string.
        QString text = QStringLiteral("unchanged");
        get_ErrorText(table, c.code, c.lang, text);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.code << " " << int(c.lang);
    }
}
