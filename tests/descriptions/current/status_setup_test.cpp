// The status table a binding leaves: texts from the series library, the series-A
// and series-B classes' own in-use marks and error flags, and no trace of the
// description bound before.
#include "tests/descriptions/current/CurrentCases.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDescriptionDump.h"
#include "core/model/TDeviceDependent.h"
#include "descriptions/series/StdBitDescriptions.h"
#include "tests/common/SignatureFile.h"

#include <gtest/gtest.h>

namespace {

using namespace current_test;

constexpr TErrorChecking kLevels[] = {ccProduction, ccDevelopmentAndTest, ccService, ccEndUser};

// "bit B.b: use U | errors PDSE" of every bit in use, texts left out.
QStringList statusFlags(const TFiscalDevice& core)
{
    QStringList lines;
    for (const QString& line : dump_Description(core)) {
        if (line.startsWith(QLatin1String("bit ")))
            lines << line.section(QLatin1String(" | "), 0, 1);
    }
    return lines;
}

void setEveryFlag(TLowLevel& low, bool value)
{
    for (int byte = 0; byte < 8; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            low.set_sBytesCheckingForAll(byte, bit, value);
            low.set_sBytesBitInUse(byte, bit, value);
            low.set_sBytesState(byte, bit, value);
        }
    }
}

class StatusOfEachClass : public ::testing::TestWithParam<ClassCase> { };
// Series A and B from their own tables, series C from the series library: the
// flags match the tables' text.
TEST_P(StatusOfEachClass, InUseAndErrorFlagsMatchTheSeriesSignature)
{
    const ClassCase& c = GetParam();
    TFiscalDevice core;
    auto description = c.make();
    description->set_fCore(&core);
    EXPECT_EQ(compare_WithSignature(statusFlags(core), statusBitsFile(c.series)).toStdString(), "");
}

// Whatever the table held, set or not, the binding decides every bit alone.
TEST_P(StatusOfEachClass, NothingOfTheTableBeforeSurvives)
{
    TFiscalDevice fresh;
    auto onFresh = GetParam().make();
    onFresh->set_fCore(&fresh);

    TFiscalDevice used;
    setEveryFlag(used.dd().LowLevel(), true);
    auto description = GetParam().make();
    description->set_fCore(&used);
    EXPECT_EQ(statusFlags(used), statusFlags(fresh));
    const TLowLevel& low = used.dd().LowLevel();
    for (int byte = 0; byte < low.statusBytes().ByteCountInUse(); ++byte) {
        for (int bit = 0; bit < 8; ++bit)
            EXPECT_FALSE(low.get_sBytesState(byte, bit)) << byte << "." << bit;
    }
}

TEST_P(StatusOfEachClass, TextsComeFromTheSeriesLibraryAndSlotTwoStays)
{
    const ClassCase& c = GetParam();
    TFiscalDevice core;
    auto description = c.make();
    description->set_fCore(&core);
    const TLowLevel& low = core.dd().LowLevel();
    const TSeria series = description->modelRow().series;
    for (int byte = 0; byte < low.statusBytes().ByteCountInUse(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            EXPECT_EQ(low.get_sBytesDescription(byte, bit, 0), get_StdBitDescription(series, byte, bit, 0));
            EXPECT_EQ(low.get_sBytesDescription(byte, bit, 1), get_StdBitDescription(series, byte, bit, 1));
            EXPECT_EQ(low.get_sBytesDescription(byte, bit, 2), QStringLiteral("Status bit[%1,%2]").arg(byte).arg(bit));
        }
    }
}

// The shell's service checking clears every flag; the client checking asks the
// description for each byte again and must get the binding's flags back.
TEST_P(StatusOfEachClass, ErrorFlagsComeBackAfterServiceChecking)
{
    TFiscalDevice core;
    auto description = GetParam().make();
    description->set_fCore(&core);
    const QStringList bound = statusFlags(core);
    TLowLevel& low = core.dd().LowLevel();
    const int count = low.statusBytes().ByteCountInUse();
    for (int byte = 0; byte < count; ++byte) {
        for (int bit = 0; bit < 8; ++bit)
            low.set_sBytesCheckingForAll(byte, bit, false);
    }
    for (int byte = 0; byte < count; ++byte)
        description->set_sByteErrors(byte);
    EXPECT_EQ(statusFlags(core), bound);
}

