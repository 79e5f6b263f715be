// Device error tables of the general, memory, printer, system, registration,
// journal, database and security-module groups: shape, coverage and exact texts.
#include "support/errors/ErrorCatalogue.h"
#include "support/errors/ErrorTables.h"
#include "tests/support/errors/TableChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using table_checks::TableCase;

// Each entry gives the table, its group, its name, the lowest and highest code, the languages and
// the number of rows. The range may be wider than the row count: Common spans 17 codes from
// -101016 to -101000 but has 16 rows, because -101002 has none. A row added to or removed from a
// table changes the last number here and the total in DeclaredShape.
const TableCase kTables[] = {
    {&tbl_fd_Generic, 3, "errors.fd.Generic", -100008, -100001, langAll5, 8},
    {&tbl_fd_FM, 4, "errors.fd.FM", -100116, -100100, langAll5, 17},
    {&tbl_fd_PrinterDrivers, 5, "errors.fd.PrinterDrivers", -100414, -100400, langAll5, 15},
    {&tbl_fd_System, 6, "errors.fd.System", -100511, -100500, langAll5, 12},
    {&tbl_fd_Common, 7, "errors.fd.Common", -101016, -101000, langAll5, 16},
    {&tbl_fd_Update, 8, "errors.fd.Update", -101500, -101500, langAll5, 1},
    {&tbl_fd_Battery, 9, "errors.fd.Battery", -102018, -102000, langAll5, 19},
    {&tbl_fd_SmartCard, 15, "errors.fd.SmartCard", -109986, -109981, langAll5, 6},
    {&tbl_fd_Work, 20, "errors.fd.Work", -110301, -110300, langAll5, 2},
    {&tbl_fd_FlashMemory, 31, "errors.fd.FlashMemory", -113001, -113000, langAll5, 2},
    {&tbl_fd_PenDrive, 35, "errors.fd.PenDrive", -170005, -170000, langAll5, 6},
    {&tbl_fd_Programming, 36, "errors.fd.Programming", -120003, -120000, langAll5, 4},
    {&tbl_fd_PLU, 10, "errors.fd.PLU", -103008, -103000, langAll5, 9},
    {&tbl_fd_Service, 11, "errors.fd.Service", -104012, -104000, langAll5, 13},
    {&tbl_fd_EJ, 12, "errors.fd.EJ", -105013, -105000, langAll5, 14},
    {&tbl_fd_ClientsDB, 13, "errors.fd.ClientsDB", -106004, -106000, langAll5, 5},
    {&tbl_fd_CertificatesDB, 14, "errors.fd.CertificatesDB", -107007, -107001, langAll5, 7},
    {&tbl_fd_SAMModule, 16, "errors.fd.SAMModule", -110025, -110000, langAll5, 17},
    {&tbl_fd_ExtFD, 17, "errors.fd.ExtFD", -110112, -110100, langAll5, 13},
    {&tbl_fd_RegMode, 26, "errors.fd.RegMode", -111094, -111000, langAll5, 92},
    {&tbl_fd_CryptoModule, 33, "errors.fd.CryptoModule", -117999, -114998, langAll5, 7},
};

// Mask bit of the English slot in a row's `authored` field. In the marks below only -120003 needs
// it.
constexpr uint8_t authEN = 1u << slotEnglish;

using table_checks::rowOf;

std::string_view textOf(int32_t code, ErrorSlot slot)
{
    const TErrorRow* row = rowOf(code);
    return (row && row->text[slot]) ? std::string_view(row->text[slot]) : std::string_view("<none>");
}

TEST(DeviceErrorTables, DeclaredShape)
{
    table_checks::expectDeclaredShape(kTables);
    size_t total = 0;
    for (const auto& c : kTables)
        total += c.table->rows.size();
    // The first twelve entries of kTables, up to Programming, hold 108 rows and the nine from PLU
    // onwards hold 177, together 285. The catalogue-wide test counts these among its 638 device
    // rows, so a new row has to be added there too.
    EXPECT_EQ(total, 108u + 177u);
}

TEST(DeviceErrorTables, EveryRowLiesInItsGroupAndIsFound)
{
    table_checks::expectRowsInsideTheGroupAndFound(kTables);
}

TEST(DeviceErrorTables, SlotsAreOneLineTextsAndAuthoredMarksArePlausible)
{
    table_checks::expectSlotsExactlyForTheTableLanguages(kTables);
}

TEST(DeviceErrorTables, CodesOfTheRangeWithoutRowsAreNotFound)
{
    // All of these lie between the lowest and highest code of their table, so the classifier still
    // names a group for them. For example, -111037 falls in the RegMode range -111094 to -111000,
    // and -116500 in the wide CryptoModule range.
    for (int32_t code : {-101002, -110007, -110009, -110015, -110020, -111037, -111039, -116500, -115003, -117998}) {
        SCOPED_TRACE(code);
        const TErrorTable* table = errorTableOfGroup(classify_ErrorCode(code));
        // Guards the dereference in the next line. It would fire if a code in the list belonged to
        // no group.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(findErrorRow(*table, code), nullptr);
        // The expected result is an empty string, not the default text with the number: the
        // default is kept only when the group or the language is unknown. An empty QString
        // compares equal to a null one, so either passes.
        for (int language = 0; language < 5; ++language)
            EXPECT_EQ(resolve_ErrorText(code, TErrorLanguages(language)), QString()) << "language " << language;
    }
}

