#pragma once
// The frame of a configuration tool: the page tree on the left (built from the tool's
// page table, as wide as its longest caption, every caption also its tooltip), the page
// stack on the right inside a scroll area (a page larger than the window scrolls instead
// of growing the window; the stack measured by the page shown), an optional gauge and status bar below; the show-once and
// page-change reactions, F5 and the one operation runner. Each tool derives from it and
// keeps its own names and reactions.
#include "shell/gui/TDeviceToolHost.h"
#include "shell/gui/TToolTree.h"
#include "tools/common/TToolShared.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>

class QLabel;
class QProgressBar;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

// The object names the frame's parts carry (the tools' own).
struct TToolFrameNames {
    QString form, tree, stack;
    QString gauge; // empty: no gauge
    QString statusBar, statusPanel; // empty: no status bar
    QString statusCaption; // the fixed first panel ("Статус:  ")
};

class TToolFrame : public QWidget, public TDeviceToolForm {
public:
    TToolFrame(QWidget* parent, const TToolFrameNames& names, std::shared_ptr<TToolShared> shared);
    ~TToolFrame() override;

    // TDeviceToolForm
    QWidget* form() override { return this; }
    void set_FirstShowReads(bool reads) override { firstShowReads_ = reads; }
    void programEnding() override { runner().close(); }
    void set_DeviceUse(TDeviceUse& use) override { runner().set_DeviceUse(&use); }
    bool working() const override { return busy() || work().running(); }
    void whenIdle(std::function<void()> then) override;

    QTreeWidget* tree() const { return tree_; }
    QStackedWidget* stack() const { return stack_; }
    QScrollArea* scroller() const { return scroll_; }
    QSplitter* splitter() const { return splitter_; }
    QProgressBar* gauge() const { return gauge_; }
    QStatusBar* statusBar() const { return statusBar_; }
    QLabel* statusPanel() const { return statusPanel_; } // the message panel (1)

    TToolMessages& messages() const { return *shared_->messages; }
    TToolRunner& runner() const { return shared_->runner; }
    TLongWork& work() const { return shared_->runner.work(); }
    bool busy() const { return shared_->runner.busy(); }
    bool mayRun() const { return shared_->runner.mayRun(); }

    // Runs one operation (see TToolRunner): the shared state kept alive while it runs, the
    // frame until the call returns, whatever the operation's end and what waited for it
    // do meanwhile. True when the operation ran and the frame goes on: false when it was
    // refused, or when the window closed or freed the frame meanwhile (it goes once
    // control is back in the event loop), and then the caller does nothing more with it.
    bool run(const QString& handler, const std::function<void()>& op);

    // The pages, by name (case as given; lookups ignore case).
    void addPage(QWidget* page, const QString& name);
    QWidget* pageWidget(const QString& name) const { return pages_.value(name.toLower()); }
    QString activePage() const;
    // Shows a page without the page-change reaction.
    void show_Page(const QString& name);
    // Shows a page as a click on its node does (the reaction runs).
    void select_Page(const QString& name);
    // Shows a page in place of the one the tree's current node stands for (the empty page
    // for a page that shows nothing now), as show_Page or, with `react`, as select_Page:
    // that node stays the tree's current one.
    void show_PageInPlace(const QString& name, bool react = false);

    template <class Row>
    void buildTree(std::span<const char16_t* const> topNodes, std::span<const Row> rows)
    {
        build_ToolTree(tree_, topNodes, rows);
        finishTree();
    }

protected:
    // The reaction to a page shown by the user; never while an operation runs or
    // while the frame itself changes the page.
    virtual void pageChanged() {}
    // The first show of the form (FormShow).
    virtual void firstShown() {}
    // The shown page's controls off (false) while an operation runs, on when it ends.
    virtual void controlsSwitched(bool /*enabled*/) {}

    bool changingPage() const { return changing_; }
    // False during a first show whose page the window reads right after.
    bool showReads() const { return !quietShow_; }

    void showEvent(QShowEvent* event) override;
    // The window closes the tool before it frees it: an operation or long work under way
    // stops at its next step (a unit it started on the device ends first), nothing more
    // is sent and the tool shows nothing more.
    void closeEvent(QCloseEvent* event) override;
    // The tree gets its caption width once the frame is wide enough for it (the window
    // may lay the frame out smaller before it gives it the page's size).
    void resizeEvent(QResizeEvent* event) override;
    // A deferred delete that arrives while an operation runs (its end included) or a
    // long work waits for its end.
    bool event(QEvent* event) override;

private:
    void finishTree();
    // The page shown's node the tree's current and only selected one (a page change
    // refused, or the page's reading about to begin): the current node while it shows
    // the page (of the nodes sharing a page, the one the technician chose), else the node
    // that showed it last, else the page's first node. The tree is left untouched when
    // that node is current and alone selected already.
    void showPageNode();
    int treeNeed() const;
    void stackChanged();
    void switchControls(bool enabled);
    // An operation of run() or a long work is under way: a delete waits for its end.
    // `ownRuns` calls of run() (the caller's own) are not counted.
    bool holdsDelete(int ownRuns = 0) const;
    // The window has let the frame go: closed it with its work under way, or freed it
    // while a delete waited.
    bool released() const { return deletePending_ || runner().closed(); }
    // The operation or long work has ended: what waited for it runs.
    void ended();

    std::shared_ptr<TToolShared> shared_;
    QTreeWidget* tree_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* statusPanel_ = nullptr;
    QHash<QString, QWidget*> pages_; // by lower-case name
    QPointer<QWidget> focusBeforeOff_; // the frame's control that had the focus when the operation began
    bool shownOnce_ = false;
    bool firstShowReads_ = true;
    bool quietShow_ = false; // a first show that leaves the reading to the window
    bool changing_ = false;
    bool deletePending_ = false;
    int runs_ = 0; // calls of run() under way
    std::function<void()> whenIdle_;
    int treeWidth_ = 0; // the tree at its longest caption
    // The node that shows the page `nodePage_`: its own page, or one shown in its place.
    QTreeWidgetItem* pageNode_ = nullptr;
    QString nodePage_;
};
