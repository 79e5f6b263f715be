// One user of the device at a time: what the main window and a tool may start while the
// other's work lets the window take its turns.
#include "tests/tools/common/rig/ToolWindowRig.h"

#include "shell/gui/TScriptEditor.h"
#include "shell/gui/TScriptPage.h"
#include "tools/common/TLongWork.h"
#include "tools/common/gui/TToolFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace tooltest {

namespace {

// A script the window can always run: the identification read.
const QString kScript = QStringLiteral("90");

// Walks the tree depth-first from the top, so of several nodes with the same caption the uppermost
// wins. Returns null when none matches; the caller has to check.
QTreeWidgetItem* nodeOf(QTreeWidget* tree, const QString& caption)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == caption)
            return *it;
    return nullptr;
}

} // namespace

// Finds the tab by the tag kept in its tabData, since its index may differ from the tag. The
// asserts leave only this function, so a caller that must stop on failure wraps the call in
// ASSERT_NO_FATAL_FAILURE.
void ToolWindowRig::clickTab(int tag)
{
    QTabBar* tabs = window->chrt_Global;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabData(i).toInt() == tag) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            ASSERT_EQ(tabs->currentIndex(), i) << tag;
            return;
        }
    FAIL() << "no tab " << tag;
}

// Goes through the real tab, editor and button. The script replaces whatever the editor held.
void ToolWindowRig::runScript(const QString& script)
{
    ASSERT_NO_FATAL_FAILURE(clickTab(tag_ScriptTool));
    window->scriptPage->SynEdit1->setPlainText(script);
    QPushButton* run = window->scriptPage->btn_ExecuteScrypt;
    ASSERT_TRUE(run->isEnabled());
    QTest::mouseClick(run, Qt::LeftButton);
}

// Runs the tool's work twice: first alone, to record its requests and boxes, then with an attempt
// to run a script in the middle. Equal logs mean the script added nothing, so start must send the
// same requests on both runs.
void ToolWindowRig::expectTheWindowSendsNothingDuring(const std::function<void()>& start)
{
    auto* frame = dynamic_cast<TToolFrame*>(toolForm());
    ASSERT_NE(frame, nullptr);
    TScriptPage* page = window->scriptPage;
    // Text and a selection give both buttons something to run. They have to be enabled here, or
    // finding them off during the work would prove nothing.
    page->SynEdit1->setPlainText(kScript);
    page->SynEdit1->selectAll();
    ASSERT_TRUE(page->btn_ExecuteScrypt->isEnabled());
    ASSERT_TRUE(page->btn_ExecuteSelected->isEnabled());

    sim.clearRequests();
    boxes.clear();
    start();
    const QList<QByteArray> alone = requests();
    const QStringList aloneBoxes = boxes;
    ASSERT_FALSE(alone.isEmpty()) << "the tool's work sent nothing";

    struct {
        bool came = false, duringWork = false, runOff = false, selectedOff = false;
    } seen;
    // Set up before the second start, because that call returns only when the turn has already
    // passed. The callback writes to locals by reference.
    atTurnWhen(frame->work(), [frame] { return frame->busy(); }, [this, frame, page, &seen] {
        seen.came = true;
        seen.duringWork = frame->busy();
        clickTab(tag_ScriptTool);
        seen.runOff = !page->btn_ExecuteScrypt->isEnabled();
        seen.selectedOff = !page->btn_ExecuteSelected->isEnabled();
        QTest::mouseClick(page->btn_ExecuteScrypt, Qt::LeftButton);
        QTest::mouseClick(page->btn_ExecuteSelected, Qt::LeftButton);
        // A mouse click on a disabled button does nothing, so the handlers are also called
        // directly to test their own refusal.
        window->btn_ExecuteScryptClick();
        window->btn_ExecuteSelectedClick();
    });
    sim.clearRequests();
    boxes.clear();
    start();
    // Without a turn during the work, the equal logs below would be an empty proof.
    EXPECT_TRUE(seen.came && seen.duringWork) << "no turn of the tool's work";
    EXPECT_TRUE(seen.runOff) << "btn_ExecuteScrypt";
    EXPECT_TRUE(seen.selectedOff) << "btn_ExecuteSelected";
    EXPECT_EQ(requests(), alone) << "the script went in the tool's work";
    EXPECT_EQ(boxes, aloneBoxes);
    EXPECT_TRUE(page->btn_ExecuteScrypt->isEnabled()) << "after the tool's work";
    EXPECT_TRUE(page->btn_ExecuteSelected->isEnabled()) << "after the tool's work";
    // The callback left the script tab in front; this goes back to the tool's tab.
    ASSERT_NO_FATAL_FAILURE(clickTab(tag_DeviceConfig));
}

