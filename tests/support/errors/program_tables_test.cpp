// Software-range and pin-pad text tables: shape of every table and a few exact texts.
#include "support/errors/ErrorCatalogue.h"
#include "support/errors/ErrorTables.h"
#include "tests/support/errors/TableChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using table_checks::hasSlot;
using table_checks::TableCase;

const TableCase kTables[] = {
    {&tbl_sf_Generic, 37, "errors.sf.Generic", -25, -1, langAll5, 22},
    {&tbl_sf_ParamCheck, 39, "errors.sf.ParamCheck", -10530, -10500, langAll5, 30},
    {&tbl_sf_Program, 49, "errors.sf.Program", -33063, -33000, langAll5, 64},
    {&tbl_PinPadEngine, 1, "errors.PinPadEngine", 1, 52, langThree, 52},
    {&tbl_sf_Mifare, 38, "errors.sf.Mifare", -10014, -10000, langAll5, 15},
    {&tbl_sf_PinPadThread, 40, "errors.sf.PinPadThread", -16517, -16500, langNoPolish, 18},
    {&tbl_sf_ClientServer, 41, "errors.sf.ClientServer", -23007, -23000, langAll5, 8},
    {&tbl_sf_HTTPS_VaucherServer, 43, "errors.sf.HTTPS.VaucherServer", -20566, -20500, langNoPolish, 62},
    {&tbl_sf_UpdateServerDevice, 44, "errors.sf.UpdateServerDevice", -26017, -26000, langNoPolish, 17},
    {&tbl_sf_UpdateServerList, 45, "errors.sf.UpdateServerList", -27015, -27000, langNoPolish, 15},
    {&tbl_sf_ServerFile, 47, "errors.sf.ServerFile", -29010, -29000, langNoPolish, 11},
    {&tbl_sf_TaskDate, 48, "errors.sf.TaskDate", -35006, -35000, langNoPolish, 7},
    {&tbl_sf_ServerDB, 42, "errors.sf.ServerDB", -43145, -43001, langNoPolish, 142},
    {&tbl_sf_ProductionDB, 50, "errors.sf.ProductionDB", -38014, -38000, langAll5, 14},
    {&tbl_sf_FirmwareHeader, 46, "errors.sf.FirmwareHeader", -28025, -28000, langNoPolish, 25},
    {&tbl_sf_LogoReadBack, 51, "errors.sf.LogoReadBack", -42005, -42000, langNoPolish, 6},
};

constexpr const char* kBulgarianMissing = "Моля въведете Българския вариант на обяснението на грешката!";

TEST(ProgramTables, DeclaredShape)
{
    table_checks::expectDeclaredShape(kTables);
}

TEST(ProgramTables, RowCountsAddUp)
{
    size_t total = 0;
    for (const auto& c : kTables)
        total += c.table->rows.size();
    EXPECT_EQ(total, 508u); // group 1 and groups 37..51
}

TEST(ProgramTables, RowsSortedInsideTheGroupAndFound)
{
    table_checks::expectRowsInsideTheGroupAndFound(kTables);
}

TEST(ProgramTables, SlotsPresentExactlyForTheTableLanguages)
{
    table_checks::expectSlotsExactlyForTheTableLanguages(kTables);
}

// In all these tables Russian and Romanian (where present) are the English text.
TEST(ProgramTables, RussianAndRomanianCarryTheEnglishText)
{
    for (const auto& c : kTables) {
        SCOPED_TRACE(table_checks::traceOf(c));
        for (const auto& row : c.table->rows) {
            SCOPED_TRACE(row.code);
            EXPECT_STREQ(row.text[slotRussian], row.text[slotEnglish]);
            if (hasSlot(c.languages, slotRomanian)) {
                EXPECT_STREQ(row.text[slotRomanian], row.text[slotEnglish]);
            }
            EXPECT_EQ(row.authored & (authRU | authRO), 0);
        }
    }
}

