#pragma once
// The main window with the program's own model descriptions and the configuration
// tools installed, connected over TCP/IP to the simulator; message boxes answered
// and recorded. A tool's window tests derive from ToolWindowTest<their form>, give
// the simulator its device side and free that side after shutDown().
#include "shell/Tdm.h"
#include "shell/Tsdm.h"
#include "shell/gui/TDeviceToolHost.h"
#include "shell/gui/TfmMainForm.h"
#include "support/MessageBoxes.h"
#include "tests/common/KnownFoldersInTemp.h"
#include "tests/sim/FiscalSimulator.h"

#include <QByteArray>
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAbstractButton;
class QProgressBar;
class QWidget;
class TLongWork;
class QTableView;
class QTableWidget;
class TToolFrame;

namespace tooltest {

// The page shown in a tool's frame scrolls only when it cannot fit: a page whose least
// size fits the view beside the tree shows no scroll bar; otherwise it scrolls sideways
// when its least width is more than the room beside the bars and down when its least
// height at that width is more than the room above them. A page with a grid always
// fits sideways (the grid has its own scroll bar).
::testing::AssertionResult scrollsOnlyWhenItMust(const TToolFrame& frame);

// The shown columns of a grid stand within its view wherever they can: they end within
// the view, or, when they cannot, none is wider than its title or its widest text needs;
// each shows its title and every text of its cells in full.
::testing::AssertionResult columnsStandWithinTheView(const QTableView* grid);

// What a "Стоп" clicked while a long work ran found when it came.
struct StopClick {
    bool clicked = false;
    bool inPlace = false; // the stop control stood where it was before the work started
    bool enabled = false; // the stop control took clicks
    int done = -1; // the work's progress
    std::size_t requests = 0; // the simulator's request count, once it has read every request written by then
};

// A long work of a tool and its stop control (the object name; none for a work without
// one): what readies it in the window and the technician's click that starts it.
struct StoppableWork {
    const char* what;
    const char* stop;
    std::function<void()> prepare, start;
};

// A long work of a tool, to close the main window during it: what readies it in a
// freshly connected window and the technician's click that starts it.
struct WorkToClose {
    const char* what;
    std::function<void()> prepare, start;
    int steps = 5; // the window is closed once the work has done this many steps or exchanges
    // When set: the close came at a turn while the last of exactly this many requests
    // awaited its answer.
    std::size_t sentAtClose = 0;
};

// What closing the main window during a long work brought (closeWindowDuring).
struct WindowClosing {
    static constexpr int kHung = -77; // the watchdog ended the application's event loop
    bool closed = false; // the close came
    bool duringWork = false; // and the tool's operation or long work ran then
    int exitCode = kHung; // the application's event loop's
    QStringList boxes; // every box from the close question on
    bool linkClosed = false; // the simulator saw the connection closed
    std::size_t requestsAfterClose = 0; // the simulator's requests once the close was answered Yes
    std::size_t requestsAtClose = 0; // the requests written from the work's start to the close
};

// A work of a tool that holds units started on the device (a receipt from its opening to
// its close, a write of several commands): what readies it in a freshly connected window,
// the technician's click that starts it, its requests without a close or a disconnect
// and where its units stand among them.
struct UnitsToEnd {
    const char* what;
    std::function<void()> prepare, start;
    QStringList requests; // "cmd:data" of the whole work (data read as code page 1251), as recorded without a break
    // Each unit's requests, by their places in `requests` (from 0): first to last.
    struct Range {
        int first, last;
    };
    std::vector<Range> units;
    // The device's state the work leaves when the break came inside a unit or after the
    // last one (the receipt closed).
    std::function<bool()> deviceDone;
};

// What an event posted right before a reading of the tool found when it came (turnDuring).
struct ReadingTurn {
    bool came = false;
    bool duringReading = false; // the tool's operation ran then
    std::size_t requestsThen = 0; // the simulator's requests by then
    std::size_t requests = 0; // by the end of the reading
};

// What the window's turns found while its connect button connected (turnsWhileConnecting).
struct ConnectTurns {
    QList<std::size_t> recognising; // the simulator's requests by each turn while the device was recognised
    ReadingTurn reading; // the first turn while the tool read its first page
};

class ToolWindowRig : public ::testing::Test {
protected:
    explicit ToolWindowRig(TDeviceTool kind);
    ~ToolWindowRig() override;

