#pragma once
// Long work of a tool (whole tables, journals, scans): progress as done of total,
// a stop request honoured between two exchanges, the window kept painting between
// them, and a second run refused while one is going.
//
//   TLongWork::Run run(work, rows);       // refused when a run is going: !run
//   for (...) { if (run.next()) break; ... run.step(); }
//
// The window gets its turn at most every kPumpMs: a stop is seen at every step. Those
// who show rows, lines or progress in batches do so on showing(), at most every
// kShowMs (a rate a person can follow; a gauge takes the last value told then), so a
// shown grid, memo or gauge costs the same whatever the line's speed.
#include "core/links/TLinkHost.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>

class TLongWork : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kPumpMs = TLinkHost::kTurnMs;
    static constexpr qint64 kShowMs = 400;

    using QObject::QObject;

    bool running() const { return running_; }
    int done() const { return done_; }
    int total() const { return total_; }
    // The stop button: honoured by the run at its next call of next(), also when asked
    // for before the run began.
    void requestStop() { stop_ = true; }
    // The tool closes with the program (the main window has closed): a stop as above
    // that stays for every later run too; closing() tells it from the technician's stop.
    void requestClose() { closing_ = stop_ = true; }
    bool closing() const { return closing_; }
    bool stopRequested() const { return stop_; }
    void clearStop() { stop_ = closing_; }

    // What the work belongs to (the tool's shared state): a run holds it while it goes,
    // so whoever started the run, nothing it stands on is freed from the window's pump.
    void keepAliveBy(std::weak_ptr<void> owner) { owner_ = std::move(owner); }
    std::shared_ptr<void> keepAlive() const { return owner_.lock(); }

    void setTotal(int total);
    void setDone(int done);
    // Lets the window paint and take clicks now (rows shown first): the one pump of
    // the tools, also for work that is not a counted run.
    void pump();
    // Lets the window take clicks when kPumpMs have passed since the last turn, with the
    // rows shown first when kShowMs have passed since they last were; true when a stop
    // was asked for.
    bool pumpDue();
    // The window's turn between two exchanges of an operation that is no counted run (it
    // holds no rows to show): now when `now`, else when kPumpMs have passed since the last.
    void turnDue(bool now);

    class Run {
    public:
        Run(TLongWork& work, int total);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        explicit operator bool() const { return owner_; }

        // Between two exchanges: lets the window paint and take clicks (at most every
        // kPumpMs), then true (and the request consumed, unless the tool closes) when a
        // stop was asked for.
        bool next();
        void step() { work_.setDone(work_.done_ + 1); }
        void setTotal(int total) { work_.setTotal(total); }
        void setDone(int done) { work_.setDone(done); }

    private:
        TLongWork& work_;
        bool owner_;
        std::shared_ptr<void> keep_; // released once the destructor has ended the run
    };

Q_SIGNALS:
    void progress(int done, int total);
    void runningChanged(bool running);
    // Right before the window gets its turn.
    void pumping();
    // Rows, lines and progress kept back are shown now: at most every kShowMs while the
    // work runs, at a pump() and when the run ends.
    void showing();

private:
    void tellProgress();
    void show();
    void turn(); // the window's turn
    bool turnIsDue() const;

    bool running_ = false;
    bool stop_ = false;
    bool closing_ = false;
    int done_ = 0;
    int total_ = 0;
    QElapsedTimer pumped_;
    std::weak_ptr<void> owner_;
    QElapsedTimer shown_;
};
