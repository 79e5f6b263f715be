#pragma once
// One text table of the error catalogue: constant rows compiled into the program.
#include <cstdint>
#include <span>

// Language slots of a row, by the ordinal of TErrorLanguages.
enum ErrorSlot : uint8_t { slotBulgarian = 0, slotEnglish = 1, slotRussian = 2, slotRomanian = 3, slotPolish = 4 };
constexpr uint8_t langAll5 = 0x1F;          // Bulgarian, English, Russian, Romanian, Polish
constexpr uint8_t langNoPolish = 0x0F;      // the first four
constexpr uint8_t langThree = 0x07;         // Bulgarian, English, Russian

// Bit i of `authored`: text[i] is a translation written for this program where
// the catalogue gave none, kept apart from the catalogue's own texts.
constexpr uint8_t authBG = 1u << slotBulgarian;
constexpr uint8_t authRU = 1u << slotRussian;
constexpr uint8_t authRO = 1u << slotRomanian;
constexpr uint8_t authPL = 1u << slotPolish;

struct TErrorRow {
    int32_t code;
    const char* text[5]; // UTF-8, one line each; nullptr for a slot the table lacks
    uint8_t authored;
};

struct TErrorTable {
    uint8_t group;          // 1..51, the classifier's group
    const char* name;       // unit name, e.g. "errors.fd.Generic"
    int32_t low, high;      // the group's range, inclusive (low <= high)
    uint8_t languages;      // mask of the slots this table has
    std::span<const TErrorRow> rows; // sorted by code, ascending
};

// The table of a group, or nullptr when the group has none (0, or > 51).
const TErrorTable* errorTableOfGroup(uint8_t group);

// The row of `code` in `table`, or nullptr (binary search).
const TErrorRow* findErrorRow(const TErrorTable& table, int32_t code);
