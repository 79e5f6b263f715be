/*
 * Drives a tool's window as a user would, with a simulated device at the other end of the line,
 * and checks what was asked, said and shown. A test starts the simulator, opens the window, then
 * connects by a click. Message boxes are answered by a callback that records them, and the handler
 * installed on the core's traffic event counts the requests and runs the hooks waiting for one.
 * Checks that must look into a running work do so at a turn of the window, from the work's own
 * signals or from zero timers. Counts are compared with a value taken beforehand, or the
 * simulator's list is cleared first.
 */
#include "tests/tools/common/rig/ToolWindowRig.h"

#include "tests/common/ProgramWindow.h"

#include "tools/common/gui/TToolFrame.h"
#include "core/TFiscalDevice.h"
#include "core/links/TTCPIPConnector.h"
#include "support/ResultCodes.h"
#include "support/TErrContainer.h"
#include "tools/common/TLongWork.h"
#include "tools/gui/TDeviceTools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringDecoder>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace tooltest {

::testing::AssertionResult scrollsOnlyWhenItMust(const TToolFrame& frame)
{
    const QScrollArea* area = frame.scroller();
    const QWidget* page = frame.stack()->currentWidget();
    if (!page)
        return ::testing::AssertionFailure() << "no page shown";
    const QScrollBar* down = area->verticalScrollBar();
    const QScrollBar* sideways = area->horizontalScrollBar();
    // The view without scroll bars, and the room left beside and above the bars shown.
    const QSize view(area->width() - 2 * area->frameWidth(), area->height() - 2 * area->frameWidth());
    // A bar takes room from the other direction: in a view of 500 x 400 a visible down bar 15 px
    // wide leaves 485 x 400.
    const QSize room(view.width() - (down->isVisible() ? down->width() : 0),
                     view.height() - (sideways->isVisible() ? sideways->height() : 0));
    // The larger of the layout's hint and the minimum set on the page, per direction. A page
    // without a layout gives an invalid hint of -1, which the set minimum of 0 or more replaces.
    const QSize least = page->minimumSizeHint().expandedTo(page->minimumSize());
    // The least height at a width: a page of wrapped texts grows as it narrows.
    const auto height = [&](int width) {
        return std::max(least.height(), page->hasHeightForWidth() ? page->heightForWidth(width) : 0);
    };
    // Tables on hidden tabs do not count, as isVisible() is false for them.
    bool grid = false;
    for (const QTableView* v : page->findChildren<QTableView*>())
        grid = grid || v->isVisible();
    auto failure = [&] {
        return ::testing::AssertionFailure()
               << page->objectName().toStdString() << " needs " << least.width() << " x " << height(room.width())
               << " px of " << room.width() << " x " << room.height() << ", scroll bars "
               << (sideways->isVisible() ? "sideways " : "") << (down->isVisible() ? "down" : "") << " ";
    };
    // The whole view is tried before the room, because two bars can seem to justify each other. A
    // page of 490 x 390 in a view of 500 x 400 needs no bar, yet with both 15 px bars shown the
    // room is 485 x 385 and each bar would look needed.
    if (least.width() <= view.width() && height(view.width()) <= view.height()) {
        if (sideways->isVisible() || down->isVisible())
            return failure() << "(the page fits the view)";
        return ::testing::AssertionSuccess();
    }
    // For a page with a visible table the width is a hard demand: a right sideways bar does not
    // excuse it.
    if (grid && least.width() > room.width())
        return failure() << "(a page with a grid)";
    if (sideways->isVisible() != (least.width() > room.width()))
        return failure() << "(sideways)";
    // The height is asked at the width left by the bars, since a page of wrapped text gets taller
    // when the down bar narrows it.
    if (down->isVisible() != (height(room.width()) > room.height()))
        return failure() << "(down)";
    return ::testing::AssertionSuccess();
}

// The callback answers the program's message boxes without showing them. It uses this object's
// members, so the rig must stay where it was built while a window can still ask.
ToolWindowRig::ToolWindowRig(TDeviceTool kind)
    : kind_(kind), answerer_([this](const TMessageBoxRequest& r) {
          boxes << r.text;
          captions << r.caption;
          if (r.buttons == TBoxButtons::YesNo)
              questions << r.text;
          // The text is already in `boxes` here, so the hook can read boxes.last() to tell which
          // box it stands in. The box counts as open until the hook returns.
          if (atBox)
              atBox();
          // The exchange empties failingBox before the throw, so one box fails and the next is
          // answered as usual.
          if (!failingBox.isEmpty())
              throw std::runtime_error(std::exchange(failingBox, QString()).toStdString());
          // A yes/no question gets the test's `answer`; a box with other buttons gets its own
          // default.
          return r.buttons == TBoxButtons::YesNo ? answer : r.defaultButton;
      })
{
    install_DeviceTools();
}

ToolWindowRig::~ToolWindowRig()
{
    shutDown();
}

// The hooks go first, since they may hold references into the test's body and a request written
// during the teardown would run them. The window goes before the objects it was opened over, and
// the simulator last, so that the other end of the line is there while the program lets go of it.
// The resets do nothing on a second call.
void ToolWindowRig::shutDown()
{
    atWrite_.clear(); // what they ask of the test's body is gone with it
    window.reset();
    sdm.reset();
    dm.reset();
    sim.stop();
}

::testing::AssertionResult columnsStandWithinTheView(const QTableView* grid)
{
    const QHeaderView* header = grid->horizontalHeader();
    // The room a cell keeps beside its text: the style's focus margin plus one pixel, on both
    // sides. A focus margin of 2 gives 2 * (2 + 1) = 6 px.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const QFontMetrics cells(grid->font());
    const QFontMetrics titles(header->font());
    const QAbstractItemModel* model = grid->model();
    // Decides whether the upper limit below applies. Columns that fit the view together may be as
    // wide as they like; once they overflow it, each must be held to its need.
    const bool within = header->length() <= grid->viewport()->width();
    for (int c = 0; c < model->columnCount(); ++c) {
        // A hidden column reports a width of 0 and would fail as a cut title.
        if (grid->isColumnHidden(c))
            continue;
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        if (grid->columnWidth(c) < titles.horizontalAdvance(title) + margins)
            return ::testing::AssertionFailure() << grid->objectName().toStdString() << ": the title "
                                                 << title.toStdString() << " is cut";
        int widest = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString text = model->index(r, c).data().toString();
            widest = std::max(widest, cells.horizontalAdvance(text));
            if (grid->columnWidth(c) < cells.horizontalAdvance(text) + margins)
                return ::testing::AssertionFailure() << grid->objectName().toStdString() << ": \""
                                                     << text.toStdString() << "\" is cut in " << title.toStdString();
        }
        // Columns that cannot stand within the view take no more than they need: their
        // title's or their widest text's width with a cell's margins (a few pixels).
        const int need = std::max(header->sectionSizeHint(c), widest + 2 * margins + 8);
        if (!within && grid->columnWidth(c) > need)
            return ::testing::AssertionFailure()
                   << grid->objectName().toStdString() << ": the columns take " << header->length() << " px of "
                   << grid->viewport()->width() << ", " << title.toStdString() << " " << grid->columnWidth(c)
                   << " px for " << need;
    }
    return ::testing::AssertionSuccess();
}

