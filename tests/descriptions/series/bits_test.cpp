// Status-bit texts of the three series and the series-C tables of bits in use and
// error levels.
#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "core/model/TLowLevel.h"
#include "descriptions/series/StdBitDescriptions.h"

#include <gtest/gtest.h>

namespace {

// Checks the status-bit texts that get_StdBitDescription returns and the flags that
// init_sBytesInUse and init_sBytesChecking write into the TLowLevel of a core. The text tests need
// no device: series, byte, bit and language go in and a string comes back. The table tests set
// flags to a known state, run the two init calls one byte index at a time and read the flags back
// through the same TLowLevel reference. Bits are numbered 0 to 7, and a failing case prints its
// byte and bit as "byte.bit".
const QString kUnknown = QStringLiteral("Unknown language description.");

TEST(StdBitTexts, LanguageRulesAndRanges)
{
    // Series is a plain int so that 0 and 4, which name no series, can be tried too. An expected
    // {} is an empty text. The order of the series-C checks shows in two rows: byte 9 with
    // language 2 gives kUnknown, while byte 8 with language 0 passes the language check and then
    // gives an empty text.
    const struct {
        int series, byteIndex, bitIndex, language;
        QString text;
    } cases[] = {
        {0, 0, 0, 0, {}},
        {4, 0, 0, 0, {}},
        {1, 0, 5, 1, QStringLiteral("General error - this is OR of all errors marked with #.")},
        {1, 0, 5, 0, QStringLiteral("Обща грешка - това е OR на всички грешки, маркирани с ‘#’.")},
        // series A and B: any language but 1 is Bulgarian
        {1, 0, 0, 2, QStringLiteral("# Получените данни имат синктактична грешка.")},
        {2, 0, 0, -1, QStringLiteral("# Получените данни имат синтактична грешка.")},
        {2, 6, 0, 0, {}},
        {2, 6, 0, 1, {}},
        {1, 5, 7, 1, QStringLiteral("Reserved.")},
        {1, 5, 6, 0, QStringLiteral("Резервиран")},
        {2, 3, 6, 1, QStringLiteral("Reserved. Always 0.")},
        // series C: 0 and 1 only, tested before the indexes
        {3, 0, 0, 2, kUnknown},
        {3, 9, 0, 2, kUnknown},
        {3, 7, 7, 1, QStringLiteral("Reserved.Always 1")},
        {3, 7, 7, 0, QStringLiteral("Резервиран – винаги е 1")},
        {3, 4, 6, 0, QStringLiteral("Fiscal memory is not found or damaged")},
        {3, 4, 6, 1, QStringLiteral("Fiscal memory is not found or damaged")},
        {3, 0, 4, 0, QStringLiteral("(#) Механизмът на печатащото устройство има неизправност")},
        {3, 8, 0, 0, {}},
        {1, 0, 8, 0, {}},
        {2, 0, 8, 1, {}},
        {3, 0, 8, 1, {}},
        {1, -1, 0, 1, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_StdBitDescription(TSeria(c.series), c.byteIndex, c.bitIndex, c.language), c.text)
            << c.series << " " << c.byteIndex << "." << c.bitIndex << " language " << c.language;
    }
}

// 320 texts, none empty: 6 bytes in series A and B and 8 in series C, two languages.
TEST(StdBitTexts, EveryBitHasBothTexts)
{
    // Counts the lookups, so that a loop that runs too short fails the test instead of passing
    // unnoticed: 6 * 8 * 2 = 96 for A, the same for B, and 8 * 8 * 2 = 128 for C, which makes 320.
    int count = 0;
    for (const auto& [series, bytes] : {std::pair{1, 6}, std::pair{2, 6}, std::pair{3, 8}}) {
        for (int byte = 0; byte < bytes; ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                for (int language : {0, 1}) {
                    // Reserved bits need a text as well; an empty result is kept for indexes
                    // outside the tables.
                    EXPECT_FALSE(get_StdBitDescription(TSeria(series), byte, bit, language).isEmpty());
                    ++count;
                }
            }
        }
    }
    EXPECT_EQ(count, 320);
}

