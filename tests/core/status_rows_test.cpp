// Status-bit rows whose flags are kept: the row writes nothing there, and the bit
// keeps what an earlier binding or the application left in the table.
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionLoader.h"

#include <gtest/gtest.h>

namespace {

const TStatusBitRow kRows[] = {
    {.byteIndex = 0, .bitIndex = 7, .inUse = false, .errorFor = {kept, kept, kept, kept}, .text1 = u"Резервиран."},
    {.byteIndex = 1, .bitIndex = 6, .inUse = kept, .errorFor = {kept, kept, kept, kept}, .text2 = u"Not used."},
    {.byteIndex = 2, .bitIndex = 0, .errorFor = {false, kept, true, true}},
};

} // namespace

TEST(StatusRows, KeptFlagsLeaveTheTableAsItWas)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TLowLevel& low = core.dd().LowLevel();
    // What an earlier binding left: every flag of the three bits set, bit 1.6 not in use.
    for (const TStatusBitRow& row : kRows)
        ASSERT_TRUE(low.set_sBytesCheckingForAll(row.byteIndex, row.bitIndex, true));
    low.set_sBytesBitInUse(1, 6, false);

    ASSERT_TRUE(TDescriptionLoader(core).load_StatusBits(kRows));
    struct Expected {
        int byteIndex, bitIndex;
        bool inUse;
        bool errorFor[4];
    };
    const Expected expected[] = {
        {0, 7, false, {true, true, true, true}},
        {1, 6, false, {true, true, true, true}},
        {2, 0, true, {false, true, true, true}},
    };
    const TErrorChecking levels[] = {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser};
    for (const Expected& e : expected) {
        EXPECT_EQ(low.get_sBytesBitInUse(e.byteIndex, e.bitIndex), e.inUse) << e.byteIndex << "." << e.bitIndex;
        for (int level = 0; level < 4; ++level)
            EXPECT_EQ(low.get_sBytesCheckingFor(e.byteIndex, e.bitIndex, levels[level]), e.errorFor[level])
                << e.byteIndex << "." << e.bitIndex << " level " << level;
    }
    EXPECT_EQ(low.get_sBytesDescription(0, 7, 1), QStringLiteral("Резервиран."));
    EXPECT_EQ(low.get_sBytesDescription(1, 6, 2), QStringLiteral("Not used."));
    EXPECT_EQ(low.get_sBytesDescription(1, 6, 1), QStringLiteral("Status bit[1,6]"));
}

TEST(StatusRows, RestoringTheErrorsOfAByteKeepsTheKeptFlags)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TLowLevel& low = core.dd().LowLevel();
    for (int bit = 0; bit < 8; ++bit)
        low.set_sBytesCheckingForAll(2, bit, false);
    low.set_sBytesChecking(2, 0, ccDevelopmentAndTest, true);
    ASSERT_TRUE(TDescriptionLoader(core).load_StatusErrors(kRows, 2));
    EXPECT_FALSE(low.get_sBytesCheckingFor(2, 0, ccProduction));
    EXPECT_TRUE(low.get_sBytesCheckingFor(2, 0, ccDevelopmentAndTest));
    EXPECT_TRUE(low.get_sBytesCheckingFor(2, 0, ccService));
    EXPECT_TRUE(low.get_sBytesCheckingFor(2, 0, ccEndUser));
}

// Restoring the errors of one byte writes the rows of that byte only: a row of another
// byte keeps what the table holds until its own byte is restored.
TEST(StatusRows, RestoringTheErrorsOfAByteLeavesTheOtherBytesAlone)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TLowLevel& low = core.dd().LowLevel();
    const TStatusBitRow rows[] = {
        {.byteIndex = 2, .bitIndex = 0, .errorFor = {true, true, true, true}},
        {.byteIndex = 3, .bitIndex = 1, .errorFor = {true, true, true, true}},
    };
    for (const TStatusBitRow& row : rows)
        ASSERT_TRUE(low.set_sBytesCheckingForAll(row.byteIndex, row.bitIndex, false));
    const TErrorChecking levels[] = {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser};

    ASSERT_TRUE(TDescriptionLoader(core).load_StatusErrors(rows, 2));
    for (TErrorChecking level : levels) {
        EXPECT_TRUE(low.get_sBytesCheckingFor(2, 0, level)) << level;
        EXPECT_FALSE(low.get_sBytesCheckingFor(3, 1, level)) << level;
    }
    ASSERT_TRUE(TDescriptionLoader(core).load_StatusErrors(rows, 3));
    for (TErrorChecking level : levels)
        EXPECT_TRUE(low.get_sBytesCheckingFor(3, 1, level)) << level;
}
