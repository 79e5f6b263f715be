// The property records and the UnifiedPOS table every family shares, loaded into
// a core as a description loads them.
#include "core/TFiscalDevice.h"
#include "core/model/TDescriptionLoader.h"
#include "core/model/TDeviceDependent.h"
#include "core/opos/TROPOS.h"
#include "descriptions/common/PropertyRecords.h"
#include "descriptions/common/UnifiedPosProperties.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using common::TEmptySensorName;
using common::TOposFlavour;
using common::TXReportFalse;

// All four combinations of the two independent choices, the default one first.
constexpr TOposFlavour kFlavours[] = {
    {},
    {.xReport = TXReportFalse::capitalised},
    {.emptySensor = TEmptySensorName::CapEmptySensor},
    {.emptySensor = TEmptySensorName::CapEmptySensor, .xReport = TXReportFalse::capitalised},
};

// GoogleTest builds a new fixture for each test, so every test starts with an empty core.
class CommonTables : public ::testing::Test {
protected:
    TFiscalDevice core;
    // Works on the core above, which must stay declared first because members are initialised in
    // order of declaration.
    TDescriptionLoader loader{core};
};

TEST_F(CommonTables, PropertyRecordsLoadAs132ConstantRecordsInTableOrder)
{
    ASSERT_TRUE(loader.load_PCRs(common::pcrRows()));
    const TPCR& pcrs = core.dd().pcrs();
    ASSERT_EQ(pcrs.Count(), 132);
    for (const auto& item : pcrs) {
        SCOPED_TRACE(item.Name.toStdString());
        EXPECT_EQ(item.CodeTxt.size(), 9);
        // The text is the number padded with zeros to nine digits, so 10001 is stored as
        // 000010001. toInt reads base 10 by default, and the leading zeros do not turn it into
        // octal.
        EXPECT_EQ(item.CodeInt, item.CodeTxt.toInt());
        EXPECT_EQ(item.ItIs, st_Constant);
        EXPECT_EQ(item.MayUseAfter, mua_OpenClaimEnable);
        EXPECT_EQ(item.rwType, rwt_ReadOnly);
        EXPECT_EQ(item.ValueType, pvt_String);
        EXPECT_TRUE(item.Value.isEmpty());
        EXPECT_EQ(item.ValueForTrue, u"1");
        EXPECT_EQ(item.Version, u"1.0.0");
        EXPECT_EQ(item.SourceIndex_1, -1);
        EXPECT_EQ(item.SourceIndex_2, -1);
    }
    EXPECT_EQ(pcrs.GetItem(0)->Name, u"last_ErrorCode");
    EXPECT_EQ(pcrs.GetItem(0)->CodeInt, 10001);
    // Index 131 is the last of the 132 records; together with the first one it pins the order at
    // both ends.
    EXPECT_EQ(pcrs.GetItem(131)->Name, u"logValue_FileName");
    EXPECT_EQ(pcrs.GetItem(131)->CodeInt, 92003);
}

// The repeats belong to the table. Removing them as duplicates would shift every later row and
// break the counts below.
TEST_F(CommonTables, PropertyRecordsKeepTheirRepeatedCodesAndNames)
{
    struct Repeat {
        int row1, row2; // rows counted from 1
        // True when the two rows share a code under different names, false when they share a name
        // under different codes.
        bool sameCode;
    };
    const Repeat repeats[] = {{5, 6, true}, {60, 61, false}, {113, 114, false}};
    ASSERT_TRUE(loader.load_PCRs(common::pcrRows()));
    const TPCR& pcrs = core.dd().pcrs();
    std::map<QString, int> codes, names;
    for (const auto& item : pcrs) {
        ++codes[item.CodeTxt];
        ++names[item.Name];
    }
    for (const Repeat& r : repeats) {
        const TPCRItem* a = pcrs.GetItem(r.row1 - 1);
        const TPCRItem* b = pcrs.GetItem(r.row2 - 1);
        // The two checks are opposites, so a pair that repeats both its code and its name fails as
        // well.
        EXPECT_EQ(a->CodeTxt == b->CodeTxt, r.sameCode) << r.row1;
        EXPECT_EQ(a->Name == b->Name, !r.sameCode) << r.row1;
    }
    // 132 rows less one repeated code leave 131 distinct codes, and less two repeated names 130
    // distinct names.
    EXPECT_EQ(codes.size(), 131u); // one code twice
    EXPECT_EQ(names.size(), 130u); // two names twice
    EXPECT_EQ(codes[QStringLiteral("000021003")], 2);
    // The link groups stand before the communication group, whose codes are smaller.
    EXPECT_EQ(pcrs.GetItem(123)->CodeTxt, u"000820004");
    EXPECT_EQ(pcrs.GetItem(124)->CodeTxt, u"000091001");
}

// Loading neither clears nor merges: 132 + 132 = 264. Whoever loads the records again into the
// same core has to clear them first.
TEST_F(CommonTables, PropertyRecordsAppendWhenAddedTwice)
{
    ASSERT_TRUE(loader.load_PCRs(common::pcrRows()));
    ASSERT_TRUE(loader.load_PCRs(common::pcrRows()));
    EXPECT_EQ(core.dd().pcrs().Count(), 264);
}

