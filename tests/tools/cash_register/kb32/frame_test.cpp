// The X-series tool's frame below its form: tree, pages, refresh decisions, controls, model layout.
#include "tools/cash_register/kb32/TKB32Frame.h"

#include "shell/DeviceModels.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Checks the frame's decisions that need neither a form nor a device, by calling free functions
// with plain values. kb32Layout turns two models into the controls a page offers, and
// kb32RefreshAction turns a page name, the F5 state, the auto-refresh flags and a restriction flag
// into one action. The last test holds the page and node tables against each other, since a node
// refers to its page by name only.
TEST(KB32Layout, EachModelGetsItsKeysPaperCutPrintWidthsAndPages)
{
    struct Case {
        TDEVICE_MODEL model;
        int keys;
        bool paperCut;
        int widths;
        // The index of the preselected width, or -1 for none: the rows with one width choose it,
        // those with three or no widths choose nothing.
        int chosen;
        bool printer;
    };
    const Case cases[] = {
        {dm_KD63X, 0, true, 3, -1, true},    {dm_KC45X, 0, true, 3, -1, true},   {dm_KC45XE, 0, true, 3, -1, true},
        {dm_KC45XR, 0, true, 3, -1, true},   {dm_KA13X, 8, false, 1, 0, false},  {dm_KA21X, 8, false, 1, 0, false},
        {dm_KB32X, 36, false, 1, 0, false},  {dm_KB31X, 6, false, 1, 0, false},  {dm_KA11C, 6, false, 1, 0, false},
        {dm_KD62X, 8, false, 0, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.model));
        const TKB32Layout l = kb32Layout(c.model, c.model);
        EXPECT_EQ(l.MaxProgrammableKeys, c.keys);
        EXPECT_EQ(l.paperCut, c.paperCut);
        EXPECT_EQ(l.printWidths.size(), c.widths);
        EXPECT_EQ(l.printWidthChosen, c.chosen);
        EXPECT_EQ(l.fiscalPrinter, c.printer);
        EXPECT_EQ(l.kvxPreset, c.model == dm_KA11C);
    }
    EXPECT_EQ(kb32Layout(dm_KB32X, dm_KB32X).printWidths, QStringList{QStringLiteral("Максимум 42 символа")});
    EXPECT_EQ(kb32Layout(dm_KD63X, dm_KD63X).printWidths.last(), QStringLiteral("Максимум 64 символа при печат"));
    // The preset button follows the supported-device row's model, not the settings model.
    EXPECT_TRUE(kb32Layout(dm_KB32X, dm_KA11C).kvxPreset);
    // The same two models swapped, which shows that only the second argument decides.
    EXPECT_FALSE(kb32Layout(dm_KA11C, dm_KB32X).kvxPreset);
}

TEST(KB32Refresh, ReadsByF5OrFlagAndReplacesTheRestrictedPages)
{
    TKB32AutoRefresh none;
    TKB32AutoRefresh vats;
    vats.autoRefresh_VATTab = true;
    using A = TKB32RefreshAction;
    EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub_02_Vats"), false, none, false), A::none);
    // The name in capitals gives the same result, so pages are matched without regard to case.
    EXPECT_EQ(kb32RefreshAction(QStringLiteral("JVPG_SUB_02_VATS"), true, none, false), A::read);
    EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub_02_Vats"), false, vats, false), A::read);
    // Run with F5 off and on: for these pages the action is the same, so F5 cannot force a read.
    for (const bool f5 : {false, true}) {
        EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub_05_ServiceInfo"), f5, none, false), A::showEmpty);
        EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub_06_Fiscalization"), f5, none, false), A::showEmpty);
        EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub_16_Keys"), f5, none, true), A::showEmpty);
        EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub_27_Clients"), f5, none, true), A::showEmpty);
        EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub_26_PinPad"), f5, none, false), A::disablePinPad);
        EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub__Root_03_Items"), f5, none, false), A::none);
        EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_None"), f5, none, false), A::none);
    }
    // The same two pages with the last argument false: F5 reads them, so that argument alone
    // blocked them above.
    EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub_27_Clients"), true, none, false), A::read);
    EXPECT_EQ(kb32RefreshAction(QStringLiteral("jvpg_Sub_16_Keys"), true, none, false), A::read);
}

TEST(KB32Frame, TwentyNinePagesEveryNodeShowsOneAndThePinPadNodeTheEmptyPage)
{
    // A set drops duplicates, so equal sizes below mean no page is listed twice. The iterators
    // come from two calls, which must therefore return the same container.
    const std::set<QString> pages(kb32Pages().begin(), kb32Pages().end());
    EXPECT_EQ(kb32Pages().size(), 29u);
    EXPECT_EQ(pages.size(), 29u);
    // 28 nodes: four top nodes, one of them ("Артикули") a row of its own, and 24 under them.
    EXPECT_EQ(kb32TopNodes().size(), 4u);
    EXPECT_EQ(kb32TreeNodes().size(), 25u);
    for (const TKB32TreeNode& n : kb32TreeNodes())
        EXPECT_TRUE(pages.count(QString::fromLatin1(n.name))) << QString::fromUtf16(n.node).toStdString();
    // Fixes the order of the table too: the pin pad node is expected at index 3.
    EXPECT_EQ(QString::fromUtf16(kb32TreeNodes()[3].node), QStringLiteral("Пинпад"));
    EXPECT_STREQ(kb32TreeNodes()[3].name, kNonePage);
}

} // namespace