    // Starts the simulator over TCP/IP (its device side made first).
    void startTcp();
    // Serves the simulator on a pseudo-terminal instead (before open(), so that the window's
    // list of ports has it): connectDevice then chooses the serial link and the port's
    // "COM n" item from that list, as a technician does.
    void startPty();
    // The device gone from the serial line (the simulator on its pseudo-terminal ended:
    // a USB serial adapter pulled out looks so to the port), then `start`, a technician's
    // F5 or click: the operation ends at once with one box besides its questions, whose
    // text is returned, having tried to write one request at the most.
    QString boxOfALostSerialLine(const std::function<void()>& start);
    // The texts the tool's pages show: every text edit's and every grid cell's, in order.
    QStringList shownTexts() const;
    // Creates the modules and the window; `adjust` may change the settings before
    // the window reads them. The tool starts on "Конфигурация".
    void open(const std::function<void(Tdm&)>& adjust = {});
    // Connects to the simulator through the window's connect button.
    void connectDevice();
    // A click into the tool's page tree below its nodes: the window active, the focus
    // in the tree, the page unchanged.
    void clickPageTree();
    // F5 as the technician presses it, to the widget that has the focus: the requests
    // of that press.
    QList<QByteArray> pressF5();
    // The same press with no release after it, as when a box the read shows takes it.
    QList<QByteArray> pressF5WithoutItsRelease();
    // Just after connecting: the requests from the first of `read` on are `read` (the
    // page read once), and then, with the focus in the page tree, each of two F5
    // presses sends `read`.
    void expectConnectingAndEachF5ReadOnce(const QList<QByteArray>& read);
    // Posts an event, then runs `start` (an F5, the connect button): what the event found
    // when it came, `during` called from it; the requests counted from the post on.
    ReadingTurn turnDuring(const std::function<void()>& start, const std::function<void()>& during = {});
    // Connects with the window's button, every turn of the window watched meanwhile; the
    // requests counted from the press on.
    ConnectTurns turnsWhileConnecting();
    // Connecting reads the page shown with `read` (requests, more than one) as its last
    // requests; the window gets its turn between two exchanges of the recognition (before
    // the window's own identification read, "90:1") and inside that reading; so it does
    // within an F5 from the page tree, where a second F5 and a click on the node
    // `otherNode` are refused: the reading's requests stay `read`, the page and its node stay
    // (the tree's current and only selected node).
    void expectConnectingAndF5ReadingTakeTurns(const QList<QByteArray>& read, const QString& otherNode);
    // A technician's mouse click on the tool's tree node of that caption.
    void clickPageNode(const QString& caption);
    // The node of the page shown is the tree's current node and its only selected one
    // (with `selected` false: none, as after a click into the tree below its nodes).
    ::testing::AssertionResult treeShowsThePage(bool selected = true) const;
    // `start` begins a reading (an F5, a click on a node or a button); at its first turn
    // the tree shows the page being read and no other, and a mouse click on the node
    // `otherNode` is refused: the page stays, its node current and the only one selected,
    // then and after the reading.
    void expectANodeClickedDuringAReadingKeepsThePageNode(const std::function<void()>& start,
                                                          const QString& otherNode);
    // The window active, the node of that caption clicked with the mouse (its page shown
    // and its page change's reading done), then F5 pressed in the tree: the clicked node
    // stays the tree's current and only selected one, at the reading's first turn and
    // after it, and the tree is not touched meanwhile (no change of its current node, its
    // selection or its scrolling).
    void expectF5KeepsTheClickedNode(const QString& caption);
    // F5 pressed in the page tree, the reading of the page shown: a work to close the
    // window during, which sends nothing once the close is confirmed.
    WorkToClose pageReadingOnF5();
    // The connection closed with the window's button during an F5 reading of the page
    // shown (at its first turn): nothing more is sent, nothing is shown, the tool goes.
    void expectDisconnectingDuringAnF5ReadingEndsIt();
    // One user of the device at a time, the window's side (ToolWindowRig_oneUser.cpp). A
    // technician's start of an operation or a long work of the tool (an F5, a click) runs
    // twice: alone, then with the window's own senders tried at its first turn (the script
    // page shown from its tab, a script in the editor, both run buttons clicked and their
    // handlers called as a click that reaches them anyway): those buttons are off then and
    // on again after, and the requests of both runs are the same, the tool's alone.
    void expectTheWindowSendsNothingDuring(const std::function<void()>& start);
    // At the first turn of an F5 reading of the page shown, the connection closed with the
    // window's button and that button pressed again: the reading ends, no connect starts
    // while it does, nothing more is sent, the window stays disconnected.
    void expectNoConnectWhileADisconnectedReadingEnds();
    // The tool's side. A work of the main window that sends (a script with a pause, a
    // loader's transfer) runs twice: alone, then with the tool tried at a turn after its
    // first request (page 301 shown from its tab, F5 in the page tree, `button` of the page
    // shown clicked, the node `otherNode` clicked): the requests of both runs are the same,
    // the window's alone; the page, its node and the button stay as they were.
    void expectNoToolStartsDuring(const std::function<void()>& windowWork, QAbstractButton* button,
                                  const QString& otherNode);
    // The script page's editor holding `script`, its run buttons clicked: what a
    // technician does to run it.
    void runScript(const QString& script);
    // Clicks the tab of the page of that tag.
    void clickTab(int tag);
    // F5 pressed in the page tree once the device has stopped answering: a work to close
    // the window during (at a turn while the refresh's first request awaits its answer,
    // with no other request gone), which sends nothing once the close is confirmed.
    WorkToClose silentPageReadingOnF5();
    // The device stops answering, then F5 in the page tree reads the page shown: the window
    // has its turns while the reading's first request awaits its answer, the exchange
    // still under way then (a second F5 and a second exchange are refused, nothing more
    // is sent); the connection closed with the window's button at such a turn ends the
    // wait at once: nothing more is sent, nothing is shown, the tool goes.
    void expectDisconnectingWhileASilentDeviceIsAwaitedEndsIt();
    // Where expectDisconnectingFreesTheToolAfterItsStart closes the connection.
    enum class DisconnectIn {
        lostLinkAlert, // the alert of a lost link that ends the operation, going with that turn
        firstWait, // the first turn after the operation's first request was written
    };
    // The window active, `start` (an F5, a click on a node) begins an operation of the
    // tool; the connection is closed with the window's button inside it, `in` that place,
    // while the link's close pauses as the program's own pause does (the window's events
    // go on): the tool is freed only once control is back in the event loop, after `start`
    // has returned (the sanitizers' build sees any use of it after its free); no box but
    // that alert, the window disconnected, the tool gone.
    void expectDisconnectingFreesTheToolAfterItsStart(const std::function<void()>& start, DisconnectIn in);
    // The tool the window embeds; none before connecting.
    TDeviceToolForm* toolForm() const;
    // Clicks `stop` (a button, or a check box on its box) with the mouse once `ready`
    // holds at a pump of the running work: the click is queued from the pump, so it
    // comes as the user's does, at the window's turn, at the place in the window where
    // `stop` stood when this was called (the pointer waiting there), to whatever stands
    // there then; `seen` tells what it found.
    void stopWhen(TLongWork& work, QAbstractButton* stop, const std::function<bool()>& ready, StopClick& seen);
    // A gauge shown only while a work runs keeps its room: `w` has the same place and size
    // in the window before, during (at a turn once the work has done 5 steps, the gauge
    // shown) and after the work that `start` begins, at the window's design size and at
    // the smaller one.
    void expectStandsStillWhileTheGaugeShows(TLongWork& work, const QWidget* w, const QProgressBar* gauge,
                                             const std::function<void()>& start);
    // The column titles of `grid`, empty before the reading that `start` begins, never
    // move in the window while its rows come (the row numbers beside them growing by
    // digits), nor after it; the reading brings `rows` rows.
    void expectTheTitlesStayAsRowsCome(QTableView* grid, int rows, const std::function<void()>& start);
    // Each of `works` readied and started in turn: no stop control of the tool (`stops`,
    // their object names) takes clicks before it; at every turn of the window while it
    // runs its own stop does and no other; none does after it.
    void expectEachStopLiveOnlyWhileItsWorkRuns(TLongWork& work, std::span<const char* const> stops,
                                                std::span<const StoppableWork> works);
    // A technician's click on `button` of the page shown, the window active, that starts
    // a long work: at every turn of the window while the work runs, and after it, the
    // page stands where it stood (the tool frame's scroll position unchanged), and after
    // it the focus is on the button again. The simulator answers at a line's pace
    // meanwhile, so that the work spans turns of the window on any machine. A button
    // that opens a menu starts the work with `choose` (the menu's entry chosen).
    void expectClickKeepsThePageAndTheFocus(QAbstractButton* button, const std::function<void()>& choose = {});
    // The stop controls of `stops` that take clicks now, by their object names.
    QStringList liveStops(std::span<const char* const> stops) const;
    // Runs the application's event loop as the program does, with `start` as its first
    // event. Once `ready` holds at a step of the tool's running work, the window is
    // closed as its close button does, the close question answered Yes: the loop must
    // then end by itself (a generous watchdog ends a hung one). Meanwhile the simulator
    // answers at a line's pace, so that the work spans many of the window's turns on
    // any machine.
    WindowClosing closeWindowDuring(const std::function<void()>& start, const std::function<bool()>& ready);
    // Each work in a window of its own (`openConnected` makes it): the window closed
    // during the work, the program ends by itself with code 0, nothing shown after the
    // close question, nothing more sent once it is answered, the tool freed and the link
    // closed.
    void expectClosingTheWindowEndsTheProgram(std::span<const WorkToClose> works,
                                              const std::function<void()>& openConnected);
    // Each work run once as recorded, the places of the window's turns in it noted (the
    // simulator answers each request after 4 kPumpMs, so that the window has its turn in
    // the wait for each answer, on any machine); then, in a window of its own for each
    // place, the work run again with the window closed ("Да") and, again, with "Прекрати
    // връзката" clicked at that turn: the unit under way at the turn runs to its end with
    // every request it has without the break and nothing after it goes; outside a unit the
    // work ends at the turn. The program then ends by itself, or the link closes and the
    // tool goes; nothing is shown but the close question.
    void expectUnitsEndBeforeACloseOrADisconnect(std::span<const UnitsToEnd> works,
                                                 const std::function<void()>& openConnected);
    // "cmd:data" of every accepted request since the last clear.
    QList<QByteArray> requests() const;
    // Those of them that start with `start` ("70:", a command and its first bytes).
    QList<QByteArray> requestsStartingWith(const QByteArray& start) const;
    // Types amounts into a money cell of two decimals of a grid: each is read as every
    // typed amount is ("." or ",", digits only, two decimals that matter at most) and what is
    // refused leaves the cell as it was, with one alert saying why.
    void expectMoneyCellReadsTypedAmounts(QTableView* grid, const QModelIndex& cell);
    // A technician's reads of a grid's page: the grid's tab clicked when it is on one, a
    // click into the grid, then F5 on the widget with the focus, `reads` times. After
    // every read the grid's columns stand within its view, each showing its texts in
    // full (columnsStandWithinTheView), and its text column (1) is wide enough for
    // `line`, a text of as many characters as its field holds, when the column is to
    // have the field's `whole` width or while the view has room left.
    void expectTextColumnHoldsAfterEveryRead(QTableWidget* grid, const QString& line, bool whole, int reads = 2);
    // Frees the window, the modules and stops the simulator, in this order; the
    // derived rig's destructor calls it before its device side goes.
    void shutDown();