TEST(DeviceErrorTables, LanguageBeyondPolishLeavesTheCallersText)
{
    QString text = "kept";
    // The five languages have the values 0 to 4, so 5 is the first one past the end. The code
    // -111092 does have a row with texts, which leaves the language as the only reason for the
    // caller's string to stay as it was.
    get_ErrorText(tbl_fd_RegMode, -111092, TErrorLanguages(5), text);
    EXPECT_EQ(text, QString("kept"));
}

// One expected text. The table is not named, because the row is found from the code alone.
struct TextCase {
    int32_t code;
    ErrorSlot slot;
    const char* text;
};

// The comparison is exact, so spacing, punctuation and letter case count, and changing one of
// these table texts means changing its entry here. The entries mix full sentences, English texts
// standing in other language slots, and bare constant names such as ERR_WRONG_MODE, which are
// stored texts like the others.
const TextCase kTexts[] = {
    {-100001, slotBulgarian,
     "Основна грешка във фискалното устройство: Входно -  изходна грешка ( не може да прочете или запише )"},
    {-100007, slotEnglish, "Wrong mode( standart, training...)  is selected."},
    {-100007, slotRussian, "ERR_WRONG_MODE"},
    {-100008, slotBulgarian, "General error in fiscal device: Device is not ready"},
    {-100008, slotRomanian, "General error in fiscal device: Device is not ready"},
    {-100510, slotBulgarian, "System error: The size of SD card is wrong."},
    {-101014, slotRomanian, "ERR_ACCESS_DENIED"},
    {-102015, slotRomanian, "ERR_TAXOFFICE_ID_IS_EMPTY"},
    {-120002, slotRomanian, "ERR_PGM_DATETIME_OUT_OF_RANGE_MIN"},
    {-120003, slotRomanian, "ERR_PGM_DATETIME_OUT_OF_RANGE_MAX"},
    {-120003, slotBulgarian, "Програмиране: Датата и часът са над допустимите стойности."},
    {-103008, slotEnglish, "Can\"t open the PLU database file"},
    {-103008, slotRussian, "ERR_PLUDB_CAN_NOT_OPEN"},
    {-105000, slotPolish, "Błąd pamięci chronionej: Brak zapisów"},
    {-106002, slotRomanian, "Eroare baza de date client: CUI existent"},
    {-110021, slotBulgarian, "Грешка в САМ модула: Транзакцията е затворена в sam -> \"closing needed\""},
    {-110104, slotRussian, "ИНН и РН ККТ не заданы"},
    {-111008, slotRussian, "Неверный параметр"},
    {-111009, slotRussian, "Неверный параметр"},
    {-111080, slotEnglish, "Registration mode error: Registration mode error: Out of stock"},
    {-111087, slotEnglish, "Disallowed \"признак расчета\" (Russia)"},
    {-111088, slotRomanian, "Interziceti ??????? ??\u201a???"},
    {-111090, slotEnglish, "Fix PLU\"s price"},
    {-111092, slotRussian, "Please Russian version of description here!"},
    {-111092, slotRomanian, "ERR_R_PAY_VOUCHER_RESTO"},
    {-114998, slotEnglish, "Crypto module error: Wrong ID numbers"},
    // The word after "Crypto module" is Cyrillic here.
    {-115000, slotEnglish, "Crypto module \u0435\u0440\u0440\u043e\u0440: CM is disconnected"},
    {-117999, slotRussian, "Crypto module \u0435\u0440\u0440\u043e\u0440: Crypto module errors range end."},
};

TEST(DeviceErrorTables, ExactTexts)
{
    for (const auto& c : kTexts) {
        // The code and slot are added to a failure message, since the compared texts alone do not
        // tell which entry failed.
        SCOPED_TRACE(testing::Message() << c.code << " slot " << int(c.slot));
        EXPECT_EQ(textOf(c.code, c.slot), std::string_view(c.text));
    }
    // The same words typed with Latin letters must not match. This catches an edit that replaces
    // the Cyrillic letters, a change that is easy to miss by eye.
    EXPECT_NE(textOf(-115000, slotEnglish), "Crypto module error: CM is disconnected");
    // Russian shares one text for the group and department rows; no other language does.
    for (ErrorSlot slot : {slotBulgarian, slotEnglish, slotRomanian, slotPolish})
        EXPECT_NE(textOf(-111008, slot), textOf(-111009, slot)) << "slot " << int(slot);
}

