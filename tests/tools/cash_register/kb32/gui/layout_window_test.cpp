// The X-series tool's pages at the main window's design size (1000 x 700) and at
// 800 x 600: showing every page leaves the window's size as it was, no page needs a
// scroll bar at the design size (its last control shows without scrolling), a page
// scrolls (down or sideways) at 800 x 600 only when it cannot fit and never sideways
// under a grid, no tree caption is cut, no grid column title is cut after a read (nor
// on the empty operators' grid); a picture of every page at both sizes; a long work
// started by its button leaves the page where it stood and the focus on the button.
#include "tests/sim/SimXSettingsSide.h"
#include "tests/tools/cash_register/kb32/gui/KB32WindowRig.h"
#include "tools/cash_register/kb32/gui/TKB32SettingsPages.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace kb32gui;

namespace {

class KB32Layout : public KB32WindowTest, public ::testing::WithParamInterface<QSize> {
protected:
    void open()
    {
        connectTo("KB-32X");
        ASSERT_NE(tool(), nullptr);
        settings = std::make_unique<sim::SimXSettingsSide>(*device);
        window->resize(GetParam());
        window->show();
        QCoreApplication::processEvents();
    }
    bool designSize() const { return GetParam() == QSize(1000, 700); }
    QString sizeText() const { return QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height()); }
    void showEach(const std::function<void(const QString& page)>& check)
    {
        auto* pages = child<QStackedWidget>("jvpl_Root_KB32");
        for (int i = 0; i < pages->count(); ++i) {
            const QString name = pages->widget(i)->objectName();
            tool()->show_Page(name); // no refresh: the pages as they are laid out
            QCoreApplication::processEvents();
            check(name);
        }
    }
    std::unique_ptr<sim::SimXSettingsSide> settings;
};

TEST_P(KB32Layout, EveryPageKeepsTheWindowsSizeAndFitsItsWidth)
{
    open();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto* pages = child<QStackedWidget>("jvpl_Root_KB32");
    int index = 0;
    showEach([&](const QString& page) {
        SCOPED_TRACE(page.toStdString());
        EXPECT_EQ(window->size(), GetParam());
        if (designSize()) {
            EXPECT_FALSE(tool()->scroller()->horizontalScrollBar()->isVisible());
            EXPECT_FALSE(tool()->scroller()->verticalScrollBar()->isVisible());
        }
        EXPECT_TRUE(tooltest::scrollsOnlyWhenItMust(*tool()));
        const QString file = folder + QStringLiteral("kb32_layout_%1_%2_%3.png")
                                          .arg(sizeText())
                                          .arg(index++, 2, 10, QLatin1Char('0'))
                                          .arg(page);
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    });
    EXPECT_EQ(pages->count(), index);
}

TEST_P(KB32Layout, NoTreeCaptionIsCut)
{
    open();
    if (!designSize())
        GTEST_SKIP() << "the tree keeps its width at the design size";
    auto* tree = child<QTreeWidget>("jvtvMain_KB32");
    // The width the widest caption needs with its indentation, icon and margins.
    EXPECT_LE(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0), tree->viewport()->width());
    EXPECT_FALSE(tree->horizontalScrollBar()->isVisible());
}

// Every grid column shows its whole title after its page was read.
TEST_P(KB32Layout, NoGridColumnTitleIsCutAfterARead)
{
    open();
    if (!designSize())
        GTEST_SKIP() << "checked at the design size";
    for (const char* page : {"jvpg_Sub_01_Clishe", "jvpg_Sub_12_Departments", "jvpg_Sub_13_Payments",
                             "jvpg_Sub_15_Operators", "jvpg_Sub_16_Keys", "jvpg_Sub_22_StockGrp",
                             "jvpg_Sub_25_MeasureUnits", "jvpg_Sub__Root_03_Items", "jvpg_Sub_27_Clients"}) {
        SCOPED_TRACE(page);
        tool()->showPage(QLatin1String(page));
        QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
        QCoreApplication::processEvents();
        for (QTableView* grid : tool()->pageWidget(QLatin1String(page))->findChildren<QTableView*>()) {
            QHeaderView* header = grid->horizontalHeader();
            const QFontMetrics metrics(header->font());
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c))
                    continue;
                const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
                EXPECT_GE(header->sectionSize(c), metrics.horizontalAdvance(title) + 8)
                    << grid->objectName().toStdString() << ": " << title.toStdString();
            }
        }
    }
}

