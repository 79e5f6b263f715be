#include "tools/common/gui/TToolFrame.h"
#include "tools/common/gui/TOwnBackground.h"

#include "shell/gui/TPageStack.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <utility>

TToolFrame::TToolFrame(QWidget* parent, const TToolFrameNames& names, std::shared_ptr<TToolShared> shared)
    : QWidget(parent), shared_(std::move(shared))
{
    setObjectName(names.form);
    tree_ = new QTreeWidget;
    tree_->setObjectName(names.tree);
    tree_->setHeaderHidden(true);
    // The stack is as large as the page shown: a page that fits the window does not
    // scroll for another that would not.
    auto* stack = new TPageStack;
    stack_ = stack;
    stack_->setObjectName(names.stack);
    scroll_ = new QScrollArea;
    scroll_->setObjectName(names.stack + QStringLiteral("_Scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    stack->putInto(scroll_);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(scroll_, 1);
    if (!names.gauge.isEmpty()) {
        gauge_ = new QProgressBar;
        gauge_->setObjectName(names.gauge);
        gauge_->setValue(0);
        fillOwnBackground(gauge_);
        rightLayout->addWidget(gauge_);
    }
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(tree_);
    splitter_->addWidget(right);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(splitter_, 1);
    if (!names.statusBar.isEmpty()) {
        statusBar_ = new QStatusBar;
        statusBar_->setObjectName(names.statusBar);
        statusBar_->setSizeGripEnabled(false);
        auto* fixed = new QLabel(names.statusCaption, statusBar_);
        statusPanel_ = new QLabel(statusBar_);
        statusPanel_->setObjectName(names.statusPanel);
        statusBar_->addWidget(fixed);
        statusBar_->addWidget(statusPanel_, 1);
        outer->addWidget(statusBar_);
    }

    shared_->runner.controlsSwitched = [this](bool enabled) { switchControls(enabled); };
    shared_->runner.work().keepAliveBy(shared_);
    // A long work started outside an operation holds the frame's delete as well: it goes
    // when the work has ended.
    connect(&work(), &TLongWork::runningChanged, this, [this](bool running) {
        if (running || holdsDelete())
            return;
        const QPointer<TToolFrame> alive(this);
        ended();
        if (alive && deletePending_)
            deleteLater();
    });
    connect(stack_, &QStackedWidget::currentChanged, this, [this] { stackChanged(); });
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            select_Page(item->data(0, Qt::UserRole).toString());
    });
    // A mouse press on a node makes it current first and selects it after: while a page
    // change is refused the selection goes back to the page's node too.
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!mayRun())
            showPageNode();
    });
}

TToolFrame::~TToolFrame()
{
    // An operation still on the stack keeps the shared state; it must not reach the form.
    shared_->runner.detach();
}

bool TToolFrame::run(const QString& handler, const std::function<void()>& op)
{
    // The delete waits for the whole call: the operation's end (controls on, its alerts
    // and their modal loops) and what waited for it (a disconnect, whose link close lets
    // the window's events through) still work on the frame after the runner is idle
    // again, and so does the caller once the call returns.
    const QPointer<TToolFrame> alive(this);
    ++runs_;
    const bool ran = runner().run(handler, op);
    if (!alive)
        return false;
    if (ran && !holdsDelete(1)) {
        ended(); // what waited for the end (a disconnect) goes on now
        if (!alive)
            return false;
    }
    --runs_;
    if (deletePending_ && !holdsDelete())
        deleteLater();
    return ran && !released();
}

bool TToolFrame::holdsDelete(int ownRuns) const
{
    return runs_ > ownRuns || busy() || work().running();
}

void TToolFrame::whenIdle(std::function<void()> then)
{
    whenIdle_ = std::move(then);
    if (!working())
        ended();
}

void TToolFrame::ended()
{
    if (auto then = std::exchange(whenIdle_, nullptr))
        then();
}

void TToolFrame::closeEvent(QCloseEvent* event)
{
    // The tool goes (the link closes, the program ends): what it still runs stops at its
    // next step outside a unit it started on the device, sends nothing more but for the
    // rest of that unit, and says nothing more.
    if (working())
        runner().close();
    QWidget::closeEvent(event);
}

bool TToolFrame::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete && holdsDelete()) {
        // Freed from the window's pump inside an operation, its end or a long work: stop
        // it, go when it ends.
        deletePending_ = true;
        work().requestStop();
        return true;
    }
    return QWidget::event(e);
}

void TToolFrame::addPage(QWidget* page, const QString& name)
{
    page->setObjectName(name);
    pages_.insert(name.toLower(), page);
    // The first page joining the stack becomes its current one: no page change.
    const bool changing = std::exchange(changing_, true);
    stack_->addWidget(page);
    changing_ = changing;
}