TEST(DeviceErrorTables, LookupGivesSlotTextPerLanguage)
{
    // Unlike ExactTexts, this goes through resolve_ErrorText and so also covers the step from a
    // language to its slot. A swapped pair of languages would pass the direct slot checks but fail
    // here.
    EXPECT_EQ(resolve_ErrorText(-100007, TErrorLanguages::Russian), QString("ERR_WRONG_MODE"));
    EXPECT_EQ(resolve_ErrorText(-111092, TErrorLanguages::Russian),
              QString("Please Russian version of description here!"));
    EXPECT_EQ(resolve_ErrorText(-103008, TErrorLanguages::English),
              QString::fromUtf8("Can\"t open the PLU database file"));
    EXPECT_EQ(resolve_ErrorText(-105000, TErrorLanguages::Poland),
              QString::fromUtf8("Błąd pamięci chronionej: Brak zapisów"));
}

TEST(DeviceErrorTables, UnusedPrinterCodesShareOneTextPerLanguage)
{
    // The five codes from -100413 to -100409 must repeat the text of -100408 in each slot. The
    // rows are dereferenced without a check, which relies on the table having a row for every
    // code: 15 rows for the 15 codes from -100414 to -100400.
    for (int slot = 0; slot < 5; ++slot)
        for (int32_t code = -100413; code <= -100409; ++code)
            EXPECT_STREQ(rowOf(code)->text[slot], rowOf(-100408)->text[slot]) << code << " slot " << slot;
}

TEST(DeviceErrorTables, DateBelowAndAboveRangeDiffer)
{
    // -120002 is the date below the minimum and -120003 the one above the maximum. Texts copied
    // from one row to the other would point the user in the wrong direction.
    for (ErrorSlot slot : {slotBulgarian, slotEnglish, slotRussian, slotRomanian, slotPolish})
        EXPECT_NE(textOf(-120002, slot), textOf(-120003, slot)) << "slot " << int(slot);
    // The Russian slot of -120003 repeats the English text, so an edit to one of them has to be
    // made to both.
    EXPECT_EQ(textOf(-120003, slotRussian), textOf(-120003, slotEnglish));
}

TEST(DeviceErrorTables, AuthoredMarksFollowTheSourceOfEachText)
{
    // A code with the full mask expected in its row, one bit for each language whose text is
    // marked as authored.
    struct Mark {
        int32_t code;
        uint8_t authored;
    };
    const Mark marks[] = {
        {-100001, authRO | authPL}, // Bulgarian and Russian are the device's
        {-100002, authBG | authRU | authRO | authPL},
        {-100008, authPL}, // others repeat the English
        {-103008, authBG | authRO | authPL}, // Russian is a constant name
        {-105000, authRU | authRO}, // Bulgarian and Polish are the device's
        {-111092, authBG | authPL}, // Russian placeholder, Romanian constant
        {-120003, authEN | authPL}, // English counterpart of -120002 written here
        {-100510, authPL},
    };
    // The whole mask is compared, so an extra bit fails as much as a missing one. For -100510 only
    // Polish is marked: its Bulgarian slot holds the English sentence, as kTexts shows, and a
    // repeated text does not count as authored.
    for (const auto& m : marks)
        EXPECT_EQ(rowOf(m.code)->authored, m.authored) << m.code;
}

TEST(DeviceErrorTables, AuthoredTextsOpenWithTheTablePrefix)
{
    // The opening words of one table in four languages. There is no Russian member, so Russian
    // texts are not checked for a prefix here.
    struct Prefix {
        const TErrorTable* table;
        std::string_view english, bulgarian, romanian, polish;
    };
    const Prefix prefixes[] = {
        {&tbl_fd_FM,
         "Fiscal memory error:", "Грешка във фискалната памет:", "Eroare memorie fiscala:", "Błąd pamięci fiskalnej:"},
        {&tbl_fd_EJ, "EJ error:", "Грешка в електронния журнал:", "Eroare JE:", "Błąd pamięci chronionej:"},
        {&tbl_fd_SAMModule, "SAM module error:", "Грешка в САМ модула:", "Eroare modul SAM:", "Błąd modułu SAM:"},
        {&tbl_fd_RegMode, "Registration mode error:", "Грешка в режим регистрация:", "Eroare in mod Inregistrare:",
         "Błąd trybu rejestracji:"},
    };
    for (const auto& p : prefixes) {
        SCOPED_TRACE(p.table->name);
        for (const TErrorRow& row : p.table->rows) {
            // The English text decides whether a prefix is expected at all. A RegMode row such as
            // -111087, whose English opens with "Disallowed", gives its translations no prefix to
            // mirror and is skipped.
            if (!std::string_view(row.text[slotEnglish]).starts_with(p.english))
                continue;
            SCOPED_TRACE(row.code);
            // Only slots marked as authored must follow the prefix. Device texts and constant
            // names in the same table keep their own wording, so clearing a mark also takes the
            // text out of this check.
            if (row.authored & authBG) {
                EXPECT_TRUE(std::string_view(row.text[slotBulgarian]).starts_with(p.bulgarian));
            }
            if (row.authored & authRO) {
                EXPECT_TRUE(std::string_view(row.text[slotRomanian]).starts_with(p.romanian));
            }
            if (row.authored & authPL) {
                EXPECT_TRUE(std::string_view(row.text[slotPolish]).starts_with(p.polish));
            }
        }
    }
}

} // namespace