// Reads the page `reads` times by F5 and measures the table after each, so a width that creeps or
// collapses from one read to the next is caught. Column 1 is the text column. With `whole` it must
// hold `line` after each read; otherwise it must do so just when the columns leave room in the
// view.
void ToolWindowRig::expectTextColumnHoldsAfterEveryRead(QTableWidget* grid, const QString& line, bool whole, int reads)
{
    ASSERT_NE(grid, nullptr);
    // Without an active window QApplication::focusWidget() is null and the F5 below would have no
    // target.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Climbs from the grid and clicks the tab of each tab page on the way until the grid shows. A
    // QTabWidget keeps its pages in an inner stack, so it is the page's grandparent, and indexOf()
    // tells a real page from some other descendant. With nested tabs the inner one is clicked
    // first.
    for (QWidget* w = grid; !grid->isVisible() && w && w->parentWidget(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); tabs && tabs->indexOf(w) >= 0) {
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tabs->indexOf(w)).center());
        }
    ASSERT_TRUE(grid->isVisible()) << grid->objectName().toStdString();
    // Puts the focus on the grid, so that F5 is pressed on the page under test.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    for (int read = 1; read <= reads; ++read) {
        sim.clearRequests();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_F5);
        ASSERT_FALSE(requests().isEmpty()) << "F5 read nothing";
        ASSERT_GT(grid->rowCount(), 0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(columnsStandWithinTheView(grid)) << "read " << read;
        // With columns of 480 px in a view of 500 the text column must hold the whole line. At 520
        // px, without `whole`, it may be narrower, and the check of all the columns above is what
        // remains.
        const bool roomLeft = grid->horizontalHeader()->length() < grid->viewport()->width();
        if (whole || roomLeft) {
            EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(line) + margins)
                << grid->objectName().toStdString() << ", read " << read;
        }
    }
}

// Arms `act` and returns at once, so it is called before the work starts. `act` runs once, from
// the window's event loop, after the first pumping turn at which `ready` holds. `ready` is asked
// at steps, at written requests and at turns, so it must have no side effects, and whatever both
// refer to must outlive the work.
void ToolWindowRig::atTurnWhen(TLongWork& work, const std::function<bool()>& ready, const std::function<void()>& act)
{
    // The first time it holds, at a step or as a request is written, the window's next
    // turn is made due whatever the machine's speed: a work without exchanges (an import)
    // may else end first, and one that runs through many exchanges between two of the
    // window's turns may else be far past it.
    auto slow = std::make_shared<QMetaObject::Connection>();
    auto due = std::make_shared<bool>(false); // made due, or the turn has come
    // Shared by the progress signal and the request hook. Its result tells the hook list whether
    // it is spent: once `due` is set, by whichever came first, it returns true without another
    // sleep and is dropped at the next written request.
    const auto makeDue = [ready, slow, due] {
        if (*due || !ready())
            return *due;
        *due = true;
        QObject::disconnect(*slow);
        // Sleeping through two pump intervals on the work's own thread makes its next check for a
        // turn find one overdue.
        QThread::msleep(2 * TLongWork::kPumpMs);
        return true;
    };
    *slow = QObject::connect(&work, &TLongWork::progress, window.get(), makeDue);
    atWrite_.push_back(makeDue);
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(&work, &TLongWork::pumping, window.get(), [this, ready, act, once, slow, due] {
        if (!ready())
            return;
        *due = true;
        // Both connections go before `act` is posted, so later turns of the same work cannot post
        // it again.
        QObject::disconnect(*once);
        QObject::disconnect(*slow);
        // Posted rather than called, so `act` runs as an event of the window, like a real click,
        // and not inside the signal's handler. With the window as context it is dropped if the
        // window goes first.
        QTimer::singleShot(0, window.get(), act);
    });
}

// Compares the place and size of `w` before, during and after a work, at a wide and a narrow
// window. `start` must return with the work ended, because the gauge is expected hidden right
// after it.
void ToolWindowRig::expectStandsStillWhileTheGaugeShows(TLongWork& work, const QWidget* w, const QProgressBar* gauge,
                                                        const std::function<void()>& start)
{
    // Measured in the window's coordinates, so a shift of any parent counts as well as one of the
    // widget itself.
    const auto box = [this, w] { return QRect(w->mapTo(window.get(), QPoint()), w->size()); };
    for (const QSize size : {QSize(1000, 700), QSize(800, 600)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        QCoreApplication::processEvents();
        const QRect before = box();
        bool shown = false;
        QRect during;
        // If the work ends before five steps or gives no turn, `shown` stays false and `during`
        // stays empty, and the checks below fail rather than pass unseen.
        atTurnWhen(work, [&work] { return work.running() && work.done() >= 5; }, [&] {
            shown = gauge->isVisible();
            during = box();
        });
        start();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown);
        EXPECT_EQ(during, before);
        EXPECT_EQ(box(), before);
        EXPECT_FALSE(gauge->isVisible());
    }
}

// Starts from an empty table and lets `start` fill it with `rows` rows. Comparing the place before
// and after would not be enough: titles that jump down and back end where they began, but count as
// two moves.
void ToolWindowRig::expectTheTitlesStayAsRowsCome(QTableView* grid, int rows, const std::function<void()>& start)
{
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->model()->rowCount(), 0);
    QHeaderView* titles = grid->horizontalHeader();
    ASSERT_TRUE(titles->isVisible());
    const QPoint before = titles->mapTo(window.get(), QPoint());
    // Every move of the titles, whenever the grid lays itself out as rows come.
    struct Moves : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Move) {
                const auto* move = static_cast<QMoveEvent*>(e);
                // Move events that report the same position twice are not counted.
                n += move->pos() != move->oldPos();
            }
            // False lets the event through, so that watching does not alter the layout.
            return false;
        }
    } moves;
    // The filter is a local object: it is taken off again before the final checks, and the
    // window's pending layout is worked off first so that late moves are counted.
    titles->installEventFilter(&moves);
    start();
    QCoreApplication::processEvents();
    titles->removeEventFilter(&moves);
    EXPECT_EQ(grid->model()->rowCount(), rows);
    EXPECT_EQ(moves.n, 0);
    EXPECT_EQ(titles->mapTo(window.get(), QPoint()), before);
}

// Arms one click on a stop and returns; the caller starts the work afterwards. `seen` is filled at
// the click, so it must live until the work has ended, and its `clicked` stays as it was if the
// moment never came.
void ToolWindowRig::stopWhen(TLongWork& work, QAbstractButton* stop, const std::function<bool()>& ready,
                             StopClick& seen)
{
    // The click goes where the stop stood before the work started, on whatever is there
    // now: a stop that moved away when the work began is missed, as the pointer misses it.
    const bool box = qobject_cast<QCheckBox*>(stop) != nullptr;
    // A check box reacts on its indicator and text, and its centre may lie beyond both when it is
    // stretched; 6 px from the left edge is on the indicator.
    const QPoint place = stop->mapTo(window.get(), box ? QPoint(6, stop->height() / 2) : stop->rect().center());
    // At a turn while an exchange waits for its answer the simulator may not have read
    // its request yet: the count is taken once it has read every request written by then.
    const std::size_t sentBefore = sent, readBefore = sim.requestCount();
    atTurnWhen(work, [&work, ready] { return work.running() && ready(); },
               [this, &work, stop, place, &seen, sentBefore, readBefore] {
        // The state is taken before the click, which may itself disable the stop or end the work.
        seen.clicked = true;
        seen.enabled = stop->isEnabled();
        seen.done = work.done();
        // Both counts are taken as differences because they need not start equal. With 40 written
        // and 12 read when armed, and 45 written now, the simulator must reach 12 + 5 = 17.
        EXPECT_TRUE(sim.waitForRequests(readBefore + (sent - sentBefore), std::chrono::seconds(10)));
        seen.requests = sim.requestCount();
        // childAt() gives the topmost visible child at that point. With none there nothing is
        // clicked, and `inPlace` is false.
        QWidget* under = window->childAt(place);
        seen.inPlace = under == stop;
        if (under)
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window.get(), place));
    });
}