TEST(ProgramTables, GapsOfTheRangesHaveNoRow)
{
    const struct {
        const TErrorTable* table;
        int32_t code;
    } gaps[] = {
        {&tbl_sf_Generic, -25},
        {&tbl_sf_Generic, -24},
        {&tbl_sf_Generic, -22},
        {&tbl_sf_ParamCheck, -10501},
        {&tbl_sf_HTTPS_VaucherServer, -20511},
        {&tbl_sf_HTTPS_VaucherServer, -20513},
        {&tbl_sf_HTTPS_VaucherServer, -20526},
        {&tbl_sf_HTTPS_VaucherServer, -20533},
        {&tbl_sf_HTTPS_VaucherServer, -20535},
        {&tbl_sf_UpdateServerDevice, -26013},
        {&tbl_sf_UpdateServerList, -27013},
        {&tbl_sf_ServerDB, -43113},
        {&tbl_sf_ServerDB, -43052},
        {&tbl_sf_ServerDB, -43013},
        {&tbl_sf_ProductionDB, -38013},
        {&tbl_sf_FirmwareHeader, -28013},
    };
    for (const auto& g : gaps)
        EXPECT_EQ(findErrorRow(*g.table, g.code), nullptr) << g.code;
}

// Only the Polish of the program error table was written for this program, and the
// Bulgarian of its one row the catalogue never had (-33063, a call while an exchange runs).
TEST(ProgramTables, AuthoredTranslationsPerLanguage)
{
    int count[5] = {};
    for (const auto& c : kTables)
        for (const auto& row : c.table->rows)
            for (int slot = 0; slot < 5; ++slot)
                count[slot] += hasSlot(row.authored, slot);
    EXPECT_EQ(count[slotBulgarian], 1);
    EXPECT_EQ(count[slotEnglish], 0);
    EXPECT_EQ(count[slotRussian], 0);
    EXPECT_EQ(count[slotRomanian], 0);
    EXPECT_EQ(count[slotPolish], 59);
    EXPECT_EQ(findErrorRow(tbl_sf_Program, -33063)->authored, authBG | authPL);

    for (int32_t code : {-33002, -33013, -33015, -33023, -33034})
        EXPECT_EQ(findErrorRow(tbl_sf_Program, code)->authored, 0) << code;
    EXPECT_EQ(findErrorRow(tbl_sf_Program, -33000)->authored, authPL);
}

const table_checks::TextCase kTexts[] = {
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
    {&tbl_PinPadEngine, 18, slotRussian, "The button \"CANCEL\" is pressed"},
    {&tbl_PinPadEngine, 16, slotBulgarian, "General hardware moravelt_icon_error"},
    {&tbl_sf_Mifare, -10003, slotBulgarian, kBulgarianMissing},
    {&tbl_sf_Mifare, -10010, slotPolish, "Bład uwierzytelnienia."},
    {&tbl_sf_PinPadThread, -16510, slotEnglish, "The program can\"t connect to server."},
    {&tbl_sf_PinPadThread, -16511, slotBulgarian, kBulgarianMissing},
    {&tbl_sf_PinPadThread, -16512, slotBulgarian, "Wrong protocol - readByte method:(missing  $3E  byte)."},
    {&tbl_sf_ClientServer, -23001, slotBulgarian, "Клиентското приложение не успява да се свърже със сървъра."},
    {&tbl_sf_ClientServer, -23002, slotBulgarian, "Client can not register calback."},
    {&tbl_sf_ClientServer, -23007, slotPolish, "Klient nie może wykonać aktualizacji."},
    {&tbl_sf_HTTPS_VaucherServer, -20530, slotEnglish, "T_KovitServer.EncryptedPost  - UNHANDLED EXCEPTION"},
    {&tbl_sf_HTTPS_VaucherServer, -20507, slotBulgarian, kBulgarianMissing},
    {&tbl_sf_UpdateServerDevice, -26000, slotRomanian, "\"AU_ALL\" - CHECK_AUALL_SHAB.exception"},
    {&tbl_sf_UpdateServerList, -27005, slotEnglish, "\"AU_LISTS\" - device is up to date"},
    {&tbl_sf_ServerFile, -29010, slotBulgarian, "missingFile error"},
    {&tbl_sf_TaskDate, -35003, slotBulgarian, kBulgarianMissing},
    // "еmail" opens with the Cyrillic е (U+0435), "ЕИК" is all Cyrillic.
    {&tbl_sf_ServerDB, -43001, slotEnglish, "User \xD0\xB5mail exist"},
    {&tbl_sf_ServerDB, -43003, slotEnglish,
     "The value of \"\xD0\x95\xD0\x98\xD0\x9A\" is duplicated - already exist for another company!"},
    {&tbl_sf_ServerDB, -43046, slotEnglish,
     "Internal error during insert of data into the database:  Invalid value of  \" BATCH_NAME \""},
    {&tbl_sf_ServerDB, -43140, slotBulgarian, "Недефинирано устройство. Обадете се на поддръжката!"},
    {&tbl_sf_ServerDB, -43106, slotBulgarian, "e_MissModuleRecord"},
    {&tbl_sf_ProductionDB, -38000, slotBulgarian, "Проверка на фирмуерна версия за блутуд. По-стара е от 2.11"},
    {&tbl_sf_ProductionDB, -38005, slotPolish, "After the execution of the SQL - the result is empty record."},
    {&tbl_sf_FirmwareHeader, -28012, slotBulgarian, "The user hasn\"t enough rights to execute this operation."},
    {&tbl_sf_LogoReadBack, -42002, slotBulgarian, "getLogoFromPrinterToFile: can not save logo to file;"},
};

