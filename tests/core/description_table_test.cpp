// Model tables written as rows and fed through the building operations.
#include "tests/core/CoreRig.h"

#include "core/model/TDescriptionLoader.h"
#include "core/opos/TROPOS.h"

#include <gtest/gtest.h>

namespace {

// Rows in the series notation: 106/0/0 `Drawer_KickOut` of series B and C.
const TCommandRow kSeriesB[] = {
    {.code = 106,
     .group = u"receipt",
     .name = u"Drawer_KickOut",
     .params = {in(u"mSec", ptInteger, 1, 3, chk("PTUL")).limits(u"5", u"100").with(first())}},
};
const TCommandRow kSeriesC[] = {
    {.code = 106,
     .group = u"receipt",
     .name = u"Drawer_KickOut",
     .params = {in(u"mSec", ptInteger, 1, 5, chk("TUL")).limits(u"0", u"65535"),
                out(u"ErrorCode", ptInteger, 1, 11, chk("PT")).limits(u"-2147483648", u"2147483647")}},
};

// Rows in the table notation of a model: key, second name, parameters with separators.
const TCommandRow kModelTable[] = {
    {.code = 34,
     .name = u"read_PrintServiceContracts",
     .params = {{.list = inputParam,
                 .name = u"Text",
                 .minLength = 1,
                 .maxLength = 1,
                 .checks = chk("TLE"),
                 .enums = {u"P"},
                 .sep = first()},
                out(u"Left_or_F", ptString, 1, 8, chk("PTXN")).with(first()),
                out(u"EIK", ptInteger, 9, 13, chk("TUL")).with(next())}},
    {.code = 58,
     .variant = 1,
     .name = u"sale_PLU",
     .params =
         {in(u"Dept", ptInteger, 1, 2, chk("PT")).with(next(u"\t")),
          in(u"Tab", ptString, 1, 1, {}).limits(u"\t", u"\t").preset(u"\t").with(next(u"")).vlen(1).notGenerated()}},
};

bool failingFragment(TFiscalDevice&, TCommandsItem&)
{
    return false;
}

// The third parameter fails: the command keeps two, and no later row is added.
const TCommandRow kStopsEarly[] = {
    {.code = 33, .group = u"display", .name = u"Clear"},
    {.code = 35,
     .group = u"display",
     .name = u"Show_Text",
     .params = {in(u"A", ptString, 0, 9, {}),
                in(u"B", ptString, 0, 9, {}),
                {.fragment = failingFragment},
                in(u"C", ptString, 0, 9, {})}},
    {.code = 47, .group = u"display", .name = u"Show_Upper"},
};

} // namespace

TEST(DescriptionTable, SeriesRowsBuildTheirCommands)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TDescriptionLoader loader(core);
    ASSERT_TRUE(loader.load_Commands(kSeriesB));
    ASSERT_TRUE(loader.load_Commands(kSeriesC));
    const TCommandsItem& b = *core.dd().cmds().GetItem(0);
    EXPECT_EQ(b.HumanName(), QStringLiteral("106_receipt_Drawer_KickOut"));
    EXPECT_EQ(b.HumanName3(), QStringLiteral("Drawer_KickOut"));
    EXPECT_EQ(b.iParams[0].Properties.CheckOptions.toByte(), 15);
    EXPECT_EQ(b.iParams[0].Properties.UpperLimitValue, QStringLiteral("100"));
    EXPECT_EQ(b.iParams[0].Delimiter.RelativePosition, BeforeParameter);
    EXPECT_TRUE(b.iParams[0].Delimiter.Value.isEmpty());
    EXPECT_EQ(b.oParamsCount(), 0);
    const TCommandsItem& c = *core.dd().cmds().GetItem(1);
    EXPECT_EQ(c.iParams[0].Delimiter.Value, QStringLiteral("\t"));
    EXPECT_EQ(c.iParams[0].Delimiter.RelativePosition, AfterParameter);
    EXPECT_EQ(c.oParams[0].Properties.LowLimitValue, QStringLiteral("-2147483648"));
    EXPECT_EQ(core.find(QStringLiteral("receipt_Drawer_KickOut")), &b); // the first of the two
}

