#pragma once
// The one operation runner of a tool: one operation at a time (a second one, from F5,
// a page change or any button, is refused before it touches anything), the page's
// controls off while it runs and back on only when it ends, the window's turn between two
// of its exchanges, an exception shown as the handler's ("Exception in method
// "<name>":..."), and the long work's progress and stop.
//
// The runner lives in the tool's shared state, which the form holds by a shared_ptr and
// a running operation or long work holds too (the work's keepAlive, which the frame
// gives), so the form may be freed from the window's event pump while either is on the
// stack: freeing it drops the hooks into the form and asks the work to stop, so the
// operation ends at its next step.
#include "core/TDeviceUse.h"
#include "tools/common/TLongWork.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>

class TToolMessages;

// What an exchange raises once its operation is to send nothing more (the tool closes or
// goes while the window had its turn): the runner ends the operation quietly. It is no
// std::exception, so no handler of the tools that reports those takes it for a failure.
struct TToolStopped {};

class TToolRunner {
public:
    explicit TToolRunner(TToolMessages& messages) : messages_(messages) {}

    TLongWork& work() { return work_; }
    bool busy() const { return busy_; }
    // The form's reaction when an operation starts (false) and ends (true).
    std::function<void(bool enabled)> controlsSwitched;

    // Who uses the device: an operation holds it as the tool's, and none starts while the
    // window (a script, the connect, a loader) holds it. Without one the tool has it alone.
    void set_DeviceUse(TDeviceUse* use) { deviceUse_ = use; }
    // Whether an operation may start now (run would not refuse it).
    bool mayRun() const
    {
        return !busy_ && !detached_ && !closed() && (!deviceUse_ || deviceUse_->freeFor(TDeviceUser::tool));
    }
    // Runs op unless one runs or the window uses the device; false when refused. Exceptions
    // end the operation with the handler's exception text (unless the form is gone).
    bool run(const QString& handler, const std::function<void()>& op);
    // The tool closes with the program (the main window has closed): the running work
    // stops at its next step and so does every later one, no operation starts any more,
    // and the tool says nothing more (its messages are quiet), so nothing of the work is
    // shown after the window has gone.
    void close();
    bool closed() const { return work_.closing(); }
    // Whether the exchange told to beforeExchange goes out: not once the tool has closed,
    // but for the rest of a unit under way.
    bool sends() const { return !closed() || unitUnderWay(); }
    // The form is going: nothing more reaches it, the running work stops at its next step.
    void detach();
    bool detached() const { return detached_; }

    // A unit started on the device that the device needs to end: a receipt from its
    // opening to its close, one record's or one setting's write with all its commands, a
    // logo or firmware step. Once its first exchange has gone out, a close or stop asked
    // meanwhile does not stop the exchanges of the unit (units nest: the outermost
    // counts): it runs to its end with the requests it has without the close, and the
    // next exchange outside every unit stops as ever. A stop asked before its first
    // exchange stops there: nothing of it was started on the device, unless the unit goes
    // on with what stands open there (`openOnDevice`: a receipt left open), which is under
    // way from its start.
    class TUnit {
    public:
        explicit TUnit(TToolRunner& runner, bool openOnDevice = false) : runner_(runner)
        {
            ++runner_.units_;
            if (openOnDevice)
                runner_.unitStarted_ = true;
        }
        ~TUnit()
        {
            if (--runner_.units_ == 0)
                runner_.unitStarted_ = false;
        }
        TUnit(const TUnit&) = delete;
        TUnit& operator=(const TUnit&) = delete;

    private:
        TToolRunner& runner_;
    };
    bool inUnit() const { return units_ > 0; }
    // Inside a unit that has started on the device: a stop asked now lets it end first.
    bool unitUnderWay() const { return units_ > 0 && unitStarted_; }
    // The stop or close asked for the running operation (see beforeExchange).
    bool stopRequested() const { return detached_ || work_.stopRequested(); }

    // Before each exchange of the tool. Inside an operation, outside a long work's run
    // (which gives its own turns and stops), the window gets its turn between two
    // exchanges: at once before the second, then at most every kPumpMs, so a reading of
    // many exchanges keeps the window painting. An operation asked to stop meanwhile (the
    // tool closes or goes) raises TToolStopped instead of sending, outside a unit only.
    void beforeExchange();
    // While an exchange of the running operation waits for its answer: the window's turn
    // once kPumpMs have passed since the exchange started, then at most every kPumpMs, as
    // between two exchanges (a long work's rows shown as at its steps); false when the
    // wait is to end: the tool closes or goes (outside a long work's run, any stop asked
    // for), outside a unit only. The operation then ends quietly after that exchange
    // (afterExchange).
    bool waitTurn();
    // After each exchange of the tool: raises TToolStopped when its wait was ended.
    void afterExchange();

private:
    TToolMessages& messages_;
    TLongWork work_;
    bool busy_ = false;
    bool detached_ = false;
    int exchanges_ = 0; // of the running operation, outside its runs
    int units_ = 0; // TUnit scopes alive
    QPointer<TDeviceUse> deviceUse_;
    bool waitEnded_ = false; // waitTurn ended the wait of the exchange under way
    QElapsedTimer exchangeStarted_;
    bool unitStarted_ = false; // an exchange of the outermost unit has gone out
};