// Disconnects in the middle of a page reading and at once clicks the same button again, which
// would be a connect. Neither the rest of the reading nor that second click may send a request or
// show a box.
void ToolWindowRig::expectNoConnectWhileADisconnectedReadingEnds()
{
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    auto* button = window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice"));
    std::size_t atDisconnect = 0;
    // The key goes to whichever widget has the focus, hence the click on the page tree first.
    const ReadingTurn seen = turnDuring([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); },
                                        [this, button, &atDisconnect] {
                                            boxes.clear();
                                            // Counted before both clicks, so even one request sent
                                            // by either of them breaks the equality below.
                                            atDisconnect = sim.requestCount();
                                            QTest::mouseClick(button, Qt::LeftButton); // the disconnect
                                            QTest::mouseClick(button, Qt::LeftButton); // a connect
                                        });
    EXPECT_TRUE(seen.duringReading);
    EXPECT_GT(atDisconnect, 0u);
    EXPECT_EQ(seen.requests, atDisconnect) << "sent after the disconnect";
    // Lets events still queued run, in case one of them would connect or send late.
    QCoreApplication::processEvents();
    EXPECT_EQ(sim.requestCount(), atDisconnect) << "sent after the reading";
    EXPECT_FALSE(dm->ConnectedToDevice());
    EXPECT_EQ(toolForm(), nullptr);
    EXPECT_EQ(boxes.join(QLatin1Char('|')).toStdString(), "");
}

// The reverse case: the window works, and the tool is tried by F5, by a button and by choosing
// another page. The work runs once alone for its log and once with these attempts, so it must be
// repeatable.
void ToolWindowRig::expectNoToolStartsDuring(const std::function<void()>& windowWork, QAbstractButton* button,
                                             const QString& otherNode)
{
    auto* frame = dynamic_cast<TToolFrame*>(toolForm());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(button, nullptr);
    QTreeWidget* tree = frame->tree();
    QTreeWidgetItem* other = nodeOf(tree, otherNode);
    ASSERT_NE(other, nullptr) << otherNode.toStdString();
    const QString page = frame->activePage();
    ASSERT_TRUE(button->isEnabled());

    sim.clearRequests();
    windowWork();
    const QList<QByteArray> alone = requests();
    // The turn is taken after the first request and must precede the last, which a single request
    // could not allow.
    ASSERT_GT(alone.size(), 1) << "the window's work";

    struct {
        bool came = false;
        std::size_t requestsThen = 0;
        QString page;
        bool buttonOn = false;
    } seen;
    QTimer turns; // a zero timer ticks at every turn of the window
    QObject::connect(&turns, &QTimer::timeout, window.get(), [&] {
        if (seen.came || sim.requestCount() == 0)
            return;
        // Set before the clicks, so a tick that arrives while they are handled returns at once.
        seen.came = true;
        seen.requestsThen = sim.requestCount();
        clickTab(tag_DeviceConfig);
        clickPageTree();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QTest::mouseClick(button, Qt::LeftButton);
        // An item scrolled out of view has a rectangle outside the viewport, and the click would
        // miss it.
        tree->scrollToItem(other);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(other).center());
        seen.page = frame->activePage();
        seen.buttonOn = button->isEnabled();
    });
    sim.clearRequests();
    boxes.clear();
    turns.start(0);
    windowWork();
    turns.stop();
    ASSERT_TRUE(seen.came) << "no turn of the window's work";
    // With 5 requests alone, a turn at 2 is inside the work; at 5 everything had already been
    // sent.
    EXPECT_LT(seen.requestsThen, std::size_t(alone.size())) << "the turn came after the window's work";
    EXPECT_EQ(requests(), alone) << "the tool went in the window's work";
    EXPECT_EQ(seen.page, page);
    EXPECT_EQ(frame->activePage(), page);
    const QTreeWidgetItem* now = tree->currentItem(); // none, or a node of the page shown
    EXPECT_EQ(now ? now->data(0, Qt::UserRole).toString() : page, page);
    // The button stays enabled, so the click did reach it and the refusal is not due to a greyed
    // control.
    EXPECT_TRUE(seen.buttonOn) << "the page's controls as they were";
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(frame->busy());
}

} // namespace tooltest
