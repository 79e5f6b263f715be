// The page list of the comma-framed tool as data: 29 pages, the refresh rules and
// the action controls of each page.
#include "tests/tools/cash_register/rig/CrRig.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/TKA21PageTable.h"

#include <gtest/gtest.h>

TEST(KA21PageTable, ThePagesAndTheirRefreshRules)
{
    EXPECT_EQ(ka21Pages().size(), 29u);
    TTallionSett flags;
    struct Case {
        const char* page;
        bool f5;
        bool reads;
    };
    for (const Case& c : {Case{"jvpg_Sub_24_Logo", true, false}, Case{"jvpg_Sub_08_Reports", true, false},
                          Case{"jvpg_Sub_11_KLEN", true, false}, Case{"jvpg_Root_03_Items", true, false},
                          Case{"jvpg_Sub_19_CashINOUT", true, true}, Case{"jvpg_Sub_19_CashINOUT", false, false},
                          Case{"jvpg_Sub_22_StockGrp", true, true}, Case{"jvpg_Sub_22_StockGrp", false, false},
                          Case{"JVPG_SUB_02_VATS", true, true}, Case{"jvpg_nonsense", true, false}})
        EXPECT_EQ(ka21RefreshReads(QLatin1String(c.page), c.f5, flags), c.reads) << c.page << c.f5;

    flags.autoRefresh_StockTab = true;
    EXPECT_TRUE(ka21RefreshReads(QStringLiteral("jvpg_Sub_22_StockGrp"), false, flags));
    EXPECT_TRUE(ka21RefreshReads(QStringLiteral("jvpg_Sub_23_IntervalDate"), false, flags)); // follows the stock groups
    EXPECT_FALSE(ka21RefreshReads(QStringLiteral("jvpg_Sub_19_CashINOUT"), false, flags));
    flags.autoRefresh_ClientInfoTab = true;
    EXPECT_TRUE(ka21RefreshReads(QStringLiteral("jvpg_sub_18_clientinfo"), false, flags));

    EXPECT_TRUE(ka21ServiceOnlyPage(QStringLiteral("JVPG_SUB_06_FISCALIZATION")));
    EXPECT_FALSE(ka21ServiceOnlyPage(QStringLiteral("jvpg_Sub_01_Clishe")));
}

TEST(KA21Context, TheModelRules)
{
    KnownFoldersInTemp folders;
    TdmOptions options;
    options.lanCheck = [](QString&) { return true; };
    Tdm dm(std::move(options));
    crtest::RecordingMessages messages;
    TKA21Context context(dm, messages);
    struct Case {
        TDEVICE_MODEL model;
        bool newDevice;
        bool emptyPages;
    };
    for (const Case& c : {Case{dm_KA21, true, false}, Case{dm_KA13, true, false}, Case{dm_KA11B, true, true},
                          Case{dm_KL_KA19, false, true}, Case{dm_KL_KA19_S, false, true}, Case{dm_KL_KA21, false, false}}) {
        dm.settings().Model = c.model;
        dm.settings().GlobalIndex = dm.suported_Devices().GetDeviceIndex_ByModel(c.model);
        EXPECT_EQ(context.isNewDeviceModel(), c.newDevice) << int(c.model);
        EXPECT_EQ(context.rowModelShowsEmptyPages(), c.emptyPages) << int(c.model);
    }
}
