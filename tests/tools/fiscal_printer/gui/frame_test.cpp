// The tool in the main window: embedded for a "KC-49", its page tree and page list,
// the page-change reactions, the freeing on disconnect and the speed it sets in the window.
#include "tests/tools/fiscal_printer/gui/QuillonWindowRig.h"

#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "shell/gui/TConnectionPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

using namespace fpgui;

namespace {

// Searches all depths of the tree, not just the top level, for a caption equal to the whole text.
// It returns null when nothing matches, and the first hit when several nodes share the caption.
QTreeWidgetItem* nodeOf(QTreeWidget* tree, const QString& caption)
{
    const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

TEST_F(QuillonWindowTest, AKC49GetsTheToolOnItsHeaderPageWithTheWholeTree)
{
    open();
    connectDevice();
    Tfm_Quillon* t = tool();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parentWidget(), window->jvpg_301_DeviceConfig);
    EXPECT_EQ(t->activePage(), QStringLiteral("jvpg_01_Clishe"));
    // The count would show a page added to or lost from the stack, while the loop below names the
    // table row whose page is missing.
    EXPECT_EQ(t->jvpl_RootQuillon->count(), 23);
    for (const TQuillonPageRow& row : quillonPages())
        EXPECT_NE(t->page(QLatin1String(row.name)), nullptr) << row.name;

    QTreeWidget* tree = t->jtrv_Quillon;
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    const QStringList tops = {QStringLiteral("Инициализация"), QStringLiteral("Приключване на деня и отчети"),
                              QStringLiteral("Работа с КЛЕН"), QStringLiteral("Допълнителни"),
                              QStringLiteral("Авариен бутон, тестова бележка с УНП"),
                              QStringLiteral("Отдалечено сервизиране")};
    // In the order of the captions above: 6 + 3 + 3 + 7 = 19 child nodes, with the 6 top ones 25
    // in all. That is more than the 23 pages, so the nodes cannot each have a page of their own.
    const int children[] = {6, 3, 3, 7, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tree->topLevelItem(i)->text(0), tops[i]);
        EXPECT_EQ(tree->topLevelItem(i)->childCount(), children[i]) << tops[i].toStdString();
        // A node without children has nothing to unfold, so its expanded state is not checked.
        EXPECT_TRUE(tree->topLevelItem(i)->isExpanded() || children[i] == 0);
    }
    // the doubled blanks of the captions are kept
    EXPECT_NE(nodeOf(tree, QStringLiteral("Отчети по  ( дата/номер на блок )")), nullptr);
    // The match is exact, so a caption with its doubled blank reduced to one would give null here.
    EXPECT_NE(nodeOf(tree, QStringLiteral("Отчети  по ( артикули/оператори )")), nullptr);
}

TEST_F(QuillonWindowTest, TreeNodesSelectTheirPagesAndFiscalisationShowsTheEmptyPage)
{
    open();
    connectDevice();
    Tfm_Quillon* t = tool();
    ASSERT_NE(t, nullptr);
    QTreeWidget* tree = t->jtrv_Quillon;
    // Each row expects another page than the row before it, so a node that changes nothing fails.
    // The header page comes last because the tool already opens on it: by then the invoices page
    // is showing and the node has to switch back.
    const std::pair<const char*, const char*> cases[] = {
        {"Работа с КЛЕН", "jvpg_09_KLEN_01"},
        {"Допълнителни", "jvpg_10_Other_01_Departments"},
        {"Приключване на деня и отчети", "jvpg_07_ZXReports"},
        {"Отдалечено сервизиране", "jvpg_RemmoteServices"},
        {"Номера на фактури", "jvpg_10_Other_02_Invoices"},
        {"Инициализация", "jvpg_01_Clishe"},
    };
    for (const auto& [caption, page] : cases) {
        tree->setCurrentItem(nodeOf(tree, QString::fromUtf8(caption)));
        EXPECT_EQ(t->activePage(), QLatin1String(page)) << caption;
    }
    // Drops what the pages shown above may have asked the printer, so the zero below counts this
    // node alone.
    sim.clearRequests();
    tree->setCurrentItem(nodeOf(tree, QStringLiteral("Фискализация")));
    EXPECT_EQ(t->activePage(), QStringLiteral("jvpg_None"));
    EXPECT_EQ(sim.requestCount(), 0u);
}

TEST_F(QuillonWindowTest, DisconnectingFreesTheTool)
{
    open();
    connectDevice();
    // A QPointer turns null when its object is destroyed, which a plain pointer would not show.
    QPointer<Tfm_Quillon> t = tool();
    ASSERT_TRUE(t);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
    EXPECT_EQ(tool(), nullptr);
    // An object freed with deleteLater() lives until its deferred delete event is delivered.
    // Sending those events here makes the check below independent of an event loop running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(t);
}

TEST_F(QuillonWindowTest, ASpeedTheToolSetsIsSelectedInTheWindowsSpeedList)
{
    open();
    connectDevice();
    ASSERT_NE(tool(), nullptr);
    QComboBox* speeds = window->connectionPage->cbx_Baudrate;
    // Kept to restore the list at the end. The checks between are EXPECTs, which let the test go
    // on after a failure, so the restoring line is still reached.
    const QString before = speeds->currentText();
    tool()->context().host.selectWindowSpeed(9600);
    EXPECT_EQ(speeds->currentText(), QStringLiteral("9600"));
    tool()->context().host.selectWindowSpeed(12345); // a speed the list does not offer: left as it is
    EXPECT_EQ(speeds->currentText(), QStringLiteral("9600"));
    speeds->setCurrentText(before);
}
