// The dispatcher frame: which series add what, the builder's stop rule, the counts
// per dispatcher and the keys and names the tables hold twice.
#include "tests/descriptions/series/SeriesCore.h"

#include "core/model/TCommandsItem.h"
#include "descriptions/series/StdRows.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

// Runs the dispatchers and the row builder against new cores and checks what ends up in the
// command list: how many commands, in what order, under which keys and names, and which one a
// lookup returns. Most tests call fill_AllDispatchers, and some call single dispatchers or
// build_Rows to see one step alone. Commands are only appended, so position in the list decides
// which of two equal keys is found. This helper turns a found command back into its position by
// comparing addresses, not contents, and gives -1 for a pointer that is not in the list.
int indexOf(const TCustomCommands& commands, const TCommandsItem* item)
{
    for (int i = 0; i < commands.Count(); ++i) {
        if (commands.GetItem(i) == item)
            return i;
    }
    return -1;
}

// Builds the key from the command itself with commandKey, so the lists below can hold plain text:
// code 46, variant 0, version 1 reads "046/0/1".
QString keyOf(const TCommandsItem& c)
{
    return commandKey(c.Value(), c.Variant(), c.Version());
}

// Series codes that name no series add nothing, and every dispatcher still
// answers True.
class NoSeries : public ::testing::TestWithParam<int> { };

TEST_P(NoSeries, AddsNothingAndAnswersTrue)
{
    // One core serves all dispatchers, so the single count at the end covers every one of them.
    TFiscalDevice core;
    for (const TStdDispatcherEntry& d : std_Dispatchers()) {
        // The report starts out as failed, so it can read ok afterwards only if the dispatcher has
        // written a success into it.
        TLoadResult report = TLoadResult::failed(QStringLiteral("x"), QStringLiteral("y"));
        EXPECT_TRUE(d.add(TSeria(GetParam()), core, &report)) << d.name;
        EXPECT_TRUE(report.ok) << d.name;
    }
    EXPECT_EQ(core.dd().cmds().Count(), 0);
}

// 0 and 4 lie directly below and above the codes 1 to 3 of the real series; 255 lies far outside.
INSTANTIATE_TEST_SUITE_P(Series, NoSeries, ::testing::Values(0, 4, 255));

TEST(Dispatchers, GroupsWithoutABuilderForTheSeriesAddNothing)
{
    // These pairs are the zero entries of the count table in the next test, here run without a
    // report to show that the null pointer is accepted.
    const struct {
        TStdDispatcher add;
        TSeria series;
    } cases[] = {
        {add_Std_SaleByPercent, seriaC},  {add_Std_SaleBySum, seriaC},  {add_Std_DSale, seriaC},
        {add_Std_DSaleByPercent, seriaC}, {add_Std_DSaleBySum, seriaC}, {add_Std_DisplaySale, seriaC},
        {add_Std_DisplayDSale, seriaC},   {add_Std_PLUDepSale, seriaC}, {add_Std_Clients, seriaA},
    };
    for (const auto& k : cases) {
        TFiscalDevice core;
        EXPECT_TRUE(k.add(k.series, core, nullptr));
        EXPECT_EQ(core.dd().cmds().Count(), 0);
    }
}