// Records the scroll position at each turn of a work started by `button`, so that a page that
// jumps and comes back is noticed. The focus must be on the button again when all is over.
void ToolWindowRig::expectClickKeepsThePageAndTheFocus(QAbstractButton* button, const std::function<void()>& choose)
{
    auto* frame = dynamic_cast<TToolFrame*>(toolForm());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(button, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QScrollArea* area = frame->scroller();
    const auto place = [area] {
        return std::pair{area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
    };
    const auto before = place();
    QList<std::pair<int, int>> during;
    // At each turn of the window the page as the turns before laid it out.
    const QMetaObject::Connection turns = QObject::connect(&frame->work(), &TLongWork::pumping, window.get(),
                                                           [&] { during << place(); });
    // At the speed of a slow line the work lasts long enough to give the window turns; `during` is
    // checked for that below.
    sim.setLinePace(19200);
    QTest::mouseClick(button, Qt::LeftButton);
    // Where the click just opens a menu, `choose` picks the entry that starts the work, so the
    // slow pace is kept until it has returned.
    if (choose) {
        choose();
    }
    sim.setLinePace(0);
    QObject::disconnect(turns);
    QCoreApplication::processEvents();
    EXPECT_FALSE(during.isEmpty()) << "the work gave the window no turn";
    const auto moved = std::find_if(during.begin(), during.end(), [before](auto at) { return at != before; });
    // Compares the first place that differs, so the failure shows where the page went and at which
    // turn. If none differs, `before` is compared with itself.
    EXPECT_EQ(moved == during.end() ? before : *moved, before)
        << "at turn " << (moved - during.begin()) << " of " << during.size();
    EXPECT_EQ(place(), before) << "after the work";
    // The window's focus (a menu that closed may leave the window inactive).
    QWidget* focus = window->focusWidget();
    EXPECT_EQ(focus, button) << "the focus is on " << (focus ? focus->objectName().toStdString() : "nothing");
    if (window->isActiveWindow())
        EXPECT_EQ(QApplication::focusWidget(), button);
}

// The names of the enabled stops, in the order given. A name without a button fails the test and
// is left out; without an open tool that happens for each name.
QStringList ToolWindowRig::liveStops(std::span<const char* const> stops) const
{
    QStringList live;
    for (const char* name : stops) {
        auto* stop = toolForm() ? toolForm()->form()->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(stop, nullptr) << name;
        if (stop && stop->isEnabled())
            live << QLatin1String(name);
    }
    return live;
}

// Checks the whole set of stops three times for each work: none live before it, its own alone at
// each turn of it, none after it. `start` must return with the work ended.
void ToolWindowRig::expectEachStopLiveOnlyWhileItsWorkRuns(TLongWork& work, std::span<const char* const> stops,
                                                           std::span<const StoppableWork> works)
{
    for (const StoppableWork& w : works) {
        SCOPED_TRACE(w.what);
        w.prepare();
        EXPECT_EQ(liveStops(stops), QStringList()) << "before the work";
        // A work without a stop gives an empty list, which means that no stop at all may be live
        // while it runs.
        const QStringList own = w.stop ? QStringList{QLatin1String(w.stop)} : QStringList();
        int turns = 0;
        QStringList wrong; // what was live instead at a turn
        const QMetaObject::Connection turn = QObject::connect(&work, &TLongWork::pumping, window.get(), [&] {
            if (!work.running())
                return;
            ++turns;
            // The first wrong set is kept. An empty `wrong` means that all was well, so an
            // unexpected lack of live stops is written as "none" to be told from it.
            if (const QStringList live = liveStops(stops); live != own && wrong.isEmpty())
                wrong = live.isEmpty() ? QStringList{QStringLiteral("none")} : live;
        });
        w.start();
        QObject::disconnect(turn);
        EXPECT_FALSE(work.running());
        EXPECT_GT(turns, 0) << "the work did not run";
        EXPECT_EQ(wrong, QStringList()) << "while the work ran";
        EXPECT_EQ(liveStops(stops), QStringList()) << "after the work";
    }
}

// Runs the application's event loop with the work inside it and closes the window at the first
// turn at which `ready` holds. The result tells how the loop ended and what was sent before and
// after the close. The rig's objects are left as they are for the caller to check and reset.
WindowClosing ToolWindowRig::closeWindowDuring(const std::function<void()>& start, const std::function<bool()>& ready)
{
    WindowClosing seen;
    // The tool may be deleted while the loop runs, so it is held by a guarded pointer, which turns
    // null then. The copies in the lambdas do the same.
    const QPointer<TToolFrame> tool = dynamic_cast<TToolFrame*>(toolForm());
    EXPECT_TRUE(tool);
    if (!tool)
        return seen;
    const auto working = [tool] { return tool && (tool->busy() || tool->work().running()); };
    // The window asks before it closes during a work; this agrees to it.
    answer = idYes;
    const std::size_t sentBefore = sent, readBefore = sim.requestCount();
    std::size_t atClose = 0;
    // working() is asked first, so `ready` is not called once the tool has gone and may use a
    // plain reference to its work.
    atTurnWhen(tool->work(), [working, ready] { return working() && ready(); }, [this, working, &seen, &atClose, sentBefore] {
        seen.closed = true;
        seen.requestsAtClose = sent - sentBefore;
        seen.duringWork = working();
        boxes.clear();
        atClose = sent; // at a turn between two exchanges or inside one's wait
        window->windowHandle()->close(); // as the window's close button does
    });
    // Posted so that the work starts inside exec(), where a close can end the loop. An exit()
    // called before exec() has begun would have no effect.
    QTimer::singleShot(0, window.get(), [start, &seen] {
        start();
        if (!seen.closed) // the work ended before the window's turn came: the window stays
            QCoreApplication::exit(WindowClosing::kHung);
    });
    // Ends the loop after two minutes if the close does not. The exit code then says kHung, and
    // the test fails instead of waiting for ever.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(WindowClosing::kHung); });
    watchdog.start(std::chrono::minutes(2));
    sim.setLinePace(19200);
    seen.exitCode = QApplication::exec();
    sim.setLinePace(0);
    seen.boxes = boxes;
    // Both ends must agree: the program counts itself disconnected and the simulator sees its
    // client leave within ten seconds.
    seen.linkClosed = !dm->ConnectedToDevice() && sim.waitForNoClient(std::chrono::seconds(10));
    // The link closed, the simulator has read every request the program wrote.
    EXPECT_EQ(sim.requestCount() - readBefore, sent - sentBefore);
    if (seen.closed)
        seen.requestsAfterClose = sent - atClose;
    return seen;
}

// Each work gets a freshly opened and connected window, since the close uses up the one before.
// `openConnected` must leave the tool's form open.
void ToolWindowRig::expectClosingTheWindowEndsTheProgram(std::span<const WorkToClose> works,
                                                         const std::function<void()>& openConnected)
{
    for (const WorkToClose& w : works) {
        SCOPED_TRACE(w.what);
        // A fatal failure returns just from the function it happens in; the wrapper makes it end
        // this one too, instead of going on with no tool.
        ASSERT_NO_FATAL_FAILURE(openConnected());
        const QPointer<TToolFrame> tool = dynamic_cast<TToolFrame*>(toolForm());
        ASSERT_TRUE(tool);
        ASSERT_NO_FATAL_FAILURE(w.prepare());
        sim.clearRequests();
        boxes.clear();
        TLongWork& work = tool->work();
        // The close is due after `steps` steps of the work or as many requests, whichever comes
        // first, so that works without exchanges and works that count no steps both reach it. With
        // 3 it comes at the third step or the third request read.
        const WindowClosing seen = closeWindowDuring(
            w.start, [this, &work, &w] { return work.done() >= w.steps || sim.requestCount() >= std::size_t(w.steps); });
        EXPECT_TRUE(seen.closed) << sim.requestCount() << " requests, " << (tool ? tool->work().done() : -1)
                                 << " steps done: " << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(seen.duringWork);
        EXPECT_EQ(seen.exitCode, 0);
        EXPECT_EQ(seen.boxes.join(QLatin1Char('|')).toStdString(), "Сигурни ли сте, че желаете да затворите програмата?");
        EXPECT_TRUE(seen.linkClosed);
        EXPECT_EQ(seen.requestsAfterClose, 0u); // no work of the tool goes on asking
        // Zero means that the work sets no expectation on this count.
        if (w.sentAtClose)
            EXPECT_EQ(seen.requestsAtClose, w.sentAtClose) << "the wait of the request before had ended unbroken";
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(tool); // freed once its work had ended
        window.reset(); // the next work in a window of its own
        sdm.reset();
        dm.reset();
    }
}

// Runs each work once unbroken to learn its requests and the places where the window had a turn.
// Then it runs it again for each place, once with a close and once with a disconnect: five places
// make eleven runs. A started unit must be finished and nothing sent after it. The ranges in
// `units` are positions in `requests`, counted from 0 with both ends included.
void ToolWindowRig::expectUnitsEndBeforeACloseOrADisconnect(std::span<const UnitsToEnd> works,
                                                            const std::function<void()>& openConnected)
{
    enum class Break { none, close, disconnect };
    // A turn of the window in the work: the requests by then and whether a unit started on
    // the device was under way. How many turns the wait for an answer brings depends on the
    // machine; the places the turns come at do not.
    struct Turn {
        int sent = 0;
        bool underWay = false;
        bool operator==(const Turn&) const = default;
    };
    struct Run {
        QList<Turn> turns; // each place the window had a turn at, once
        Turn at; // where the break came
        QList<QByteArray> requests;
        bool broke = false; // the break came, the work running
        int exitCode = WindowClosing::kHung;
        QStringList boxes; // from the break on
        bool linkClosed = false;
        bool toolGone = false;
    };
    // Kept apart from `run`, because the checks after a broken run still look at the window and
    // the device.
    const auto reset = [this] {
        window.reset();
        sdm.reset();
        dm.reset();
    };
    // The break comes at the first turn at `target` or past its requests with the unit in
    // the same state.
    const auto run = [&](const UnitsToEnd& w, Break how, Turn target) {
        Run seen;
        openConnected();
        const QPointer<TToolFrame> tool = dynamic_cast<TToolFrame*>(toolForm());
        EXPECT_TRUE(tool);
        if (!tool)
            return seen;
        w.prepare();
        sim.clearRequests();
        boxes.clear();
        answer = idYes;
        const auto working = [tool] { return tool && (tool->busy() || tool->work().running()); };
        bool posted = false;
        // The handler refers to locals of this run, so it is disconnected below before they go.
        const QMetaObject::Connection turns =
            QObject::connect(&tool->work(), &TLongWork::pumping, window.get(), [&, how, target, working] {
                if (!working())
                    return;
                const Turn now{int(sim.requestCount()), tool->runner().unitUnderWay()};
                // Many turns of one wait look alike; contains() keeps one of them, so the number
                // of broken runs does not grow with the machine's speed.
                if (!seen.turns.contains(now))
                    seen.turns << now;
                // With a target of 3 requests and a unit under way, a turn at 3 without a unit is
                // passed over, while one at 3 or 4 with a unit is taken. `posted` keeps the break
                // to one.
                if (how == Break::none || posted || now.sent < target.sent || now.underWay != target.underWay)
                    return;
                posted = true;
                seen.at = now;
                QTimer::singleShot(0, window.get(), [&, how, working] {
                    // Asked when the break is delivered, not when it was posted: the work may have
                    // ended in between, and the run would then prove nothing.
                    seen.broke = working();
                    boxes.clear();
                    if (how == Break::close)
                        window->windowHandle()->close(); // as the window's close button does
                    else
                        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")),
                                          Qt::LeftButton);
                });
            });
        QTimer::singleShot(0, window.get(), [&, how] {
            w.start();
            // The close ends the loop by itself (the program ends once the tool has gone).
            if (how != Break::close || !seen.broke)
                QCoreApplication::exit(how == Break::close ? WindowClosing::kHung : 0);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(WindowClosing::kHung); });
        watchdog.start(std::chrono::minutes(2));
        // Each answer takes four pump intervals, so the window gets turns while a request waits as
        // well as between two requests.
        sim.setAnswerDelay(std::chrono::milliseconds(4 * TLongWork::kPumpMs));
        seen.exitCode = QApplication::exec();
        sim.setAnswerDelay(std::chrono::milliseconds(0));
        QObject::disconnect(turns);
        // Objects given to deleteLater() may still be waiting when exec() returns. They are
        // deleted here, so that toolGone tells whether the tool was let go at all.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seen.requests = requests();
        seen.boxes = boxes;
        seen.toolGone = !tool;
        seen.linkClosed = !dm->ConnectedToDevice() && sim.waitForNoClient(std::chrono::seconds(10));
        return seen;
    };
    // The requests carry Cyrillic text in windows-1251; decoded, they can be compared with the
    // expected strings and read in a failure.
    const auto text = [](const QList<QByteArray>& requests) {
        QStringList texts;
        for (const QByteArray& r : requests)
            texts << QStringDecoder("windows-1251")(r);
        return texts.join(QLatin1Char('|')).toStdString();
    };
    const auto listed = [](const QStringList& requests) { return requests.join(QLatin1Char('|')).toStdString(); };
    for (const UnitsToEnd& w : works) {
        SCOPED_TRACE(w.what);
        const Run whole = run(w, Break::none, {});
        ASSERT_EQ(whole.exitCode, 0);
        ASSERT_EQ(text(whole.requests), listed(w.requests)) << "without a break";
        ASSERT_FALSE(whole.turns.isEmpty()) << "the work gave the window no turn";
        reset();
        for (const Turn& target : whole.turns) {
            for (const Break how : {Break::close, Break::disconnect}) {
                const char* name = how == Break::close ? "closed" : "disconnected";
                SCOPED_TRACE(std::string(name) + " at a turn after " + std::to_string(target.sent) + " requests" +
                             (target.underWay ? ", a unit under way" : ""));
                const Run broken = run(w, how, target);
                ASSERT_TRUE(broken.broke);
                // Taken from where the break really came, which may be past the target. This
                // `sent` hides the rig's counter of the same name.
                const auto [sent, underWay] = broken.at;
                // The unit under way at the turn, if any: its last request is the work's
                // last. Between two requests of a unit (or in the wait for one) the unit is
                // under way; before its first one only when it goes on with what stands
                // open on the device.
                int last = sent - 1;
                bool afterUnits = true;
                for (const UnitsToEnd::Range& u : w.units) {
                    const bool inside = u.first < sent && sent <= u.last;
                    EXPECT_TRUE(!inside || underWay);
                    if ((inside || (underWay && u.first == sent)) && sent <= u.last)
                        last = u.last;
                    // Stays true when the break came after the last request of each unit.
                    afterUnits = afterUnits && sent > u.last;
                }
                EXPECT_EQ(text(broken.requests), listed(w.requests.mid(0, last + 1)));
                // The result on the device is looked at when there must be one: a unit was under
                // way and so was finished, or all of them lay behind the break.
                if (w.deviceDone && (underWay || afterUnits)) {
                    EXPECT_TRUE(w.deviceDone());
                }
                EXPECT_TRUE(broken.linkClosed);
                EXPECT_TRUE(broken.toolGone);
                EXPECT_EQ(broken.exitCode, 0);
                // Closing asks its one question; disconnecting must say nothing.
                EXPECT_EQ(broken.boxes.join(QLatin1Char('|')).toStdString(),
                          how == Break::close ? "Сигурни ли сте, че желаете да затворите програмата?" : "");
                EXPECT_EQ(window->isVisible(), how == Break::disconnect);
                reset();
            }
        }
    }
}

void ToolWindowRig::startTcp()
{
    ASSERT_TRUE(sim.startTcp()) << sim.errorString().toStdString();
}

// Opens the program window and puts the rig's counters between the core and the window. `adjust`
// is handed on to the opening. To be called before connectDevice(), so that the requests of the
// connecting are counted too.
void ToolWindowRig::open(const std::function<void(Tdm&)>& adjust)
{
    ASSERT_TRUE(programwindow::open(dm, sdm, window, QSize(1100, 760), {}, adjust));
    window->findChild<QComboBox*>(QStringLiteral("cbx_StartPageAfterFDConnect"))->setCurrentIndex(1);
    dm->fCore().TrafficWatched = [] { return true; }; // every request tells OnSendCommand
    // The handler already set is kept and called at the end, so the program still hears of its own
    // traffic.
    TCommunicationEvent told = dm->fCore().OnSendCommand;
    dm->fCore().OnSendCommand = [this, told](TFiscalDevice* core, bool written, auto&&... rest) {
        // `tried` grows with each attempt, `sent` with those that were written; a lost line makes
        // the two differ.
        ++tried;
        sent += written ? 1 : 0;
        // Runs each waiting hook once and drops those that return true. The list is being walked
        // meanwhile, so a hook must not add to it. A hook may sleep, which holds up the exchange
        // on purpose.
        if (written)
            std::erase_if(atWrite_, [](const std::function<bool()>& hook) { return hook(); });
        if (told)
            told(core, written, rest...);
    };
}

// Swaps the simulator's line for a pseudo terminal. Must come before connectDevice(), which
// chooses between serial and TCP by `pty_`.
void ToolWindowRig::startPty()
{
    sim.stop();
    ASSERT_TRUE(sim.startPty()) << sim.errorString().toStdString();
    pty_ = true;
}

// Takes the device away, runs `start` and returns the one message the operation gave. At most one
// request may be tried: the first failure has to end the operation.
QString ToolWindowRig::boxOfALostSerialLine(const std::function<void()>& start)
{
    EXPECT_TRUE(pty_);
    const std::size_t triedBefore = tried;
    sim.stop();
    boxes.clear();
    questions.clear();
    start();
    EXPECT_LE(tried - triedBefore, 1u) << "requests tried after the device had gone";
    // Questions are recorded in both lists, so each is taken out once. From "Go on?" and "Line
    // lost", with "Go on?" among the questions, "Line lost" remains.
    QStringList said = boxes; // what the operation told, its questions left out
    for (const QString& question : std::as_const(questions))
        said.removeOne(question);
    EXPECT_EQ(said.size(), 1) << boxes.join(u'|').toStdString();
    // Gives an empty string when nothing was said, where an index would run past the end.
    return said.value(0);
}

// Gathers the texts of line edits, then text fields, then table cells, those on hidden pages
// included, as findChildren() does not look at visibility. The order follows the kind of widget,
// not the place on the screen.
QStringList ToolWindowRig::shownTexts() const
{
    QStringList texts;
    TDeviceToolForm* form = toolForm();
    const QWidget* tool = form ? form->form() : nullptr;
    if (!tool)
        return texts;
    for (const QLineEdit* edit : tool->findChildren<QLineEdit*>())
        texts << edit->text();
    for (const QPlainTextEdit* edit : tool->findChildren<QPlainTextEdit*>())
        texts << edit->toPlainText();
    for (const QTableView* grid : tool->findChildren<QTableView*>()) {
        const QAbstractItemModel* model = grid->model();
        for (int r = 0; model && r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->index(r, c).data().toString();
    }
    return texts;
}

void ToolWindowRig::connectDevice()
{
    if (pty_) {
        ASSERT_TRUE(programwindow::chooseSerial(*window, sim.ptyPath())) << sim.ptyPath().toStdString();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
        return;
    }
    programwindow::chooseTcp(*window, QStringLiteral("127.0.0.1"), sim.port());
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
}

// Gives the page tree the focus without choosing another node, by a click into the empty room
// under the last one. In a view 300 px high that is the point (4, 296). A tree whose nodes fill
// the view fails here instead of changing the page.
void ToolWindowRig::clickPageTree()
{
    auto* frame = dynamic_cast<TToolFrame*>(toolForm());
    ASSERT_NE(frame, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTreeWidget* tree = frame->tree();
    QTreeWidgetItem* current = tree->currentItem();
    const QPoint below(4, tree->viewport()->height() - 4); // no node there
    ASSERT_FALSE(tree->indexAt(below).isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, below);
    ASSERT_EQ(QApplication::focusWidget(), tree);
    ASSERT_EQ(tree->currentItem(), current);
}

// Returns the accepted requests that one F5 brought about. The key event is delivered directly, so
// the reading it starts has ended when keyClick() returns. With the focus in another window, such
// as a dialog, nothing is pressed and the list is empty.
QList<QByteArray> ToolWindowRig::pressF5()
{
    QWidget* focus = QApplication::focusWidget();
    EXPECT_NE(focus, nullptr);
    if (!focus || focus->window() != window.get())
        return {};
    sim.clearRequests();
    QTest::keyClick(focus, Qt::Key_F5);
    return requests();
}

// The release is left out on purpose; a caller that is done must send one itself. The events are
// worked off so that a reading posted by the press is counted as well.
QList<QByteArray> ToolWindowRig::pressF5WithoutItsRelease()
{
    QWidget* focus = QApplication::focusWidget();
    EXPECT_NE(focus, nullptr);
    if (!focus || focus->window() != window.get())
        return {};
    sim.clearRequests();
    QTest::keyPress(focus, Qt::Key_F5);
    QCoreApplication::processEvents();
    return requests();
}

void ToolWindowRig::expectConnectingAndEachF5ReadOnce(const QList<QByteArray>& read)
{
    ASSERT_FALSE(read.isEmpty());
    // Taken before anything else, because pressF5() clears the simulator's list. From the first
    // request of the page's read on, connecting must have sent exactly that read and nothing after
    // it.
    const QList<QByteArray> connecting = requests();
    EXPECT_EQ(connecting.mid(connecting.indexOf(read.first())), read) << "connecting";
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    EXPECT_EQ(pressF5(), read) << "the first F5";
    EXPECT_EQ(pressF5(), read) << "the second F5";
    // A release that goes elsewhere (to a box the read shows) takes no read from the
    // presses after it.
    EXPECT_EQ(pressF5WithoutItsRelease(), read) << "a press without its release";
    EXPECT_EQ(pressF5WithoutItsRelease(), read) << "the next press without its release";
    // Leaves the key up again for whatever the test does next.
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_F5);
}

// Tells whether an operation lets the window live while it runs. The event is posted before
// `start`, so it can come during it just if the operation processes events. Otherwise it comes
// afterwards, with `duringReading` false.
ReadingTurn ToolWindowRig::turnDuring(const std::function<void()>& start, const std::function<void()>& during)
{
    ReadingTurn seen;
    sim.clearRequests();
    QTimer::singleShot(0, window.get(), [this, &seen, during] {
        seen.came = true;
        const auto* frame = dynamic_cast<TToolFrame*>(toolForm());
        seen.duringReading = frame && frame->busy();
        seen.requestsThen = sim.requestCount();
        if (during)
            during();
    });
    start();
    // Counted before the late event is let in, since `during` may send requests of its own. That
    // same call also makes sure the event has come before `seen` is returned.
    seen.requests = sim.requestCount();
    QCoreApplication::processEvents(); // an event that did not come during the reading comes now
    return seen;
}

// Connects while a timer samples each turn. While the window is connecting it notes the number of
// requests so far; the first turn after that with the tool busy is kept as the turn of the page's
// reading.
ConnectTurns ToolWindowRig::turnsWhileConnecting()
{
    ConnectTurns seen;
    sim.clearRequests();
    QTimer turns; // a zero timer ticks at every turn of the window
    QObject::connect(&turns, &QTimer::timeout, window.get(), [this, &seen] {
        const auto* frame = dynamic_cast<TToolFrame*>(toolForm());
        if (window->connecting()) {
            seen.recognising << sim.requestCount();
        } else if (frame && frame->busy() && !seen.reading.came) {
            seen.reading.came = seen.reading.duringReading = true;
            seen.reading.requestsThen = sim.requestCount();
        }
    });
    turns.start(0);
    connectDevice();
    turns.stop();
    seen.reading.requests = sim.requestCount();
    return seen;
}

// `read` needs two requests at least, or there would be no place between two exchanges for a turn
// to fall. Connecting is checked first, then an F5 that is disturbed by a second F5 and a click on
// another page.
void ToolWindowRig::expectConnectingAndF5ReadingTakeTurns(const QList<QByteArray>& read, const QString& otherNode)
{
    ASSERT_GT(read.size(), 1);
    const ConnectTurns turns = turnsWhileConnecting();
    const ReadingTurn& connecting = turns.reading;
    const QList<QByteArray> sent = requests();
    const qsizetype first = sent.indexOf(read.first());
    ASSERT_EQ(sent.mid(first), read) << "connecting";
    qsizetype identified = 0; // the window's own identification read ends the recognition
    while (identified < sent.size() && !sent[identified].startsWith("90:1"))
        ++identified;
    ASSERT_LT(identified, first) << "connecting";
    // A turn counts when some, but not all, of the recognition was done. With the identification
    // at position 5, a count from 1 to 4 proves it, while 0 was before the first exchange.
    EXPECT_TRUE(std::any_of(turns.recognising.begin(), turns.recognising.end(),
                            [identified](std::size_t n) { return n > 0 && n < std::size_t(identified); }))
        << "no turn between two exchanges of the recognition";
    EXPECT_TRUE(connecting.duringReading) << "connecting";
    // The page's read starts at position `first`, so more than that many requests means that its
    // own first one had gone. Being below the total shows that more were still to come.
    EXPECT_GT(connecting.requestsThen, std::size_t(first)) << "connecting";
    EXPECT_LT(connecting.requestsThen, connecting.requests) << "connecting";

    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    auto* frame = dynamic_cast<TToolFrame*>(toolForm());
    const QString page = frame->activePage();
    ::testing::AssertionResult nodeAtTheTurn = ::testing::AssertionFailure() << "no turn";
    // Both disturbances come while the reading runs and must be without effect: the requests are
    // those of a single read, and the page and its node stay.
    const ReadingTurn f5 = turnDuring([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); },
                                      [this, &otherNode, &nodeAtTheTurn] {
                                          QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
                                          clickPageNode(otherNode);
                                          nodeAtTheTurn = treeShowsThePage();
                                      });
    EXPECT_TRUE(f5.duringReading) << "F5";
    EXPECT_GT(f5.requestsThen, 0u) << "F5";
    EXPECT_LT(f5.requestsThen, f5.requests) << "F5";
    EXPECT_EQ(requests(), read) << "F5, with a second F5 and another page chosen during it";
    EXPECT_EQ(frame->activePage(), page);
    EXPECT_TRUE(nodeAtTheTurn) << "during the reading";
    EXPECT_TRUE(treeShowsThePage()) << "after the reading";
}

// Clicks the first node with this caption, at any depth, with the mouse as a user would.
void ToolWindowRig::clickPageNode(const QString& caption)
{
    auto* frame = dynamic_cast<TToolFrame*>(toolForm());
    ASSERT_NE(frame, nullptr);
    QTreeWidget* tree = frame->tree();
    const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << caption.toStdString();
    tree->scrollToItem(found.first());
    const QPoint at = tree->visualItemRect(found.first()).center();
    // Makes sure that the click will land on that node; one inside a closed branch has no place on
    // the screen.
    ASSERT_EQ(tree->itemAt(at), found.first()) << caption.toStdString();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
}

::testing::AssertionResult ToolWindowRig::treeShowsThePage(bool selected) const
{
    // Each node carries its page's name in the user role; names are compared without regard to
    // case. The current node must belong to the active page and no selected node to another. With
    // `selected` exactly one must be selected; without it an empty selection will do.
    const auto* frame = dynamic_cast<const TToolFrame*>(toolForm());
    if (!frame)
        return ::testing::AssertionFailure() << "no tool";
    const QString page = frame->activePage();
    const auto pageOf = [](const QTreeWidgetItem* item) {
        return item ? item->data(0, Qt::UserRole).toString() : QStringLiteral("(none)");
    };
    const QTreeWidgetItem* current = frame->tree()->currentItem();
    const QList<QTreeWidgetItem*> chosen = frame->tree()->selectedItems();
    const bool others = std::any_of(chosen.begin(), chosen.end(), [&](const QTreeWidgetItem* item) {
        return pageOf(item).compare(page, Qt::CaseInsensitive) != 0;
    });
    if (pageOf(current).compare(page, Qt::CaseInsensitive) != 0 || others || (selected && chosen.size() != 1))
        return ::testing::AssertionFailure()
               << "the page " << page.toStdString() << ", the current node " << pageOf(current).toStdString() << ", "
               << chosen.size() << " selected: " << (chosen.isEmpty() ? "" : pageOf(chosen.first()).toStdString());
    return ::testing::AssertionSuccess();
}

void ToolWindowRig::expectANodeClickedDuringAReadingKeepsThePageNode(const std::function<void()>& start,
                                                                       const QString& otherNode)
{
    auto* frame = dynamic_cast<TToolFrame*>(toolForm());
    ASSERT_NE(frame, nullptr);
    ::testing::AssertionResult atTheTurn = ::testing::AssertionFailure() << "no turn";
    QString pageThen;
    const ReadingTurn seen = turnDuring(start, [this, frame, &otherNode, &atTheTurn, &pageThen] {
        pageThen = frame->activePage();
        // Without the demand for a selection, as the tree may have none yet during the reading. If
        // the node is already wrong the click is left out, so the first failure's text is the one
        // reported.
        atTheTurn = treeShowsThePage(false); // the page being read, no other
        if (atTheTurn) {
            clickPageNode(otherNode);
            atTheTurn = treeShowsThePage();
        }
    });
    EXPECT_TRUE(seen.duringReading);
    EXPECT_TRUE(atTheTurn) << "during the reading";
    EXPECT_EQ(frame->activePage(), pageThen);
    EXPECT_TRUE(treeShowsThePage()) << "after the reading";
}

// Compares the node itself and not just its page, so a jump to another node of the same page would
// fail too.
void ToolWindowRig::expectF5KeepsTheClickedNode(const QString& caption)
{
    auto* frame = dynamic_cast<TToolFrame*>(toolForm());
    ASSERT_NE(frame, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_NO_FATAL_FAILURE(clickPageNode(caption));
    QTreeWidget* tree = frame->tree();
    ASSERT_EQ(QApplication::focusWidget(), tree);
    const QTreeWidgetItem* clicked = tree->currentItem();
    ASSERT_NE(clicked, nullptr);
    ASSERT_EQ(clicked->text(0), caption);
    const auto clickedOnly = [tree, clicked, caption]() -> ::testing::AssertionResult {
        const QTreeWidgetItem* current = tree->currentItem();
        const QList<QTreeWidgetItem*> chosen = tree->selectedItems();
        if (current == clicked && chosen.size() == 1 && chosen.first() == clicked)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "clicked " << caption.toStdString() << ", current "
            << (current ? current->text(0).toStdString() : "(none)") << ", " << chosen.size() << " selected";
    };
    ASSERT_TRUE(clickedOnly());
    // The signals catch changes that undo themselves: a selection cleared and set again ends the
    // same but counts here.
    int touched = 0;
    const auto touch = [&touched] { ++touched; };
    const QList<QMetaObject::Connection> watched{
        QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, touch),
        QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, touch),
        QObject::connect(tree->verticalScrollBar(), &QScrollBar::valueChanged, touch),
        QObject::connect(tree->horizontalScrollBar(), &QScrollBar::valueChanged, touch)};
    ::testing::AssertionResult atTheTurn = ::testing::AssertionFailure() << "no turn";
    const ReadingTurn seen = turnDuring([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); },
                                        [&atTheTurn, &clickedOnly] { atTheTurn = clickedOnly(); });
    // The connections have no context object and refer to a local counter, so they are cut by
    // hand.
    for (const QMetaObject::Connection& c : watched)
        QObject::disconnect(c);
    EXPECT_TRUE(seen.duringReading);
    EXPECT_GT(seen.requests, 0u);
    EXPECT_TRUE(atTheTurn) << "during the reading";
    EXPECT_TRUE(clickedOnly()) << "after the reading";
    EXPECT_EQ(touched, 0) << "changes of the tree's current node, selection or scrolling";
}

