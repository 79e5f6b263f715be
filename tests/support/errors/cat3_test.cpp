// Software-range and pin-pad text tables: shape of every table and a few exact texts.
#include "support/errors/ErrorTables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// What a table should hold, written out again here so that its own fields are compared with
// independent values. The languages field is a bit mask, one bit for each text slot.
struct TableCase {
    const TErrorTable* table;
    uint8_t group;
    int32_t low, high;
    uint8_t languages;
    size_t rows;
};

// low and high bound the codes, while rows counts those present: -33062 to -33000 spans 63 codes
// and has 63 rows, so that table has no gap. The other two have fewer rows than codes.
const TableCase kTables[] = {
    {&tbl_sf_Generic, 37, -25, -1, langAll5, 22},
    {&tbl_sf_ParamCheck, 39, -10530, -10500, langAll5, 30},
    {&tbl_sf_Program, 49, -33062, -33000, langAll5, 63},
};

std::string caseName(const TableCase& c) { return std::string(c.table->name) + " (group " + std::to_string(c.group) + ")"; }

// Slot 0 is the lowest bit, so a mask of binary 10100 has slots 2 and 4.
bool hasSlot(uint8_t mask, int slot) { return (mask >> slot) & 1u; }

TEST(Cat3Tables, DeclaredShape)
{
    for (const auto& c : kTables) {
        SCOPED_TRACE(caseName(c));
        // Compared by address: the lookup by group must return this very table, not one with equal
        // content.
        EXPECT_EQ(errorTableOfGroup(c.group), c.table);
        EXPECT_EQ(c.table->group, c.group);
        EXPECT_EQ(c.table->low, c.low);
        EXPECT_EQ(c.table->high, c.high);
        EXPECT_EQ(c.table->languages, c.languages);
        EXPECT_EQ(c.table->rows.size(), c.rows);
    }
}

TEST(Cat3Tables, RowsSortedInsideTheGroupAndFound)
{
    for (const auto& c : kTables) {
        SCOPED_TRACE(caseName(c));
        // The lowest int32_t lets the first row pass whatever its code. In tbl_sf_Generic -23
        // comes first and -21 follows, as -25, -24 and -22 have no row.
        int32_t previous = INT32_MIN;
        for (const auto& row : c.table->rows) {
            EXPECT_GE(row.code, c.low);
            EXPECT_LE(row.code, c.high);
            EXPECT_GT(row.code, previous) << "rows must be strictly ascending";
            previous = row.code;
            EXPECT_EQ(findErrorRow(*c.table, row.code), &row);
        }
    }
}

TEST(Cat3Tables, SlotsPresentExactlyForTheTableLanguages)
{
    for (const auto& c : kTables) {
        SCOPED_TRACE(caseName(c));
        for (const auto& row : c.table->rows) {
            SCOPED_TRACE(row.code);
            for (int slot = 0; slot < 5; ++slot) {
                const char* text = row.text[slot];
                // A language the table lacks needs a null text and no authored mark; the continue
                // keeps that null away from strlen.
                if (!hasSlot(c.languages, slot)) {
                    EXPECT_EQ(text, nullptr) << "slot " << slot;
                    EXPECT_FALSE(hasSlot(row.authored, slot)) << "slot " << slot;
                    continue;
                }
                // An assert, because the string calls below would read through a null pointer.
                ASSERT_NE(text, nullptr) << "slot " << slot;
                EXPECT_GT(std::strlen(text), 0u) << "slot " << slot;
                // The log counts its limit in lines, so a text with a line break would take up
                // several of them.
                EXPECT_EQ(std::strpbrk(text, "\r\n"), nullptr) << "slot " << slot;
            }
        }
    }
}

// In all these tables Russian and Romanian (where present) are the English text.
TEST(Cat3Tables, RussianAndRomanianCarryTheEnglishText)
{
    for (const auto& c : kTables) {
        SCOPED_TRACE(caseName(c));
        for (const auto& row : c.table->rows) {
            SCOPED_TRACE(row.code);
            // Compared without asking for the slot, unlike Romanian below, so a table added to
            // kTables needs Russian texts or a null in both slots.
            EXPECT_STREQ(row.text[slotRussian], row.text[slotEnglish]);
            if (hasSlot(c.languages, slotRomanian)) {
                EXPECT_STREQ(row.text[slotRomanian], row.text[slotEnglish]);
            }
            // A slot that repeats the English text does not count as a translation written here,
            // so neither mark may be set.
            EXPECT_EQ(row.authored & (authRU | authRO), 0);
        }
    }
}