// The totals the table states of itself, counted over every flavour.
TEST_F(CommonTables, UnifiedPosRowsFileAs78Boolean32IntegerAnd12TextProperties)
{
    for (const TOposFlavour& flavour : kFlavours) {
        // The core is reused for all flavours, so it is emptied before each one to keep the counts
        // per flavour.
        core.oposProperties_Clear();
        ASSERT_TRUE(loader.load_OPOS(common::oposRows(flavour)));
        const TProps& props = core.OPOS().Props();
        ASSERT_EQ(props.bValues.Count(), 78);
        ASSERT_EQ(props.iValues.Count(), 32);
        ASSERT_EQ(props.sValues.Count(), 12);
        int trueCount = 0;
        for (const auto& item : props.bValues)
            trueCount += item.Value ? 1 : 0;
        // Together with the check of entry 18 below, this proves that CapCompareFirmwareVersion is
        // the only property that starts as true.
        EXPECT_EQ(trueCount, 1);
        EXPECT_EQ(props.bValues[18].Name, u"CapCompareFirmwareVersion");
        EXPECT_TRUE(props.bValues[18].Value);
        EXPECT_EQ(props.bValues[77].Name, u"CapXReport");
        // Also runs with the value spelt False, which must be read as false like the lower-case
        // form.
        EXPECT_FALSE(props.bValues[77].Value);
        for (const auto& item : props.iValues)
            EXPECT_EQ(item.Value, 0) << item.Name.toStdString();
        EXPECT_EQ(props.iValues[7].Name, u"PhysicalDeviceName");
        for (const auto& item : props.sValues)
            EXPECT_TRUE(item.Value.isEmpty()) << item.Name.toStdString();
        EXPECT_EQ(props.sValues[0].Name, u"CheckHealthText");
    }
}

// Reads the rows directly, with no core or loader, so a failure here points to the table itself.
TEST(UnifiedPosRows, CountsOfVersionsUseAndAccessMatchTheTable)
{
    std::map<QString, int> versions;
    std::map<TMayUseAfter, int> use;
    std::map<TRWType, int> access;
    std::map<QString, int> names;
    for (const TOPOSRow& row : common::oposRows()) {
        EXPECT_EQ(row.dCode, 1);
        ++versions[row.version.toString()];
        ++use[row.useAfter];
        ++access[row.mutability];
        ++names[row.name.toString()];
    }
    const std::map<QString, int> expectedVersions = {{QStringLiteral("1.3"), 93},
                                                     {QStringLiteral("1.6"), 24},
                                                     {QStringLiteral("1.8"), 2},
                                                     {QStringLiteral("1.9"), 2},
                                                     {QStringLiteral("1.11"), 1}};
    // Comparing whole maps also catches a version that is not expected at all. The counts add up
    // to 93 + 24 + 2 + 2 + 1 = 122 rows.
    EXPECT_EQ(versions, expectedVersions);
    const std::map<TMayUseAfter, int> expectedUse = {{mua_NotSupported, 3}, {mua_Deprecated, 1},
                                                     {mua_Always, 3},       {mua_Open, 87},
                                                     {mua_OpenClaim, 1},    {mua_OpenClaimEnable, 27}};
    EXPECT_EQ(use, expectedUse);
    // 101 + 21 is again 122, which leaves no row for a third kind of access.
    EXPECT_EQ(access[rwt_ReadOnly], 101);
    EXPECT_EQ(access[rwt_ReadWrite], 21);
    // As many names as rows, so no property is listed twice.
    EXPECT_EQ(names.size(), 122u);
}

// The flavours differ in row 55's name and row 78's value text and nowhere else.
TEST(UnifiedPosRows, FlavoursDifferOnlyInTheEmptySensorNameAndTheXReportSpelling)
{
    const auto standard = common::oposRows();
    for (const TOposFlavour& flavour : kFlavours) {
        const auto rows = common::oposRows(flavour);
        // Both tables are indexed with the same i below, so unequal lengths must end the test
        // here.
        ASSERT_EQ(rows.size(), standard.size());
        const bool shortName = flavour.emptySensor == TEmptySensorName::CapEmptySensor;
        // Index 54 is row 55 counted from 1, and index 77 is row 78. Inserting a row before either
        // one means changing the indexes in this test too.
        EXPECT_EQ(rows[54].name, shortName ? u"CapEmptySensor" : u"CapRecEmptySensor");
        const bool capitalised = flavour.xReport == TXReportFalse::capitalised;
        EXPECT_EQ(rows[77].value, capitalised ? u"False" : u"false");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i == 54 || i == 77)
                continue;
            EXPECT_EQ(rows[i].name, standard[i].name) << i;
            EXPECT_EQ(rows[i].value, standard[i].value) << i;
            EXPECT_EQ(rows[i].version, standard[i].version) << i;
            EXPECT_EQ(rows[i].useAfter, standard[i].useAfter) << i;
            EXPECT_EQ(rows[i].mutability, standard[i].mutability) << i;
        }
    }
}

} // namespace