QString TToolFrame::activePage() const
{
    QWidget* w = stack_->currentWidget();
    return w ? w->objectName() : QString();
}

void TToolFrame::show_Page(const QString& name)
{
    QWidget* p = pageWidget(name);
    if (!p || p == stack_->currentWidget())
        return;
    changing_ = true;
    stack_->setCurrentWidget(p);
    changing_ = false;
}

void TToolFrame::select_Page(const QString& name)
{
    if (!mayRun()) {
        // The page stays while an operation runs on it or the window uses the device, and
        // so does its node.
        showPageNode();
        return;
    }
    if (QWidget* p = pageWidget(name))
        stack_->setCurrentWidget(p);
}

void TToolFrame::show_PageInPlace(const QString& name, bool react)
{
    if (QTreeWidgetItem* current = tree_->currentItem()) {
        pageNode_ = current;
        nodePage_ = name;
    }
    if (react)
        select_Page(name);
    else
        show_Page(name);
}

namespace {

bool nodeShows(const QTreeWidgetItem* node, const QString& page)
{
    return node && node->data(0, Qt::UserRole).toString().compare(page, Qt::CaseInsensitive) == 0;
}

} // namespace

void TToolFrame::showPageNode()
{
    const QString shown = activePage();
    QTreeWidgetItem* current = tree_->currentItem();
    QTreeWidgetItem* node = nullptr;
    if (nodeShows(current, shown))
        node = current;
    else if (pageNode_ && nodePage_.compare(shown, Qt::CaseInsensitive) == 0)
        node = pageNode_;
    for (QTreeWidgetItemIterator it(tree_); *it && !node; ++it)
        if (nodeShows(*it, shown))
            node = *it;
    if (!node)
        return;
    pageNode_ = node;
    nodePage_ = shown;
    if (current == node && tree_->selectedItems() == QList<QTreeWidgetItem*>{node})
        return;
    const QSignalBlocker quiet(tree_);
    tree_->setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TToolFrame::stackChanged()
{
    // The tree shows the new page's node before the page's reading begins.
    showPageNode();
    if (!changing_ && !busy() && !quietShow_)
        pageChanged();
}

void TToolFrame::switchControls(bool enabled)
{
    QWidget* focus = window()->focusWidget();
    if (!enabled) {
        showPageNode(); // the tree shows the page the operation works on
        // The frame holds the focus while the operation runs: a control turned off would
        // pass it along the page, and the scroll area would follow it there.
        focusBeforeOff_ = focus && isAncestorOf(focus) ? focus : nullptr;
        if (focusBeforeOff_)
            setFocus(Qt::OtherFocusReason);
        controlsSwitched(false);
        return;
    }
    controlsSwitched(true);
    // The focus goes back to the control that started the operation, unless the
    // operation gave it to a control of its own (a refused field).
    focus = window()->focusWidget();
    const bool held = !focus || focus == this || !isAncestorOf(focus);
    if (held && focusBeforeOff_ && focusBeforeOff_->isEnabled() && focusBeforeOff_->isVisibleTo(window()))
        focusBeforeOff_->setFocus(Qt::OtherFocusReason);
    focusBeforeOff_ = nullptr;
}

void TToolFrame::finishTree()
{
    pageNode_ = nullptr;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        (*it)->setToolTip(0, (*it)->text(0)); // the whole caption, should a narrowed tree cut it
    tree_->expandAll();
    const int widest = treeNeed();
    tree_->setMinimumWidth(std::min(widest, 200));
    tree_->resize(widest, tree_->height());
    splitter_->setSizes({widest, std::max(1, width() - widest)});
    treeWidth_ = widest;
}

void TToolFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int room = splitter_->width() - splitter_->handleWidth();
    if (treeWidth_ > 0 && tree_->width() < treeWidth_ && room >= 2 * treeWidth_)
        splitter_->setSizes({treeWidth_, room - treeWidth_});
}

int TToolFrame::treeNeed() const
{
    // The view's width of its widest node (indentation, icon, margins) and its frame.
    const int nodes = static_cast<const QAbstractItemView*>(tree_)->sizeHintForColumn(0);
    return nodes + 2 * tree_->frameWidth() + 2;
}

void TToolFrame::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        // The tree's own measure once it is polished: its font and margins as painted.
        if (treeWidth_ > 0)
            treeWidth_ = std::max(treeWidth_, treeNeed());
        if (treeWidth_ > 0)
            splitter_->setSizes({treeWidth_, std::max(1, splitter_->width() - treeWidth_)});
        quietShow_ = !firstShowReads_;
        firstShown();
        quietShow_ = false;
    }
}