TEST(ProgramTables, ExactTexts)
{
    table_checks::expectExactTexts(kTexts);
}

TEST(ProgramTables, SharedTextsOfRepeatedMessages)
{
    const struct {
        const TErrorTable* table;
        int32_t code, sameAs;
    } pairs[] = {
        {&tbl_sf_HTTPS_VaucherServer, -20504, -20500},
        {&tbl_sf_HTTPS_VaucherServer, -20506, -20500},
        {&tbl_sf_ServerDB, -43028, -43022},
    };
    for (const auto& p : pairs)
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_STREQ(findErrorRow(*p.table, p.code)->text[slot], findErrorRow(*p.table, p.sameAs)->text[slot])
                << p.code << " slot " << slot;
}

// Through the lookup: a language a table lacks keeps the default, a gap in a range is empty.
TEST(ProgramTables, ResolvedTexts)
{
    const struct {
        int32_t code;
        TErrorLanguages language;
        const char* text;
    } cases[] = {
        {7, TErrorLanguages::Romanian, "General error/Unknown error. [7]"},
        {7, TErrorLanguages::Poland, "General error/Unknown error. [7]"},
        {7, TErrorLanguages::Bulgarian, "The action is not permit in current state"},
        {-16505, TErrorLanguages::Poland, "General error/Unknown error. [-16505]"},
        {-16505, TErrorLanguages::Bulgarian, "Unknown status - general error."},
        {-20503, TErrorLanguages::Poland, "General error/Unknown error. [-20503]"},
        {-43145, TErrorLanguages::Poland, "General error/Unknown error. [-43145]"},
        {-42002, TErrorLanguages::Poland, "General error/Unknown error. [-42002]"},
        {-10501, TErrorLanguages::Bulgarian, ""},
        {-10501, TErrorLanguages::Poland, ""},
        {-22, TErrorLanguages::English, ""},
        {-20513, TErrorLanguages::Romanian, ""},
        {-43052, TErrorLanguages::English, ""},
        {-28013, TErrorLanguages::Russian, ""},
        {-28010, TErrorLanguages::English, "No error - the file header is ok."},
        {-10003, TErrorLanguages::Russian, "Mifare parity error."},
        {-23, TErrorLanguages::English,
         "Error which was obtained in GetStatus method. Some bits in the status bytes of the fiscal device was "
         "raised."},
        {-33034, TErrorLanguages::Poland, "Długość nazwy maksymalnie 12 znaków."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolve_ErrorText(c.code, c.language).toStdString(), c.text)
            << c.code << " language " << int(c.language);
}

} // namespace