INSTANTIATE_TEST_SUITE_P(Classes, StatusOfEachClass, ::testing::ValuesIn(kClassCases),
                         [](const auto& info) { return caseName(info.param); });

struct FlagCounts {
    int inUse = 0;
    std::vector<int> perLevel = std::vector<int>(4);
};

FlagCounts countFlags(const TLowLevel& low)
{
    FlagCounts counts;
    for (int byte = 0; byte < 6; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            counts.inUse += low.get_sBytesBitInUse(byte, bit) ? 1 : 0;
            for (int level = 0; level < 4; ++level)
                counts.perLevel[level] += low.get_sBytesCheckingFor(byte, bit, kLevels[level]) ? 1 : 0;
        }
    }
    return counts;
}

TEST(StatusTables, ErrorFlagsPerLevelAndBitsInUseAsTheTablesCountThem)
{
    struct Case {
        std::unique_ptr<TCurrentDescription> description;
        int inUse;
        std::vector<int> perLevel;
    };
    Case cases[] = {{std::make_unique<TBGR_KD_61>(), 40, {11, 11, 13, 21}},
                    {std::make_unique<TBGR_KA_12>(), 22, {4, 11, 4, 11}}};
    for (Case& c : cases) {
        TFiscalDevice core;
        c.description->set_fCore(&core);
        const FlagCounts counts = countFlags(core.dd().LowLevel());
        EXPECT_EQ(counts.inUse, c.inUse);
        EXPECT_EQ(counts.perLevel, c.perLevel);
    }
}

// Series A flags byte 0 bit 6 (cover open) and byte 4 bit 6 for the end user; a
// series-B binding after it must not keep them.
TEST(StatusTables, SeriesBAfterSeriesAClearsBitsSixAndSeven)
{
    TFiscalDevice core;
    TBGR_KC_49 seriesA;
    seriesA.set_fCore(&core);
    const TLowLevel& low = core.dd().LowLevel();
    ASSERT_TRUE(low.get_sBytesCheckingFor(0, 6, ccEndUser));
    ASSERT_TRUE(low.get_sBytesCheckingFor(4, 6, ccEndUser));
    TBGR_KA_13 seriesB;
    seriesB.set_fCore(&core);
    for (int byte = 0; byte < 6; ++byte) {
        for (int bit : {6, 7}) {
            for (TErrorChecking level : kLevels)
                EXPECT_FALSE(low.get_sBytesCheckingFor(byte, bit, level)) << byte << "." << bit;
            EXPECT_EQ(low.get_sBytesBitInUse(byte, bit), byte == 1 && bit == 6) << byte << "." << bit;
        }
    }
}

TEST(StatusTables, ByteErrorsOutsideTheSixBytesChangeNothingInSeriesAAndB)
{
    std::unique_ptr<TCurrentDescription> descriptions[] = {std::make_unique<TBGR_KC_44>(),
                                                           std::make_unique<TBGR_KA_14>()};
    for (auto& description : descriptions) {
        TFiscalDevice core;
        description->set_fCore(&core);
        TLowLevel& low = core.dd().LowLevel();
        setEveryFlag(low, true);
        for (int byte : {-1, 6, 7, 8})
            description->set_sByteErrors(byte);
        for (int byte = 0; byte < 8; ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                for (TErrorChecking level : kLevels)
                    EXPECT_TRUE(low.get_sBytesCheckingFor(byte, bit, level));
            }
        }
    }
}

// Byte 5 of series B has no error bit: the call writes bits 5..0 at four levels,
// all False, and leaves bits 6 and 7.
TEST(StatusTables, SeriesBByteFiveWritesTwentyFourFalseFlags)
{
    TFiscalDevice core;
    TBGR_KA19_KL description;
    description.set_fCore(&core);
    TLowLevel& low = core.dd().LowLevel();
    setEveryFlag(low, true);
    description.set_sByteErrors(5);
    for (int bit = 0; bit < 8; ++bit) {
        for (TErrorChecking level : kLevels)
            EXPECT_EQ(low.get_sBytesCheckingFor(5, bit, level), bit >= 6) << bit;
    }
}

} // namespace