// The click on the tree comes before the simulator's list is cleared, so the one step waited for
// is the first request of the F5 itself.
WorkToClose ToolWindowRig::pageReadingOnF5()
{
    return {"F5 on the page shown", [this] { clickPageTree(); },
            [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); }, 1};
}

// The connect button also disconnects, and it is clicked here from inside the reading. The request
// under way may end, but no other may follow, no box may appear, and the form must go once the
// reading has unwound.
void ToolWindowRig::expectDisconnectingDuringAnF5ReadingEndsIt()
{
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    const QPointer<QWidget> form = toolForm()->form();
    const std::size_t sentBefore = sent;
    std::size_t atDisconnect = 0;
    const ReadingTurn seen = turnDuring([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); },
                                        [this, &atDisconnect] {
                                            boxes.clear();
                                            atDisconnect = sent;
                                            QTest::mouseClick(window->findChild<QPushButton*>(
                                                                  QStringLiteral("btn_ConnectToDevice")),
                                                              Qt::LeftButton);
                                        });
    EXPECT_TRUE(seen.duringReading);
    EXPECT_GT(atDisconnect, sentBefore);
    EXPECT_EQ(sent, atDisconnect) << "sent after the disconnect";
    EXPECT_TRUE(sim.waitForNoClient(std::chrono::seconds(10)));
    // turnDuring() cleared the simulator's list when the reading began, so its count starts where
    // `sentBefore` does.
    EXPECT_EQ(sim.requestCount(), sent - sentBefore); // the simulator has read every request written
    EXPECT_EQ(boxes.join(QLatin1Char('|')).toStdString(), "");
    EXPECT_FALSE(dm->ConnectedToDevice());
    EXPECT_EQ(toolForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form); // freed once its reading had ended
}