TEST(DescriptionTable, ModelRowsCarryEnumsPresetsAndSeparators)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    ASSERT_TRUE(TDescriptionLoader(core).load_Commands(kModelTable));
    const TCommandsItem& contracts = *core.find(QStringLiteral("read_PrintServiceContracts"));
    EXPECT_EQ(contracts.HumanName(), QStringLiteral("command34Variant0Version0"));
    EXPECT_TRUE(contracts.HumanName3().isEmpty());
    ASSERT_EQ(contracts.iParams[0].Properties.EnumeratedValues.Count(), 1);
    EXPECT_EQ(contracts.iParams[0].Properties.EnumeratedValues[0].Value, QStringLiteral("P"));
    EXPECT_EQ(contracts.oParams[1].Delimiter.Value, QStringLiteral(","));
    const TCommandsItem& sale = *core.find(58, 1, 0);
    const TIOItem& tab = sale.iParams[1];
    EXPECT_EQ(tab.Value, QStringLiteral("\t"));
    EXPECT_EQ(tab.Length, 1);
    EXPECT_FALSE(tab.Properties.CanBeGenerated);
    EXPECT_TRUE(sale.iParams[0].Properties.CanBeGenerated);
    EXPECT_TRUE(tab.Delimiter.Value.isEmpty());
}

TEST(DescriptionTable, LoadingStopsAtTheFirstFalse)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    const TLoadResult report = TDescriptionLoader(core).load_Commands(kStopsEarly);
    EXPECT_FALSE(report);
    ASSERT_EQ(core.dd().cmds().Count(), 2);
    EXPECT_EQ(core.dd().cmds().last()->iParamsCount(), 2);
    // The report names the row: the command's key and name, the parameter by its place.
    EXPECT_EQ(report.table, QStringLiteral("commands"));
    EXPECT_EQ(report.row, QStringLiteral("035/0/0 Show_Text"));
    EXPECT_EQ(report.parameter, QStringLiteral("#3"));
    EXPECT_EQ(report.text(), QStringLiteral("commands: row 035/0/0 Show_Text, parameter #3: not loaded"));
    EXPECT_TRUE(TDescriptionLoader(core).load_Commands(kSeriesC));
}

TEST(DescriptionTable, StatusPropertyAndUnifiedPosRows)
{
    KnownFoldersInTemp root;
    TFiscalDevice core;
    TDescriptionLoader loader(core);
    const TStatusBitRow bits[] = {{.byteIndex = 1,
                                   .bitIndex = 6,
                                   .inUse = false,
                                   .errorFor = {false, false, true, false},
                                   .text1 = u"Бит",
                                   .text2 = u"Bit"}};
    ASSERT_TRUE(loader.load_StatusBits(bits));
    const TLowLevel& low = core.dd().LowLevel();
    EXPECT_FALSE(low.get_sBytesBitInUse(1, 6));
    EXPECT_TRUE(low.get_sBytesCheckingFor(1, 6, ccService));
    EXPECT_FALSE(low.get_sBytesCheckingFor(1, 6, ccEndUser));
    EXPECT_EQ(low.get_sBytesDescription(1, 6), QStringLiteral("Бит"));
    EXPECT_EQ(low.get_sBytesDescription(1, 6, 2), QStringLiteral("Bit"));

    const TPCRRow records[] = {{.code = u"000021003",
                                .name = u"fiscal_Memory",
                                .itIs = st_StatusBit,
                                .valueType = pvt_Boolean,
                                .sourceIndex1 = 4,
                                .sourceIndex2 = 3}};
    ASSERT_TRUE(loader.load_PCRs(records));
    EXPECT_EQ(core.dd().pcrs().GetItem(0)->CodeInt, 21003);
    EXPECT_EQ(core.dd().pcrs().GetItem(0)->Version, QStringLiteral("1.0.0"));

    const TOPOSRow props[] = {{.name = u"CapJrnPresent", .value = u"false", .version = u"1.3"}};
    ASSERT_TRUE(loader.load_OPOS(props));
    EXPECT_EQ(core.OPOS().Props().bValues.Count(), 1);
}
