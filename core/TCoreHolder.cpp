#include "core/TCoreHolder.h"

#include "core/TFiscalDevice.h"

TCoreHolder::~TCoreHolder()
{
    set(nullptr);
}

void TCoreHolder::set(TFiscalDevice* core)
{
    if (core_ == core)
        return;
    if (core_)
        core_->RemoveFreeNotification(this);
    core_ = core;
    if (core_)
        core_->FreeNotification(this);
}

void TCoreHolder::coreFreeing(TFiscalDevice& core)
{
    if (core_ == &core)
        core_ = nullptr;
}
