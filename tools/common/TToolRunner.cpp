#include "tools/common/TToolRunner.h"

#include "tools/common/TToolError.h"
#include "tools/common/TToolMessages.h"

#include <QScopeGuard>

#include <utility>

bool TToolRunner::run(const QString& handler, const std::function<void()>& op)
{
    if (!mayRun())
        return false;
    const TDeviceUse::THold use(deviceUse_, TDeviceUser::tool);
    // The shared state stays while the operation runs, whoever frees the form meanwhile.
    const std::shared_ptr<void> keep = work_.keepAlive();
    {
        // Idle again however the operation ends; a stop asked for it goes with it.
        busy_ = true;
        exchanges_ = 0;
        waitEnded_ = false;
        const auto idle = qScopeGuard([this] {
            busy_ = false;
            if (!detached_)
                work_.clearStop();
        });
        if (controlsSwitched)
            controlsSwitched(false);
        try {
            op();
        } catch (const TToolStopped&) {
            // stopped between two exchanges: the tool is going, nothing is told
        } catch (const TToolError& e) {
            if (!detached_)
                messages_.exceptionIn(handler, e.text());
        } catch (const std::exception& e) {
            if (!detached_)
                messages_.exceptionIn(handler, QString::fromUtf8(e.what()));
        }
    }
    if (controlsSwitched && !detached_)
        controlsSwitched(true);
    return true;
}

void TToolRunner::close()
{
    work_.requestClose();
    messages_.setQuiet();
}

void TToolRunner::detach()
{
    detached_ = true;
    controlsSwitched = nullptr;
    work_.requestStop();
}

void TToolRunner::beforeExchange()
{
    exchangeStarted_.start();
    if (busy_ && !work_.running()) {
        if (exchanges_ > 0)
            work_.turnDue(exchanges_ == 1);
        ++exchanges_;
        if (stopRequested() && !unitUnderWay())
            throw TToolStopped();
    }
    // The unit is under way on the device once its first exchange goes out.
    if (units_ > 0 && !closed())
        unitStarted_ = true;
}

bool TToolRunner::waitTurn()
{
    // An answer that comes in the exchange's first kPumpMs is read unbroken.
    if (!busy_ || (exchangeStarted_.isValid() && exchangeStarted_.elapsed() < TLongWork::kPumpMs))
        return !waitEnded_;
    if (work_.running())
        work_.pumpDue();
    else
        work_.turnDue(false);
    // As between two exchanges, outside a unit only; a long work's own stop is honoured
    // at its next step.
    if ((detached_ || closed() || (!work_.running() && work_.stopRequested())) && !inUnit())
        waitEnded_ = true;
    return !waitEnded_;
}

void TToolRunner::afterExchange()
{
    if (std::exchange(waitEnded_, false))
        throw TToolStopped();
}
