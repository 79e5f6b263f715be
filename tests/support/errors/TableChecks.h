#pragma once
// Shape checks every error text table passes; each table test runs them over its own list.
#include "support/errors/ErrorCatalogue.h"
#include "support/errors/ErrorTables.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <span>
#include <string>

namespace table_checks {

// A table as its test declares it.
struct TableCase {
    const TErrorTable* table;
    uint8_t group;
    const char* name;
    int32_t low, high;
    uint8_t languages;
    size_t rows;
};

// The row of any code of the catalogue, or nullptr.
inline const TErrorRow* rowOf(int32_t code)
{
    const TErrorTable* table = errorTableOfGroup(classify_ErrorCode(code));
    return table ? findErrorRow(*table, code) : nullptr;
}

inline bool hasSlot(uint8_t mask, int slot)
{
    return (mask >> slot) & 1u;
}

inline std::string traceOf(const TableCase& c)
{
    return std::string(c.name) + " (group " + std::to_string(c.group) + ")";
}

// The catalogue gives each table for its group, with the declared name, range, languages and size.
inline void expectDeclaredShape(std::span<const TableCase> tables)
{
    for (const auto& c : tables) {
        SCOPED_TRACE(traceOf(c));
        EXPECT_EQ(errorTableOfGroup(c.group), c.table);
        EXPECT_EQ(c.table->group, c.group);
        EXPECT_STREQ(c.table->name, c.name);
        EXPECT_EQ(c.table->low, c.low);
        EXPECT_EQ(c.table->high, c.high);
        EXPECT_EQ(c.table->languages, c.languages);
        EXPECT_EQ(c.table->rows.size(), c.rows);
    }
}

// The range lies in the group; rows ascend inside it without repeats and each is found.
inline void expectRowsInsideTheGroupAndFound(std::span<const TableCase> tables)
{
    for (const auto& c : tables) {
        SCOPED_TRACE(traceOf(c));
        EXPECT_EQ(classify_ErrorCode(c.low), c.group);
        EXPECT_EQ(classify_ErrorCode(c.high), c.group);
        int32_t previous = INT32_MIN;
        for (const TErrorRow& row : c.table->rows) {
            SCOPED_TRACE(row.code);
            EXPECT_GT(row.code, previous) << "rows must ascend without repeats";
            previous = row.code;
            EXPECT_GE(row.code, c.low);
            EXPECT_LE(row.code, c.high);
            EXPECT_EQ(classify_ErrorCode(row.code), c.group);
            EXPECT_EQ(findErrorRow(*c.table, row.code), &row);
        }
    }
}

// A slot holds one non-empty line exactly where the table has the language, and only
// such a slot may be marked as written here.
inline void expectSlotsExactlyForTheTableLanguages(std::span<const TableCase> tables)
{
    for (const auto& c : tables) {
        SCOPED_TRACE(traceOf(c));
        for (const TErrorRow& row : c.table->rows) {
            SCOPED_TRACE(row.code);
            EXPECT_EQ(row.authored & ~c.languages, 0) << "authored mark on a missing slot";
            for (int slot = 0; slot < 5; ++slot) {
                const char* text = row.text[slot];
                if (!hasSlot(c.languages, slot)) {
                    EXPECT_EQ(text, nullptr) << "slot " << slot;
                    continue;
                }
                ASSERT_NE(text, nullptr) << "slot " << slot;
                EXPECT_GT(std::strlen(text), 0u) << "slot " << slot;
                EXPECT_EQ(std::strpbrk(text, "\r\n"), nullptr) << "slot " << slot;
                // A translation written here never just repeats the English text.
                if (slot != slotEnglish && hasSlot(row.authored, slot)) {
                    EXPECT_STRNE(text, row.text[slotEnglish]) << "slot " << slot;
                }
            }
        }
    }
}

// One slot of one row, to the letter.
struct TextCase {
    const TErrorTable* table;
    int32_t code;
    ErrorSlot slot;
    const char* text;
};

inline void expectExactTexts(std::span<const TextCase> cases)
{
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.table->name) + " " + std::to_string(t.code) + " slot " + std::to_string(t.slot));
        const TErrorRow* row = findErrorRow(*t.table, t.code);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->text[t.slot], nullptr);
        EXPECT_STREQ(row->text[t.slot], t.text);
    }
}

} // namespace table_checks
