// Device text tables of the outside links (tax-agency server and connection, modem,
// network, terminals, pin pad) and of the fiscal-printer and old-style codes.
#include "support/errors/ErrorCatalogue.h"
#include "support/errors/ErrorTables.h"
#include "tests/support/errors/TableChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using table_checks::hasSlot;
using table_checks::TableCase;

// Each entry lists the table, group, name, lowest and highest code, languages and row count.
// Several ranges are sparse: FPrinter.Syntax spans 100 codes with 18 rows, and OldStyle spans 608
// codes with 108 rows. FNakopitel and OldStyle have no Polish slot, which the tests on prefixes,
// gaps and defaults below depend on. The counts add up to 353, which together with the 285 rows of
// the general tables makes the 638 device rows expected of the whole catalogue.
const TableCase kTables[] = {
    {&tbl_fd_NREServer, 18, "errors.fd.NREServer", -110226, -110200, langAll5, 27},
    {&tbl_fd_NREConnection, 19, "errors.fd.NREConnection", -110496, -110400, langAll5, 32},
    {&tbl_fd_Modem, 21, "errors.fd.Modem", -110511, -110500, langAll5, 12},
    {&tbl_fd_ModemAP, 22, "errors.fd.ModemAP", -110601, -110601, langAll5, 1},
    {&tbl_fd_Network, 23, "errors.fd.Network", -110706, -110700, langAll5, 7},
    {&tbl_fd_TAXTerminal, 24, "errors.fd.TAXTerminal", -110855, -110800, langAll5, 18},
    {&tbl_fd_FNakopitel, 25, "errors.fd.FNakopitel", -110979, -110900, langNoPolish, 29},
    {&tbl_fd_EcrInPinPadMode, 27, "errors.fd.EcrInPinPadMode", -111703, -111500, langAll5, 65},
    {&tbl_fd_POSTerminal, 32, "errors.fd.POSTerminal", -114000, -114000, langAll5, 1},
    {&tbl_fd_Online, 34, "errors.fd.Online", -118007, -118000, langAll5, 8},
    {&tbl_fd_FPrinter, 28, "errors.fd.FPrinter", -112008, -112000, langAll5, 9},
    {&tbl_fd_FPrinter_Syntax, 29, "errors.fd.FPrinter.Syntax", -112199, -112100, langAll5, 18},
    {&tbl_fd_FPrinter_Values, 30, "errors.fd.FPrinter.Values", -112299, -112200, langAll5, 18},
    {&tbl_fd_OldStyle, 2, "errors.fd.OldStyle", -150608, -150001, langNoPolish, 108},
};

// Reads a slot directly from the given table. Null stands for a missing row as well as for an
// empty slot, so the result is meant for EXPECT_STREQ, which accepts null and reports it as a
// mismatch with a real text.
const char* textOf(const TErrorTable& table, int32_t code, ErrorSlot slot)
{
    const TErrorRow* row = findErrorRow(table, code);
    return row ? row->text[slot] : nullptr;
}

// Runs the full lookup and converts the result to UTF-8, so that it can be compared with plain
// literals and std::string values.
std::string resolved(int32_t code, TErrorLanguages language)
{
    return resolve_ErrorText(code, language).toStdString();
}

TEST(NetworkPrinterDeviceTables, DeclaredShape)
{
    table_checks::expectDeclaredShape(kTables);
}

TEST(NetworkPrinterDeviceTables, RowsSortedInsideTheGroupAndFound)
{
    table_checks::expectRowsInsideTheGroupAndFound(kTables);
}

TEST(NetworkPrinterDeviceTables, SlotsPresentExactlyForTheTableLanguages)
{
    table_checks::expectSlotsExactlyForTheTableLanguages(kTables);
    // This rule holds for the tables listed here, not for all device tables: the Programming table
    // has an English text marked as authored for -120003.
    for (const auto& c : kTables)
        for (const auto& row : c.table->rows)
            EXPECT_FALSE(hasSlot(row.authored, slotEnglish)) << row.code << ": the English text is never a translation";
}