// The commands each dispatcher adds per series, as the dispatcher table gives them.
TEST(Dispatchers, CountsPerDispatcherAndSeries)
{
    // The array holds the counts for series A, B and C in that order and is read with series - 1.
    // A dispatcher whose name has no entry here makes at() throw, so a new dispatcher needs its
    // row in this table.
    const std::map<std::string, std::array<int, 3>> expected = {
        {"add_Std_Display", {5, 5, 4}},       {"add_Std_NonFiscal", {7, 4, 4}},
        {"add_Std_StornoOpen", {16, 6, 6}},   {"add_Std_FiscalOpen", {6, 4, 4}},
        {"add_Std_InvoiceOpen", {11, 10, 4}}, {"add_Std_Sale", {8, 4, 2}},
        {"add_Std_SaleByPercent", {8, 4, 0}}, {"add_Std_SaleBySum", {8, 4, 0}},
        {"add_Std_DSale", {8, 4, 0}},         {"add_Std_DSaleByPercent", {8, 4, 0}},
        {"add_Std_DSaleBySum", {8, 4, 0}},    {"add_Std_DisplaySale", {7, 4, 0}},
        {"add_Std_DisplayDSale", {7, 4, 0}},  {"add_Std_PLUSale", {6, 3, 1}},
        {"add_Std_PLUDepSale", {18, 9, 0}},   {"add_Std_Subtotal", {3, 3, 1}},
        {"add_Std_Total", {8, 12, 2}},        {"add_Std_ReceiptMisc", {14, 8, 13}},
        {"add_Std_Reports", {19, 12, 10}},    {"add_Std_Items", {16, 16, 16}},
        {"add_Std_Clients", {0, 8, 10}},      {"add_Std_Config", {30, 17, 11 + 116}},
        {"add_Std_Info", {46, 55, 36 + 147}}, {"add_Std_KLEN", {32, 13, 7}},
        {"add_Std_Other", {1, 1, 4}},         {"add_Std_Service", {9, 4, 3}},
    };
    for (TSeria series : {seriaA, seriaB, seriaC}) {
        TFiscalDevice core;
        int total = 0;
        for (const TStdDispatcherEntry& d : std_Dispatchers()) {
            // The core keeps the commands of the earlier dispatchers, so the share of this one is
            // the difference between the counts before and after the call.
            const int before = core.dd().cmds().Count();
            TLoadResult report;
            ASSERT_TRUE(d.add(series, core, &report));
            EXPECT_TRUE(report.ok) << d.name << ": " << report.text().toStdString();
            EXPECT_EQ(core.dd().cmds().Count() - before, expected.at(d.name)[series - 1])
                << d.name << " series " << int(series);
            total += expected.at(d.name)[series - 1];
        }
        EXPECT_EQ(core.dd().cmds().Count(), total);
    }
    TFiscalDevice c;
    fill_AllDispatchers(seriaC, c);
    // 401 is the sum of the third column above, which ties fill_AllDispatchers to the same set of
    // commands as the loop over single dispatchers.
    EXPECT_EQ(c.dd().cmds().Count(), 401);
}

// Keys (CCC/V/R) and names that the tables of a series hold more than once; the
// core finds the first of each.
TEST(Dispatchers, DuplicateKeysAndNamesAreKept)
{
    // A key is listed once for each repeat after its first use, so a key that stands here twice
    // belongs to three commands: "046/0/1" in series A is one first use and two repeats.
    const struct {
        TSeria series;
        QStringList keys;
        QStringList names;
    } cases[] = {
        {seriaA,
         {"046/0/1", "046/0/1", "049/1/0", "049/4/0", "049/5/0", "049/8/0", "079/0/0", "103/0/0"},
         {"Service_Contracts"}},
        {seriaB, {"046/1/3", "046/1/3", "049/11/2", "071/0/3", "079/0/0", "103/0/0"}, {}},
        {seriaC,
         {"042/0/0", "053/1/0", "054/0/0", "070/0/0", "103/0/0", "107/11/0", "107/12/0", "135/5/0", "135/5/0",
          "140/5/0", "255/67/0", "255/68/0", "255/69/0", "255/70/0"},
         {}},
    };
    for (const auto& k : cases) {
        TFiscalDevice core;
        fill_AllDispatchers(k.series, core);
        QSet<QString> keys, names;
        QStringList repeatedKeys, repeatedNames;
        for (const TCommandsItem& c : core.dd().cmds()) {
            // The test for a repeat has to come before the insert below; the other way round every
            // command would count as its own repeat.
            if (keys.contains(keyOf(c)))
                repeatedKeys << keyOf(c);
            if (names.contains(c.HumanName3()))
                repeatedNames << c.HumanName3();
            keys.insert(keyOf(c));
            names.insert(c.HumanName3());
        }
        // Keys are compared in text order, so the expected lists must be sorted as strings. The
        // names are not sorted and would have to be listed in the order the dispatchers add them.
        repeatedKeys.sort();
        EXPECT_EQ(repeatedKeys, k.keys) << int(k.series);
        EXPECT_EQ(repeatedNames, k.names) << int(k.series);
    }
}

