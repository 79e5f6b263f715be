// The X-series tool in the main window: embedded for its models with their layout,
// refreshed on F5, a picture of every page.
#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

using namespace kb32gui;

namespace {

TEST_F(KB32WindowTest, AnXSeriesRegisterGetsTheToolWithItsLayout)
{
    connectTo("KB-32X");
    ASSERT_EQ(dm->settings().Model, dm_KB32X);
    ASSERT_NE(tool(), nullptr);
    EXPECT_EQ(tool()->parentWidget(), window->jvpg_301_DeviceConfig);
    EXPECT_EQ(tool()->MaxProgrammableKeys(), 36);
    EXPECT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_Sub_01_Clishe"));
    auto* widths = child<QComboBox>("cbx_PrintColumns_X");
    EXPECT_EQ(widths->count(), 1);
    EXPECT_EQ(widths->currentText(), QStringLiteral("Максимум 42 символа"));
    EXPECT_FALSE(child<QWidget>("cbxPaperCuttingType")->isEnabled());
    EXPECT_FALSE(child<QWidget>("grpECRsComms")->isHidden());
    EXPECT_TRUE(child<QWidget>("grpFPsComms")->isHidden());
    EXPECT_TRUE(child<QWidget>("grbx_SIMCards_GrC")->isHidden());
    EXPECT_TRUE(child<QWidget>("btn_KVX_Config")->isHidden());
    EXPECT_EQ(child<QStackedWidget>("jvpl_Root_KB32")->count(), 29);
    EXPECT_NE(tool()->GetNodeByText(child<QTreeWidget>("jvtvMain_KB32"), QStringLiteral("клиенти"), true), nullptr);
}

TEST_F(KB32WindowTest, AnXSeriesPrinterShowsTheEmptyPageForKeysAndClientsAlsoOnF5)
{
    connectTo("KC-45X");
    ASSERT_EQ(dm->settings().Model, dm_KC45X);
    ASSERT_NE(tool(), nullptr);
    EXPECT_EQ(tool()->MaxProgrammableKeys(), 0);
    EXPECT_EQ(child<QComboBox>("cbx_PrintColumns_X")->count(), 3);
    EXPECT_EQ(child<QComboBox>("cbx_PrintColumns_X")->currentIndex(), -1);
    EXPECT_TRUE(child<QWidget>("cbxPaperCuttingType")->isEnabled());
    EXPECT_TRUE(child<QWidget>("grpECRsComms")->isHidden());
    for (const char* page : {"jvpg_Sub_16_Keys", "jvpg_Sub_27_Clients", "jvpg_Sub_05_ServiceInfo"}) {
        tool()->showPage(QLatin1String(page));
        EXPECT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_None")) << page;
        tool()->showPage(QLatin1String(page));
        sim.clearRequests();
        QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
        EXPECT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_None")) << page;
    }
    // The "Пинпад" node shows the empty page.
    auto* tree = child<QTreeWidget>("jvtvMain_KB32");
    tree->setCurrentItem(tool()->GetNodeByText(tree, QStringLiteral("Пинпад"), true));
    EXPECT_EQ(tool()->currentPageName(), QStringLiteral("jvpg_None"));
}

TEST_F(KB32WindowTest, SavesAScreenshotOfEveryPage)
{
    connectTo("KB-32X");
    ASSERT_NE(tool(), nullptr);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto* pages = child<QStackedWidget>("jvpl_Root_KB32");
    const QSignalBlocker noRefresh(pages); // the service pages would give way to the empty page
    for (int i = 0; i < pages->count(); ++i) {
        const QString name = pages->widget(i)->objectName();
        pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QString file = folder + QStringLiteral("kb32_%1_%2.png").arg(i, 2, 10, QLatin1Char('0')).arg(name);
        EXPECT_TRUE(tool()->grab().save(file)) << file.toStdString();
    }
}

} // namespace