// A translation written for the program opens with the table's prefix for that
// language whenever the English text opens with the English prefix.
TEST(NetworkPrinterDeviceTables, AuthoredTextsFollowTheTablePrefix)
{
    // Ties an English opening to the opening expected in one language slot of one table.
    struct PrefixCase {
        const TErrorTable* table;
        ErrorSlot slot;
        const char* english;
        const char* prefix;
    };
    // A table appears once for each language checked, and a pair that is absent is not checked at
    // all. FNakopitel is listed for Bulgarian only, and Russian is listed only for FPrinter. A new
    // set of translations needs its own line here.
    const PrefixCase cases[] = {
        {&tbl_fd_NREServer, slotBulgarian, "NAP server error:", "Грешка при комуникация със сървъра на НАП:"},
        {&tbl_fd_NREServer, slotRomanian, "NAP server error:", "Eroare server retea:"},
        {&tbl_fd_NREServer, slotPolish, "NAP server error:", "Błąd serwera NAP:"},
        {&tbl_fd_Modem, slotBulgarian, "Modem error:", "Грешка при работа с модема:"},
        {&tbl_fd_Modem, slotRomanian, "Modem error:", "Eroare modem:"},
        {&tbl_fd_Modem, slotPolish, "Modem error:", "Błąd modemu:"},
        {&tbl_fd_Network, slotBulgarian, "Network error:", "Интернет грешка:"},
        {&tbl_fd_Network, slotRomanian, "Network error:", "Eroare retea:"},
        {&tbl_fd_Network, slotPolish, "Network error:", "Błąd sieci:"},
        {&tbl_fd_TAXTerminal, slotBulgarian, "Tax terminal error:", "Грешка от данъчния терминал:"},
        {&tbl_fd_TAXTerminal, slotRomanian, "Tax terminal error:", "Eroare conexiune ANAF:"},
        {&tbl_fd_TAXTerminal, slotPolish, "Tax terminal error:", "Błąd terminala urzędu podatkowego:"},
        {&tbl_fd_FNakopitel, slotBulgarian,
         "FISCAL NAKOPITEL( RUSSIA ) error:", "Грешка от фискален накопител( Русия ):"},
        {&tbl_fd_EcrInPinPadMode, slotBulgarian, "Pinpad error:", "Грешка при работа с пинпад:"},
        {&tbl_fd_EcrInPinPadMode, slotRomanian, "Pinpad error:", "Eroare PinPad:"},
        {&tbl_fd_EcrInPinPadMode, slotPolish, "Pinpad error:", "Błąd pinpada:"},
        {&tbl_fd_Online, slotBulgarian, "ECR server error:", "Грешка от ECR сървъра:"},
        {&tbl_fd_Online, slotRomanian, "ECR server error:", "Eroare server AMEF:"},
        {&tbl_fd_Online, slotPolish, "ECR server error:", "Błąd serwera kasy:"},
        {&tbl_fd_FPrinter, slotBulgarian, "Fiscal printer error:", "Грешка от фискален принтер:"},
        {&tbl_fd_FPrinter, slotRussian, "Fiscal printer error:", "Ошибка фискального принтера:"},
        {&tbl_fd_FPrinter, slotRomanian, "Fiscal printer error:", "Eroare imprimanta fiscala:"},
        {&tbl_fd_FPrinter, slotPolish, "Fiscal printer error:", "Błąd drukarki fiskalnej:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table->name) + " / " + c.prefix);
        for (const auto& row : c.table->rows) {
            // Texts that are not marked as authored keep the device's wording and need not follow
            // the prefix.
            if (!hasSlot(row.authored, c.slot))
                continue;
            SCOPED_TRACE(row.code);
            // Both texts are copied into strings so that EXPECT_NE compares their contents. On the
            // raw pointers it would compare addresses.
            const std::string english = row.text[slotEnglish];
            const std::string text = row.text[c.slot];
            // Applies to each authored text, with or without a prefix: a slot that merely repeats
            // the English must not carry the mark.
            EXPECT_NE(text, english);
            if (english.starts_with(c.english)) {
                // The added space demands that something follows the prefix and is set apart from
                // it. "Błąd modemu:" alone, or with the next word joined to it, would fail.
                EXPECT_TRUE(text.starts_with(std::string(c.prefix) + " ")) << text;
            }
        }
    }
}

// Slots that the firmware fills with the English text, whole or without its final period.
TEST(NetworkPrinterDeviceTables, SlotsFilledWithTheEnglishText)
{
    // A span of codes whose slot repeats the English text. Both ends are included, and `low` is
    // the more negative one. `dropPeriod` says that the copy lacks the final period of the
    // English.
    struct CopyCase {
        const TErrorTable* table;
        ErrorSlot slot;
        int32_t low, high;
        bool dropPeriod;
    };
    // The Russian texts of FPrinter.Syntax need three entries, because -112107 and -112106 keep
    // the period while the codes on both sides drop it. Merging the ranges would break one group
    // or the other. A slot that receives a real translation has to leave its range here, or the
    // comparison fails.
    const CopyCase cases[] = {
        {&tbl_fd_NREServer, slotRussian, -110208, -110202, false},
        {&tbl_fd_NREServer, slotRomanian, -110226, -110225, false},
        {&tbl_fd_NREConnection, slotRussian, -110496, -110400, false},
        {&tbl_fd_NREConnection, slotBulgarian, -110418, -110410, false},
        {&tbl_fd_NREConnection, slotRomanian, -110418, -110410, false},
        {&tbl_fd_Modem, slotRussian, -110511, -110507, false},
        {&tbl_fd_ModemAP, slotRussian, -110601, -110601, false},
        {&tbl_fd_Network, slotRussian, -110706, -110700, false},
        {&tbl_fd_TAXTerminal, slotRussian, -110855, -110800, false},
        {&tbl_fd_FNakopitel, slotRussian, -110923, -110919, false},
        {&tbl_fd_FNakopitel, slotRomanian, -110976, -110971, false},
        {&tbl_fd_EcrInPinPadMode, slotRussian, -111703, -111500, false},
        {&tbl_fd_POSTerminal, slotRussian, -114000, -114000, false},
        {&tbl_fd_Online, slotRussian, -118007, -118000, false},
        {&tbl_fd_FPrinter_Syntax, slotRussian, -112105, -112101, true},
        {&tbl_fd_FPrinter_Syntax, slotRussian, -112107, -112106, false},
        {&tbl_fd_FPrinter_Syntax, slotRussian, -112116, -112108, true},
        {&tbl_fd_FPrinter_Values, slotRussian, -112216, -112202, true},
        {&tbl_fd_FPrinter_Values, slotRomanian, -112201, -112200, false},
        {&tbl_fd_OldStyle, slotRussian, -150608, -150001, false},
        {&tbl_fd_OldStyle, slotRomanian, -150608, -150001, false},
        {&tbl_fd_OldStyle, slotBulgarian, -150608, -150600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table->name) + " slot " + std::to_string(c.slot));
        // Counts the rows met in the range. Without it, a mistyped range that matches no row would
        // pass without comparing anything.
        int seen = 0;
        for (const auto& row : c.table->rows) {
            if (row.code < c.low || row.code > c.high)
                continue;
            SCOPED_TRACE(row.code);
            ++seen;
            std::string english = row.text[slotEnglish];
            if (c.dropPeriod) {
                // Must hold before the last character is removed: pop_back on an empty string is
                // undefined, and on a text without a period it would cut off a letter. With the
                // period present, "Invalid syntax of parameter 5." becomes "Invalid syntax of
                // parameter 5".
                ASSERT_TRUE(english.ends_with('.'));
                english.pop_back();
            }
            EXPECT_EQ(row.text[c.slot], english);
            // A repeated English text is not a translation, so its slot must not be marked as
            // authored. This is the counterpart of the inequality check in the prefix test.
            EXPECT_FALSE(hasSlot(row.authored, c.slot));
        }
        EXPECT_GT(seen, 0);
    }
}