TEST(Cat3Tables, GapsOfTheRangesHaveNoRow)
{
    // Codes inside the declared ranges that have no row: 25 codes less 22 rows leaves three, and
    // 31 less 30 leaves one. The lookup must give nullptr, not a neighbouring row.
    const struct { const TErrorTable* table; int32_t code; } gaps[] = {
        {&tbl_sf_Generic, -25}, {&tbl_sf_Generic, -24}, {&tbl_sf_Generic, -22},
        {&tbl_sf_ParamCheck, -10501},
    };
    for (const auto& g : gaps)
        EXPECT_EQ(findErrorRow(*g.table, g.code), nullptr) << g.code;
}

// Only the Polish of the program error table was written for this program.
TEST(Cat3Tables, AuthoredTranslationsPerLanguage)
{
    // Adds up the marks of each slot over all tables in kTables. The 58 Polish ones are the 63
    // rows of tbl_sf_Program less the five codes listed below.
    int count[5] = {};
    for (const auto& c : kTables)
        for (const auto& row : c.table->rows)
            for (int slot = 0; slot < 5; ++slot)
                count[slot] += hasSlot(row.authored, slot);
    EXPECT_EQ(count[slotBulgarian], 0);
    EXPECT_EQ(count[slotEnglish], 0);
    EXPECT_EQ(count[slotRussian], 0);
    EXPECT_EQ(count[slotRomanian], 0);
    EXPECT_EQ(count[slotPolish], 58);

    // The row is used without a null check, so each code named here must have one.
    for (int32_t code : {-33002, -33013, -33015, -33023, -33034})
        EXPECT_EQ(findErrorRow(tbl_sf_Program, code)->authored, 0) << code;
    // Compared for equality, so the row may carry no mark besides the Polish one.
    EXPECT_EQ(findErrorRow(tbl_sf_Program, -33000)->authored, authPL);
}

struct TextCase {
    const TErrorTable* table;
    int32_t code;
    ErrorSlot slot;
    const char* text;
};

// Compared to the letter, spelling and double spaces included, so a changed catalogue text has to
// be changed here as well. A slot may hold English under another language: the Bulgarian of -12
// reads "Flash memory error."
const TextCase kTexts[] = {
    {&tbl_sf_Generic, -23, slotEnglish,
     "Error which was obtained in GetStatus method. Some bits in the status bytes of the fiscal device was raised."},
    {&tbl_sf_Generic, -23, slotBulgarian,
     "Грешка, получена при вдигане на някой от флаговете в статус байтовете на фискалното устройство."},
    {&tbl_sf_Generic, -12, slotBulgarian, "Flash memory error."},
    {&tbl_sf_Generic, -12, slotPolish, "Błąd pamięci CRC."},
    {&tbl_sf_ParamCheck, -10516, slotEnglish, "Check whether the parameter is real number. [OUTPTUT]"},
    {&tbl_sf_ParamCheck, -10526, slotBulgarian, "Command not found."},
    {&tbl_sf_ParamCheck, -10528, slotEnglish,
     "Successfully canceled PinPad transaction (automatically  - from settings)"},
    {&tbl_sf_ParamCheck, -10529, slotEnglish, "The CSV file is not in format (\"\";\"\";\"\";)"},
    {&tbl_sf_ParamCheck, -10529, slotBulgarian, "CSV файла не е във формат  (\"\";\"\";\"\";)"},
    {&tbl_sf_Program, -33000, slotRussian, "Load from to failed."},
    {&tbl_sf_Program, -33000, slotRomanian, "Load from to failed."},
    {&tbl_sf_Program, -33002, slotBulgarian, "Wrong protocol in readbyte method (SOH error)."},
    {&tbl_sf_Program, -33003, slotBulgarian, "Wrong protocol - readByte method:(missing SEQ byte)."},
    {&tbl_sf_Program, -33013, slotBulgarian, "Компонентата \"FiscalDevice\" не е свързана към скрипт компонентата."},
    {&tbl_sf_Program, -33023, slotPolish, "W celu zmiany ustawień wyłacz i ponownie włacz urządzenie."},
    {&tbl_sf_Program, -33052, slotEnglish, "The status of the transaction is still \"executing\"."},
};

TEST(Cat3Tables, ExactTexts)
{
    for (const auto& t : kTexts) {
        SCOPED_TRACE(std::string(t.table->name) + " " + std::to_string(t.code) + " slot " + std::to_string(t.slot));
        const TErrorRow* row = findErrorRow(*t.table, t.code);
        // The next lines read through these pointers, so a missing row or text ends the test and
        // the cases after it do not run.
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->text[t.slot], nullptr);
        EXPECT_STREQ(row->text[t.slot], t.text);
    }
}

} // namespace