    KnownFoldersInTemp folders; // declared first: the folders outlive the window
    QStringList boxes; // the text of every box shown
    QStringList captions; // beside boxes: the caption of each
    QStringList questions; // of boxes, the Yes/No questions
    int answer = idYes; // to Yes/No questions
    QString failingBox; // when set, the next box fails with this error (and is recorded)
    std::function<void()> atBox; // called as each box shows, before it is answered
    sim::FiscalSimulator sim;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Tsdm> sdm;
    std::unique_ptr<TfmMainForm> window;

    // Runs `act` from the window's event loop at the first turn of the running work at
    // which `ready` holds. The first time it holds at a step of the work or as a request
    // is written, that turn is made due: it comes at the next step or while the exchange
    // under way waits for its answer, however fast the machine runs the work.
    void atTurnWhen(TLongWork& work, const std::function<bool()>& ready, const std::function<void()>& act);

    // The requests the program has written since the window opened, counted as it writes
    // them: at a turn inside an exchange's wait the simulator, answering at a line's pace,
    // may not have read the one just written yet.
    std::size_t sent = 0;
    // The requests the program has tried to write since the window opened, written or not.
    std::size_t tried = 0;

private:
    TDeviceTool kind_;
    bool pty_ = false;
    TMessageBoxAnswerScope answerer_;
    // Called as each request is written, until they return true.
    std::vector<std::function<bool()>> atWrite_;
};

template <class Tool>
class ToolWindowTest : public ToolWindowRig {
protected:
    using ToolWindowRig::ToolWindowRig;

    Tool* tool() const { return dynamic_cast<Tool*>(toolForm()); }
    template <typename W>
    W* child(const char* name) const
    {
        W* w = tool() ? tool()->template findChild<W*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

// Types `text` into a cell of a grid as a technician does: the cell made current, its
// editor opened, the text typed over what it held and Enter pressed.
void typeIntoCell(QTableView* grid, const QModelIndex& cell, const QString& text);

// Calls `answer` with the next modal dialog once it shows, until it takes one (true): the
// technician's filling in and closing it.
void answerNextDialog(QObject* owner, std::function<bool(QWidget*)> answer);
template <class Dialog, class Answer>
void answerNext(QObject* owner, Answer answer)
{
    answerNextDialog(owner, [answer](QWidget* w) {
        auto* dialog = qobject_cast<Dialog*>(w);
        if (dialog)
            answer(*dialog);
        return dialog != nullptr;
    });
}

// Answers the next file dialog with `file`, as the technician picks it.
void pickFile(QObject* owner, const QString& file);

} // namespace tooltest
