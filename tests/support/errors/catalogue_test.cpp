// The catalogue as a whole: every group has its table, and the tables add up.
#include "support/KnownFolders.h"
#include "support/TErrContainer.h"
#include "support/errors/ErrorCatalogue.h"
#include "support/errors/ErrorTables.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/common/TestFolders.h"

#include <gtest/gtest.h>

TEST(ErrorCatalogue, EveryGroupHasItsTableAndTheRowsAddUp)
{
    // Groups 2 to 36 are counted as device tables, which is 35 tables. Group 1 and groups 37 to 51
    // go into the program count.
    int deviceRows = 0;
    int programRows = 0;
    for (int group = 1; group <= 51; ++group) {
        SCOPED_TRACE(group);
        const TErrorTable* table = errorTableOfGroup(uint8_t(group));
        // ASSERT stops the test here, since the lines below dereference the table.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->group, group);
        ASSERT_FALSE(table->rows.empty());
        for (const TErrorRow& row : table->rows) {
            EXPECT_EQ(classify_ErrorCode(row.code), group) << row.code;
            // Bit n of `languages` stands for text slot n. The check works both ways: a declared
            // language without a text fails, and so does a text in an undeclared language.
            for (int slot = 0; slot < 5; ++slot)
                EXPECT_EQ(row.text[slot] != nullptr, bool(table->languages & (1u << slot))) << row.code;
        }
        (group >= 2 && group <= 36 ? deviceRows : programRows) += int(table->rows.size());
    }
    // 0 and 52 are the nearest numbers outside 1 to 51 and must give null, not a neighbouring
    // table.
    EXPECT_EQ(errorTableOfGroup(0), nullptr);
    EXPECT_EQ(errorTableOfGroup(52), nullptr);
    EXPECT_EQ(deviceRows, 638);
    EXPECT_EQ(programRows, 508);
}

TEST(ErrorCatalogue, EveryDeviceErrorHasABulgarianText)
{
    for (int group = 2; group <= 36; ++group)
        for (const TErrorRow& row : errorTableOfGroup(uint8_t(group))->rows) {
            // The two checks catch different failures: an empty text means the code found no row
            // or slot, the default text means its group or language was not found.
            const QString bg = resolve_ErrorText(row.code, TErrorLanguages::Bulgarian);
            EXPECT_FALSE(bg.isEmpty()) << row.code;
            EXPECT_FALSE(bg.startsWith("General error/Unknown error.")) << row.code;
        }
}

TEST(ErrorCatalogue, TheErrorContainerShowsADeviceCodeInTheChosenLanguage)
{
    // The inner block ends the container's life before the temporary folders are torn down.
    KnownFoldersInTemp dir;
    {
        TErrContainer err;
        err.set_Language(TErrorLanguages::Bulgarian);
        err.set_LastErrorCode(-100100);
        EXPECT_EQ(err.LastErrorMessage(), QString::fromUtf8("Грешка във фискалната памет: Фискалната памет е заета"));
        // Only the language changes here, so the container must resolve the stored code again
        // rather than keep the text of the earlier language.
        err.set_Language(TErrorLanguages::Russian);
        EXPECT_EQ(err.LastErrorMessage(), QString::fromUtf8("SD занята!"));
        err.set_Language(TErrorLanguages::English);
        EXPECT_EQ(err.LastErrorMessage(), "Fiscal memory error: Fiscal memory is busy");
        err.set_Language(TErrorLanguages::Poland);
        err.set_LastErrorCode(-150001); // the old-style table has no Polish texts
        EXPECT_EQ(err.LastErrorMessage(), "General error/Unknown error. [-150001]");
    }
}