namespace {

// The device goes on reading requests but answers none. This replaces whatever faults were set
// before and lasts until they are changed or cleared.
void silence(sim::FiscalSimulator& sim)
{
    sim::SimFaults silent;
    silent.silence = true;
    sim.setFaults(silent);
}

} // namespace

WorkToClose ToolWindowRig::silentPageReadingOnF5()
{
    // The silence starts after the click on the tree. The last two numbers let the close come at
    // the first request and expect exactly that one as sent, which shows that the close broke into
    // the wait for its answer.
    return {"F5 on the page shown, the device silent",
            [this] {
                clickPageTree();
                silence(sim);
            },
            [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); }, 1, 1};
}

// Covers the longest wait there is in an exchange: the answer never comes. The disconnect has to
// break the wait, so one request in all is written, with no second try.
void ToolWindowRig::expectDisconnectingWhileASilentDeviceIsAwaitedEndsIt()
{
    ASSERT_NO_FATAL_FAILURE(clickPageTree());
    const QPointer<QWidget> form = toolForm()->form();
    silence(sim);
    struct {
        bool came = false;
        bool duringReading = false;
        std::size_t requests = 0; // by the first turn after a request had gone
        bool secondRefused = false;
        std::size_t atDisconnect = 0;
    } seen;
    const std::size_t sentBefore = sent;
    // Posted before the F5, it comes back at each turn until the reading's first request has gone.
    std::function<void()> watch = [&] {
        // Until something has been written the check posts itself again for the next turn. It
        // refers to locals of this function, and the check that it came stands right after the key
        // press.
        if (sent == sentBefore) {
            QTimer::singleShot(0, window.get(), watch);
            return;
        }
        seen.came = true;
        const auto* frame = dynamic_cast<TToolFrame*>(toolForm());
        seen.duringReading = frame && frame->busy();
        seen.requests = sent - sentBefore;
        // Another F5 during the wait must send nothing; the count of one request at the end covers
        // it too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QString output;
        // A command given straight to the core is refused with ExchangeRunning while an exchange
        // waits, so that two requests cannot mix on the line.
        seen.secondRefused = !dm->fCore().customCommand(90, QString(), output) &&
                             dm->err_().LastErrorCode() == rc::ExchangeRunning;
        seen.atDisconnect = sent;
        boxes.clear();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
    };
    sim.clearRequests();
    QTimer::singleShot(0, window.get(), watch);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    ASSERT_TRUE(seen.came);
    EXPECT_TRUE(seen.duringReading);
    EXPECT_EQ(seen.requests, 1u) << "the first request's wait had ended before the window's turn";
    EXPECT_TRUE(seen.secondRefused);
    EXPECT_EQ(sent, seen.atDisconnect) << "sent after the disconnect";
    EXPECT_TRUE(sim.waitForNoClient(std::chrono::seconds(10)));
    EXPECT_EQ(sim.requestCount(), 1u);
    EXPECT_EQ(boxes.join(QLatin1Char('|')).toStdString(), "");
    EXPECT_FALSE(dm->ConnectedToDevice());
    EXPECT_EQ(toolForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form); // freed once its reading had ended
}