TEST(Dispatchers, LookupsFindTheFirstOfTwo)
{
    // Each key here is one of the repeated keys of the test above, and the name tells which of the
    // commands sharing it was added first. Changing the calling order of the dispatchers can
    // therefore change these results.
    const struct {
        TSeria series;
        int code, variant, version;
        const char* first;
    } cases[] = {
        {seriaA, 46, 0, 1, "StornoOpen_A01"},      {seriaA, 49, 1, 0, "Sale_Un"},
        {seriaA, 79, 0, 0, "FMByDateRange_Short"}, {seriaA, 103, 0, 0, "Current_Info"},
        {seriaB, 46, 1, 3, "StornoOpen_B03"},      {seriaB, 71, 0, 3, "PrintInfo_TaxTerminal"},
        {seriaC, 53, 1, 0, "receipt_Total"},       {seriaC, 54, 0, 0, "Fiscal_Text"},
        {seriaC, 70, 0, 0, "CashIn_CashOut"},      {seriaC, 107, 11, 0, "Get_FirstSoldItem"},
        {seriaC, 135, 5, 0, "Get_Modem_IMEI"},     {seriaC, 140, 5, 0, "Get_LastProgrammedClient"},
        {seriaC, 255, 67, 0, "Set_KeyNDB_value"},
    };
    for (const auto& k : cases) {
        TFiscalDevice core;
        fill_AllDispatchers(k.series, core);
        TCommandsItem* c = core.find(k.code, k.variant, k.version);
        ASSERT_NE(c, nullptr) << k.first;
        EXPECT_EQ(c->HumanName3(), QLatin1String(k.first));
    }
}

// Filling twice without clearing doubles every command; each lookup finds the
// command of the first pass.
TEST(Dispatchers, TwoPassesDoubleEveryCommand)
{
    for (TSeria series : {seriaA, seriaB, seriaC}) {
        TFiscalDevice core;
        fill_AllDispatchers(series, core);
        const int once = core.dd().cmds().Count();
        fill_AllDispatchers(series, core);
        ASSERT_EQ(core.dd().cmds().Count(), 2 * once);
        for (int i = 0; i < once; ++i) {
            const TCommandsItem* a = core.dd().cmds().GetItem(i);
            // The second pass adds the same commands in the same order, so command i comes back at
            // i + once.
            EXPECT_EQ(core.dd().cmds().GetItem(i + once)->HumanName(), a->HumanName());
            const TCommandsItem* byName = core.find(a->HumanName());
            const TCommandsItem* byKey = core.find(a->Value(), a->Variant(), a->Version());
            // The bound is i and not equality, because command i may itself share its name or key
            // with an earlier one. As i is below once, the bound also rules out a command of the
            // second pass.
            EXPECT_LE(indexOf(core.dd().cmds(), byName), i) << a->HumanName().toStdString();
            EXPECT_LE(indexOf(core.dd().cmds(), byKey), i) << a->HumanName().toStdString();
            // indexOf gives -1 for a command that was not found, which would pass the upper bound,
            // so the key lookup needs this lower bound too.
            EXPECT_GE(indexOf(core.dd().cmds(), byKey), 0);
        }
    }
}

// Stands in for a row fragment that fails by exception. The checks after build_Rows are reached
// only if the builder catches it and turns it into a failed result.
bool throwingFragment(TFiscalDevice&, TCommandsItem&)
{
    throw std::runtime_error("refused");
}

