#include "tools/common/TToolRunner.h"

#include "tools/common/TToolError.h"
#include "tools/common/TToolMessages.h"

bool TToolRunner::run(const QString& handler, const std::function<void()>& op)
{
    if (busy_ || detached_)
        return false;
    busy_ = true;
    if (controlsSwitched)
        controlsSwitched(false);
    try {
        op();
    } catch (const TToolError& e) {
        if (!detached_)
            messages_.exceptionIn(handler, e.text());
    } catch (const std::exception& e) {
        if (!detached_)
            messages_.exceptionIn(handler, QString::fromUtf8(e.what()));
    }
    busy_ = false;
    if (controlsSwitched && !detached_)
        controlsSwitched(true);
    return true;
}

void TToolRunner::detach()
{
    detached_ = true;
    controlsSwitched = nullptr;
    work_.requestStop();
}