// After a read of short texts the columns of the grids of many columns stand within the
// grid's view (at 800 x 600 wherever they can), each showing its title and texts whole.
TEST_P(KB32Layout, TheColumnsOfTheGridsReadStandWithinTheirView)
{
    open();
    for (int plu = 1; plu <= 3; ++plu) {
        sim::SimItem item;
        item.name = "Item " + QByteArray::number(plu);
        device->setItem(plu, item);
    }
    device->setClient(1, {"Firma OOD", "0", "175074752", "Ivan Petrov", "BG175074752", "Sofia", "Shipka 1"});
    const auto f5 = [this] { QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5); };
    const struct {
        const char* page;
        const char* grid;
        std::function<void()> read;
    } cases[] = {{"jvpg_Sub__Root_03_Items", "dbg_Articles",
                  [this] {
                      QTest::mouseClick(child<QPushButton>("bbtnReadItems"), Qt::LeftButton);
                      child<QMenu>("pmItems")->hide();
                      child<QAction>("mniAllItems")->trigger();
                  }},
                 {"jvpg_Sub_15_Operators", "dbgOperators", f5},
                 {"jvpg_Sub_12_Departments", "dbg_Department", f5},
                 {"jvpg_Sub_27_Clients", "dbgClientInfo", f5}};
    for (const auto& [page, name, read] : cases) {
        SCOPED_TRACE(name);
        tool()->showPage(QLatin1String(page));
        read();
        QCoreApplication::processEvents();
        auto* grid = child<QTableView>(name);
        ASSERT_NE(grid, nullptr);
        EXPECT_GT(grid->model()->rowCount(), 0);
        EXPECT_TRUE(tooltest::columnsStandWithinTheView(grid));
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/");
        EXPECT_TRUE(window->grab().save(
            folder + QStringLiteral("kb32_filled_%1_columns_%2.png").arg(sizeText()).arg(QLatin1String(page))));
    }
}

// The operators' grid shows every column title whole while it is empty: before any read,
// and after a read that the device garbled from its first record.
TEST_P(KB32Layout, TheOperatorsColumnsShowTheirTitlesWholeWhileTheGridIsEmpty)
{
    open();
    tool()->show_Page(QStringLiteral("jvpg_Sub_15_Operators")); // no refresh: as the page is laid out
    QCoreApplication::processEvents();
    auto* grid = child<QTableView>("dbgOperators");
    ASSERT_EQ(grid->model()->rowCount(), 0);
    EXPECT_TRUE(tooltest::columnsStandWithinTheView(grid)) << "before a read";

    sim.setHandler([](std::uint16_t, const QByteArray&) { return std::optional<QByteArray>("0\tabc\tdef\t"); });
    QTest::keyClick(window->jvpg_301_DeviceConfig, Qt::Key_F5);
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->model()->rowCount(), 0);
    EXPECT_TRUE(tooltest::columnsStandWithinTheView(grid)) << "after a failed read";
}

// "Приключване на деня": the second column of sums, the reversals, has a heading above it.
TEST_P(KB32Layout, TheReversalsColumnOfTheDayReportHasAHeading)
{
    open();
    tool()->show_Page(QStringLiteral("jvpg_Sub_07_EndOfDay"));
    QCoreApplication::processEvents();
    auto* heading = child<QLabel>("lbStornoHeading");
    auto* first = child<QLabel>("lbStornoVat_1");
    EXPECT_EQ(heading->text(), QStringLiteral("Сторно"));
    EXPECT_TRUE(heading->isVisible());
    EXPECT_LT(heading->geometry().bottom(), first->geometry().top());
    EXPECT_EQ(heading->geometry().left(), first->geometry().left());
}

// "Зареди лого от файл" of "Формат на бона" and the item read of "Артикули".
TEST_P(KB32Layout, ALongWorkLeavesThePageWhereItStoodAndTheFocusOnItsButton)
{
    open();
    QTemporaryDir dir;
    const QString logoFile = dir.filePath(QStringLiteral("logo.bmp"));
    QImage logo(96, 40, QImage::Format_Mono);
    logo.fill(1);
    ASSERT_TRUE(logo.save(logoFile, "BMP"));
    for (int plu = 1; plu <= 40; ++plu) {
        sim::SimItem item;
        item.name = "Item " + QByteArray::number(plu);
        device->setItem(plu, item);
    }
    {
        SCOPED_TRACE("logo upload");
        tool()->showPage(QStringLiteral("jvpg_Sub_04_ReceiptFormat"));
        QCoreApplication::processEvents();
        tool()->settingsPages().nextFileName = logoFile;
        expectClickKeepsThePageAndTheFocus(child<QPushButton>("bbtnLogo"));
        EXPECT_TRUE(settings->logoCommitted());
    }
    {
        SCOPED_TRACE("item read");
        tool()->showPage(QStringLiteral("jvpg_Sub__Root_03_Items"));
        QCoreApplication::processEvents();
        expectClickKeepsThePageAndTheFocus(child<QPushButton>("bbtnReadItems"), [this] {
            child<QMenu>("pmItems")->hide();
            child<QAction>("mniAllItems")->trigger();
        });
        EXPECT_EQ(child<QTableView>("dbg_Articles")->model()->rowCount(), 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, KB32Layout, ::testing::Values(QSize(1000, 700), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