// The builder stops at the first parameter that does not go in: the command keeps
// the parameters before it, no later command is added, and the result names it.
TEST(Builder, StopsAtTheFirstRefusedParameterAndKeepsWhatItAdded)
{
    const TParamRow failing = std_Kind<seriaA, 67>;
    const TParamRow throwing{.fragment = throwingFragment};
    // Both ways of failing, a refused row and a throwing fragment, take the same third place in
    // the parameter list and must leave the same state behind.
    for (const TParamRow* third : {&failing, &throwing}) {
        const TCommandRow rows[] = {
            {.code = 33, .group = u"display", .name = u"Clear"},
            {.code = 35,
             .group = u"display",
             .name = u"Show_LowerLine",
             .params = {in(u"A", ptString, 0, 9, chk("-")), in(u"B", ptString, 0, 9, chk("-")), *third,
                        in(u"C", ptString, 0, 9, chk("-"))}},
            {.code = 47, .group = u"display", .name = u"Show_UpperLine"},
        };
        TFiscalDevice core;
        const TLoadResult result = build_Rows(core, rows);
        EXPECT_FALSE(result.ok);
        // Clear and the unfinished Show_LowerLine are in the list, Show_UpperLine is not. Nothing
        // is rolled back: Show_LowerLine keeps A and B, while C, which follows the failing
        // parameter, is never added.
        ASSERT_EQ(core.dd().cmds().Count(), 2);
        EXPECT_EQ(core.dd().cmds().GetItem(1)->iParamsCount(), 2);
    }
}

} // namespace

namespace {

// Only the invoice flag of the opening and storno rows is marked as not to be
// generated; every other parameter keeps the default.
TEST(Dispatchers, NotGeneratedInputsAreTheInvoiceFlags)
{
    // The expected totals are 12 flags for series A, 7 for B and 12 for C. A new row with an
    // invoice flag changes the total of its series.
    const struct {
        TSeria series;
        int count;
    } cases[] = {{seriaA, 4 + 8}, {seriaB, 3 + 4}, {seriaC, 6 + 6}};
    for (const auto& k : cases) {
        TFiscalDevice core;
        fill_AllDispatchers(k.series, core);
        int flags = 0;
        for (const TCommandsItem& c : core.dd().cmds()) {
            // Walks inputs and outputs alike; the address of the list then tells which of the two
            // a flagged parameter was found in.
            for (const TIOParameters* list : {&c.iParams, &c.oParams}) {
                for (const TIOItem& item : *list) {
                    if (!item.Properties.CanBeGenerated) {
                        ++flags;
                        EXPECT_EQ(item.Name, QStringLiteral("Invoice")) << c.HumanName().toStdString();
                        EXPECT_EQ(list, &c.iParams);
                    }
                }
            }
        }
        EXPECT_EQ(flags, k.count) << int(k.series);
    }
}

// Names without an underscore are found only with the group (or code and group)
// in front.
TEST(Dispatchers, NamesWithoutUnderscoreNeedTheirGroup)
{
    TFiscalDevice core;
    fill_AllDispatchers(seriaA, core);
    // The bare name gives null although the command exists, as the next two lines show: the same
    // command answers to its group and name, and to its three-digit code, group and name.
    EXPECT_EQ(core.find(QStringLiteral("Sale")), nullptr);
    EXPECT_NE(core.find(QStringLiteral("receipt_Sale")), nullptr);
    EXPECT_NE(core.find(QStringLiteral("049_receipt_Sale")), nullptr);
    EXPECT_EQ(core.find(QStringLiteral("SetLAN")), nullptr);
    EXPECT_NE(core.find(QStringLiteral("config_SetLAN")), nullptr);
    // This name has an underscore of its own and so is found without a group.
    EXPECT_NE(core.find(QStringLiteral("Sale_TextRow1")), nullptr);
}

} // namespace