TEST(NetworkPrinterDeviceTables, ExactTexts)
{
    // Texts are compared exactly, including spacing, so a change to one of these table texts needs
    // the same change here. Some entries are chosen as pairs. -110902 and -110961 have the same
    // English text but different Russian ones, so the rows cannot be merged. -112105 and -112106
    // show the Russian text without and with its final period.
    const table_checks::TextCase cases[] = {
        {&tbl_fd_NREServer, -110207, slotEnglish, "NAP server error: Server HOSTDI is zerro"},
        {&tbl_fd_NREServer, -110201, slotRussian, "Ошибка подготовки данных"},
        {&tbl_fd_NREServer, -110223, slotRussian, "ERR_NAP_INVALID_OPERATOR_INN"},
        {&tbl_fd_NREConnection, -110410, slotBulgarian, "Connection error: Procedure I01 is needed"},
        {&tbl_fd_NREConnection, -110490, slotEnglish, "Error in answer from NRA server on parameter 10"},
        {&tbl_fd_NREConnection, -110496, slotRomanian, "ERR_NRA_WRONG_ANSWER_PARAM_16"},
        {&tbl_fd_Modem, -110502, slotRussian, "Ошиб. PIN SIM-карты"},
        {&tbl_fd_ModemAP, -110601, slotBulgarian, "Грешка в модема: Устройството не е свързано към AP( access point )"},
        {&tbl_fd_TAXTerminal, -110800, slotEnglish, "Tax terminal error: No error"},
        {&tbl_fd_TAXTerminal, -110800, slotRomanian, "Eroare conexiune ANAF: Fara erori"},
        {&tbl_fd_FNakopitel, -110900, slotBulgarian, "Грешка от фискален накопител( Русия ):  Няма грешка"},
        {&tbl_fd_FNakopitel, -110901, slotRussian, "Ошибка ФН: Неизв.команда /  неверный формат или неизв.параметры"},
        {&tbl_fd_FNakopitel, -110901, slotRomanian, "FISCAL NAKOPITEL( RUSSIA ) error: Unknown command"},
        {&tbl_fd_FNakopitel, -110902, slotEnglish, "FISCAL NAKOPITEL( RUSSIA ) error: Wrong state FN"},
        {&tbl_fd_FNakopitel, -110961, slotEnglish, "FISCAL NAKOPITEL( RUSSIA ) error: Wrong state FN"},
        {&tbl_fd_FNakopitel, -110902, slotRussian, "Неверное состояние ФН"},
        {&tbl_fd_FNakopitel, -110961, slotRussian, "Неверная фаза ФН"},
        {&tbl_fd_EcrInPinPadMode, -111518, slotEnglish, "Pinpad error: The button \"CANCEL\" is pressed"},
        {&tbl_fd_EcrInPinPadMode, -111526, slotBulgarian, "Грешка при работа с пинпад: Дължината на пина е <4 или >12"},
        {&tbl_fd_EcrInPinPadMode, -111703, slotRomanian, "ERR_PINPAD_MAX_CASHBACK"},
        {&tbl_fd_POSTerminal, -114000, slotBulgarian, "Грешка от ПОС- терминал: Канала за връзка е затворен."},
        {&tbl_fd_Online, -118004, slotEnglish, "ECR server error: Receiving timeout. No data is receivec on time"},
        {&tbl_fd_FPrinter, -112000, slotRussian,
         "Ошибка фискального принтера: команда фискального принтера недействительна"},
        {&tbl_fd_FPrinter_Syntax, -112105, slotEnglish, "Invalid syntax of parameter 5."},
        {&tbl_fd_FPrinter_Syntax, -112105, slotRussian, "Invalid syntax of parameter 5"},
        {&tbl_fd_FPrinter_Syntax, -112106, slotRussian, "Invalid syntax of parameter 6."},
        {&tbl_fd_FPrinter_Syntax, -112101, slotPolish, "Niepoprawna składnia parametru 1."},
        {&tbl_fd_FPrinter_Syntax, -112199, slotBulgarian, "_ERR_FP_SYNTAX_PARAM_END"},
        {&tbl_fd_FPrinter_Syntax, -112199, slotPolish, "Drukarka fiskalna: Niepoprawna składnia parametru końcowego"},
        {&tbl_fd_FPrinter_Values, -112200, slotPolish, "Drukarka fiskalna: Błędny parametr początkowy"},
        {&tbl_fd_FPrinter_Values, -112202, slotRomanian, "Valoare incorecta a parametrului 2."},
        {&tbl_fd_OldStyle, -150225, slotBulgarian, "Моля въведете Българския вариант на обяснението на грешката!"},
        {&tbl_fd_OldStyle, -150318, slotBulgarian, "Моля въведете Българския вариант на обяснението на грешката!"},
        {&tbl_fd_OldStyle, -150001, slotRussian, "Syntax error"},
        {&tbl_fd_OldStyle, -150202, slotBulgarian, "ERR_SHIFT_IS_STARED"},
        {&tbl_fd_OldStyle, -150311, slotRomanian, "Fiscal memory in \"Read only\" mode"},
        {&tbl_fd_OldStyle, -150600, slotBulgarian, "ERR_SKNO_NOT_RESPONDING"},
    };
    table_checks::expectExactTexts(cases);
}