// Disconnects from inside an operation the tool has started, either in its first wait or while the
// alert about the lost link is open. The form must outlive the call that started the operation,
// whose code is still on the stack, and be deleted once control is back in the event loop.
void ToolWindowRig::expectDisconnectingFreesTheToolAfterItsStart(const std::function<void()>& start, DisconnectIn in)
{
    ASSERT_NE(toolForm(), nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QPointer<QWidget> form = toolForm()->form();
    dm->fCore().TCPIP().set_exitByTimeValue(200);
    // The core's pauses process events instead of sleeping, which is how the window gets its turns
    // inside them.
    dm->set_Sleeper([](int) { QCoreApplication::processEvents(); });
    const auto disconnect = [this] {
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btn_ConnectToDevice")), Qt::LeftButton);
    };
    bool taken = false;
    bool formThereThen = false;
    // For the alert case a nested loop plays the open modal box. The first alert that begins with
    // the text about the broken link is taken; `taken` keeps a second one from starting the loop
    // again.
    atBox = [&] {
        if (in != DisconnectIn::lostLinkAlert || taken ||
            !boxes.last().startsWith(QStringLiteral("Връзката с устройството е прекъсната")))
            return;
        taken = true;
        QEventLoop modal;
        QTimer::singleShot(0, &modal, [&modal, &disconnect] {
            disconnect();
            modal.quit(); // before the loop delivers what the disconnect posted
        });
        modal.exec();
        // The disconnect has asked for the deletion, but the form must still be there while the
        // box stands in its code.
        formThereThen = bool(form);
    };
    const std::size_t sentBefore = sent;
    // Posted before the start, it comes back at each turn until the first request has gone.
    std::function<void()> watch = [&] {
        if (sent == sentBefore) {
            QTimer::singleShot(0, window.get(), watch);
            return;
        }
        taken = true;
        disconnect();
        formThereThen = bool(form);
    };
    if (in == DisconnectIn::firstWait)
        QTimer::singleShot(0, window.get(), watch);
    boxes.clear();
    start();
    const bool formThereAfterTheStart = bool(form);
    // The hook refers to locals and has to go before they do. The sleeper and the faults are put
    // back as well, so that what follows is not affected.
    atBox = nullptr;
    dm->set_Sleeper([](int) {});
    sim.clearFaults();
    EXPECT_TRUE(taken) << boxes.join(u'|').toStdString();
    // The alert is the one box allowed; a disconnect in the first wait must pass in silence.
    EXPECT_EQ(boxes.size(), in == DisconnectIn::lostLinkAlert ? 1 : 0) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(formThereThen);
    EXPECT_TRUE(formThereAfterTheStart) << "freed before the call that started the operation had returned";
    EXPECT_FALSE(dm->ConnectedToDevice());
    EXPECT_EQ(toolForm(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form); // freed once control was back in the event loop
}

// Null without a window, so the checks can ask after a shutdown too.
TDeviceToolForm* ToolWindowRig::toolForm() const
{
    return window ? window->deviceTool(kind_) : nullptr;
}

// Command 90 with the data "1" reads "90:1". Requests that the simulator did not accept are left
// out.
QList<QByteArray> ToolWindowRig::requests() const
{
    QList<QByteArray> out;
    for (const sim::SimRequest& r : sim.requests())
        if (r.accepted)
            out << QByteArray::number(r.cmd) + ':' + r.data;
    return out;
}

// The command is part of the text, so a start of "9:" picks command 9 alone, while "9" would pick
// 90 as well.
QList<QByteArray> ToolWindowRig::requestsStartingWith(const QByteArray& start) const
{
    QList<QByteArray> out;
    for (const QByteArray& q : requests())
        if (q.startsWith(start))
            out << q;
    return out;
}

// Types into one cell and checks both the cell and the alert. Refused texts must leave the cell as
// it was.
void ToolWindowRig::expectMoneyCellReadsTypedAmounts(QTableView* grid, const QModelIndex& cell)
{
    struct Case {
        const char* typed;
        const char* shown; // the cell after
        const char16_t* said; // a part of the alert when refused
    };
    // The order matters, as each case starts from the cell the one before left: "7.50" from the
    // third case is what the refused ones must keep.
    const Case cases[] = {
        {"4,50", "4.50", nullptr},
        {"12", "12.00", nullptr},
        {"7.5", "7.50", nullptr},
        {"1e3", "7.50", u"не е число"},
        {"inf", "7.50", u"не е число"},
        {"1 000", "7.50", u"не е число"},
        {"1,000.50", "7.50", u"не е число"},
        {"4.555", "7.50", u"приема до 2 знака след десетичния знак"},
        {"3.2500", "3.25", nullptr}, // zeros after the two decimals need no room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.clear();
        typeIntoCell(grid, cell, QString::fromUtf8(c.typed));
        EXPECT_EQ(cell.data().toString(), QString::fromUtf8(c.shown));
        if (c.said) {
            ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(boxes[0].contains(QString::fromUtf16(c.said))) << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        }
    }
}

// Called before the dialog opens, because the dialog's own loop holds up the caller. The timer
// ticks in that loop every 5 ms and offers the active modal dialog to `answer` until it returns
// true. If no dialog comes, the timer goes with its owner.
void answerNextDialog(QObject* owner, std::function<bool(QWidget*)> answer)
{
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && answer(dialog)) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start(5);
}

void pickFile(QObject* owner, const QString& file)
{
    answerNext<QFileDialog>(owner, [file](QFileDialog& dialog) {
        dialog.selectFile(file);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept(); // as its "Open" does
    });
}

// Edits a cell through its real editor, so that the delegate and the model's checks take part. The
// window must be active, or the editor is not found as the focus widget.
void typeIntoCell(QTableView* grid, const QModelIndex& cell, const QString& text)
{
    grid->setFocus();
    grid->setCurrentIndex(cell);
    QTest::keyClick(grid, Qt::Key_F2); // the grid's edit key
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Selected, the old text is replaced by the first key instead of being added to.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits the text from a queued call
}

} // namespace tooltest