// The status table after the set-up a series-C description makes: in-use flags and
// errors cleared, then the library's tables for every byte.
TEST(StdBitTables, SeriesCBitsInUseAndErrorLevels)
{
    TFiscalDevice core;
    TLowLevel& low = core.dd().LowLevel();
    for (int byte = 0; byte < 8; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            // Both kinds of flag are cleared before the init calls, so a flag that reads true
            // below was set by those calls and not by a default of the core.
            low.set_sBytesBitInUse(byte, bit, false);
            low.set_sBytesCheckingForAll(byte, bit, false);
        }
        init_sBytesChecking(seriaC, core, byte);
        init_sBytesInUse(seriaC, core, byte);
    }
    const struct {
        int byteIndex, bitIndex;
        bool inUse;
        // One flag per entry of levels[] below, in the same order: production, development and
        // test, service, end user. Bit 0.6, for example, is an error for development and for the
        // end user but not for production or service. The two arrays must change together.
        bool errorFor[4];
    } cases[] = {
        {0, 7, false, {false, false, false, false}}, {0, 6, true, {false, true, false, true}},
        {0, 4, true, {true, true, false, true}},     {0, 3, false, {false, false, false, false}},
        {0, 0, true, {true, true, true, true}},      {1, 1, true, {true, true, true, true}},
        {2, 2, true, {false, false, false, true}},   {2, 5, true, {false, false, false, false}},
        {3, 0, false, {false, false, false, false}}, {4, 6, true, {false, false, false, false}},
        {4, 5, true, {true, true, true, true}},      {5, 4, true, {false, false, false, false}},
        {5, 0, false, {false, false, false, false}}, {7, 7, false, {false, false, false, false}},
    };
    const TErrorChecking levels[] = {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser};
    for (const auto& c : cases) {
        // Being in use and being an error are separate facts: 2.5 is in use yet is an error at no
        // level.
        EXPECT_EQ(low.get_sBytesBitInUse(c.byteIndex, c.bitIndex), c.inUse) << c.byteIndex << "." << c.bitIndex;
        for (int level = 0; level < 4; ++level) {
            EXPECT_EQ(low.get_sBytesCheckingFor(c.byteIndex, c.bitIndex, levels[level]), c.errorFor[level])
                << c.byteIndex << "." << c.bitIndex << " level " << level;
        }
    }
}

// Series A and B keep their own tables: the library leaves the core's alone, and so
// it does for series-C bytes without an entry.
TEST(StdBitTables, OtherSeriesAndBytesWithoutEntriesChangeNothing)
{
    // Each case must leave the tables untouched for a different reason: a series other than C, a
    // code that names no series, a series-C byte without an entry, or an index past the last byte.
    const struct {
        TSeria series;
        int byteIndex;
    } cases[] = {{seriaA, 0}, {seriaB, 2}, {TSeria(0), 0}, {seriaC, 3}, {seriaC, 6}, {seriaC, 9}};
    for (const auto& c : cases) {
        TFiscalDevice core;
        TLowLevel& low = core.dd().LowLevel();
        // Index 9 has no flags of its own to read, so the check looks at byte 7 instead, while the
        // init calls below still get the 9. For the other cases the two indexes are equal.
        const int byte = std::min(c.byteIndex, 7);
        for (int bit = 0; bit < 8; ++bit)
            low.set_sBytesBitInUse(byte, bit, false);
        init_sBytesInUse(c.series, core, c.byteIndex);
        init_sBytesChecking(c.series, core, c.byteIndex);
        for (int bit = 0; bit < 8; ++bit) {
            EXPECT_FALSE(low.get_sBytesBitInUse(byte, bit));
            // Only the in-use flags were cleared above, so this also relies on a new core having
            // no end-user error set for these bits.
            EXPECT_FALSE(low.get_sBytesCheckingFor(byte, bit, ccEndUser));
        }
    }
}

} // namespace
