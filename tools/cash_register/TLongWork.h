#pragma once
// Long work of a tool (whole tables, journals, scans): progress as done of total,
// a stop request honoured between two exchanges, the window kept painting between
// them, and a second run refused while one is going.
//
//   TLongWork::Run run(work, rows);       // refused when a run is going: !run
//   for (...) { if (run.next()) break; ... run.step(); }
#include <QObject>

class TLongWork : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool running() const { return running_; }
    int done() const { return done_; }
    int total() const { return total_; }
    // The stop button: honoured by the run at its next call of next().
    void requestStop() { stop_ = true; }
    bool stopRequested() const { return stop_; }

    void setTotal(int total);
    void setDone(int done);

    class Run {
    public:
        Run(TLongWork& work, int total);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        explicit operator bool() const { return owner_; }

        // Between two exchanges: lets the window paint and take clicks, then
        // true (and the request consumed) when a stop was asked for.
        bool next();
        void step() { work_.setDone(work_.done_ + 1); }
        void setTotal(int total) { work_.setTotal(total); }
        void setDone(int done) { work_.setDone(done); }

    private:
        TLongWork& work_;
        bool owner_;
    };

Q_SIGNALS:
    void progress(int done, int total);
    void runningChanged(bool running);

private:
    bool running_ = false;
    bool stop_ = false;
    int done_ = 0;
    int total_ = 0;
};