TEST(NetworkPrinterDeviceTables, BeginAndEndNamesInEveryLanguage)
{
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        // The first syntax code holds its constant name in all five slots. The last one, -112199,
        // is left out of this loop because its Polish slot is a sentence, as the exact texts above
        // show.
        EXPECT_STREQ(textOf(tbl_fd_FPrinter_Syntax, -112100, ErrorSlot(slot)), "_ERR_FP_SYNTAX_PARAM_BEGIN");
        // In the values table the Polish slot of -112200 is a translated sentence, so only the
        // other four slots are held to the constant names.
        if (slot != slotPolish) {
            EXPECT_STREQ(textOf(tbl_fd_FPrinter_Values, -112200, ErrorSlot(slot)), "_ERR_FP_BAD_PARAM_BEGIN");
            EXPECT_STREQ(textOf(tbl_fd_FPrinter_Values, -112299, ErrorSlot(slot)), "_ERR_FP_BAD_PARAM_END");
        }
    }
}

// Codes inside a group that its table lacks give the empty text in every language the
// table has; a language the table lacks keeps the lookup's default text.
TEST(NetworkPrinterDeviceTables, GapsAndMissingLanguagesThroughTheLookup)
{
    // A code without a row, and whether its table has a Polish slot, which decides the expected
    // Polish result.
    struct GapCase {
        int32_t code;
        bool polish; // the table has a Polish slot
    };
    // Each code must lie inside the range of a group. -112117 and -112198, for example, both fall
    // between the first and last rows of FPrinter.Syntax. When a row is added for one of these
    // codes, its entry has to go.
    const GapCase gaps[] = {
        {-110406, true}, {-110409, true},  {-110419, true},  {-110421, true},  {-110480, true},  {-110816, true},
        {-110853, true}, {-110910, false}, {-110978, false}, {-111553, true},  {-111562, true},  {-111699, true},
        {-112117, true}, {-112198, true},  {-112250, true},  {-150003, false}, {-150500, false},
    };
    for (const auto& g : gaps) {
        SCOPED_TRACE(g.code);
        // The table pointer is dereferenced unchecked, so a code that belongs to no group must not
        // be put in the list: group 0 has no table.
        EXPECT_EQ(findErrorRow(*errorTableOfGroup(classify_ErrorCode(g.code)), g.code), nullptr);
        EXPECT_EQ(resolved(g.code, TErrorLanguages::Bulgarian), "");
        EXPECT_EQ(resolved(g.code, TErrorLanguages::English), "");
        // The language is looked at before the row. For -150003 the table has no Polish, so the
        // default "General error/Unknown error. [-150003]" stays, although the same code gives an
        // empty text in Bulgarian and English.
        const std::string polish = g.polish ? "" : "General error/Unknown error. [" + std::to_string(g.code) + "]";
        EXPECT_EQ(resolved(g.code, TErrorLanguages::Poland), polish);
    }
    // These two codes do have rows, yet Polish still gives the default text. For a language the
    // table lacks, it makes no difference whether the row exists.
    EXPECT_EQ(resolved(-110900, TErrorLanguages::Poland), "General error/Unknown error. [-110900]");
    EXPECT_EQ(resolved(-150001, TErrorLanguages::Poland), "General error/Unknown error. [-150001]");
    // The Romanian slot exists in this table and holds the English sentence, so the stored text is
    // returned and not the default.
    EXPECT_EQ(resolved(-110900, TErrorLanguages::Romanian), "FISCAL NAKOPITEL( RUSSIA ) error: No error");
    EXPECT_EQ(resolved(-111518, TErrorLanguages::English), "Pinpad error: The button \"CANCEL\" is pressed");
    EXPECT_EQ(resolve_ErrorText(-110700, TErrorLanguages::Bulgarian),
              QString::fromUtf8("Интернет грешка: Не може да се намери адреса"));
}

// A Bulgarian slot is Cyrillic text unless it is a firmware constant or the English text.
TEST(NetworkPrinterDeviceTables, BulgarianSlotsReadInBulgarian)
{
    // True when the text has nothing but capital letters, digits and underscores, as in
    // ERR_SKNO_NOT_RESPONDING. A space or a lower-case letter makes it false. An empty string also
    // counts as a constant and would be skipped below.
    auto isConstant = [](const std::string& s) {
        return s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
    };
    // In UTF-8 the basic Cyrillic letters begin with the byte D0 or D1, and neither value can
    // occur as a continuation byte, so finding one means a Cyrillic letter. A single letter is
    // enough, which lets texts with Latin parts such as "AP( access point )" pass.
    auto hasCyrillic = [](const std::string& s) {
        return std::any_of(s.begin(), s.end(), [](char ch) { return ch == '\xD0' || ch == '\xD1'; });
    };
    for (const auto& c : kTables) {
        SCOPED_TRACE(c.name);
        for (const auto& row : c.table->rows) {
            const std::string bg = row.text[slotBulgarian];
            // Comparing a std::string with the stored pointer compares contents, so an English
            // copy is recognised wherever it is stored.
            if (bg == row.text[slotEnglish] || isConstant(bg))
                continue;
            EXPECT_TRUE(hasCyrillic(bg)) << row.code << " " << bg;
        }
    }
}

// Translations written for the program, per language: a row that gains or loses one changes a count.
TEST(NetworkPrinterDeviceTables, AuthoredTranslationCounts)
{
    size_t counts[5] = {};
    for (const auto& c : kTables)
        for (const auto& row : c.table->rows)
            for (int slot = 0; slot < 5; ++slot)
                counts[slot] += hasSlot(row.authored, slot);
    // The numbers follow the `authored` marks, not the texts: rewording a translation leaves them
    // alone, while setting or clearing a mark changes one. Polish can reach at most 216 as long as
    // only existing texts are marked, since the 29 rows of FNakopitel and the 108 of OldStyle have
    // no Polish slot.
    EXPECT_EQ(counts[slotBulgarian], 218u);
    EXPECT_EQ(counts[slotEnglish], 0u);
    EXPECT_EQ(counts[slotRussian], 37u);
    EXPECT_EQ(counts[slotRomanian], 176u);
    EXPECT_EQ(counts[slotPolish], 212u);
}

} // namespace
