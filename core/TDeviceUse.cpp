#include "core/TDeviceUse.h"

TDeviceUse::THold::THold(TDeviceUse* use, TDeviceUser who)
    : use_(use && use->freeFor(who) ? use : nullptr), granted_(!use || use_)
{
    if (!use_)
        return;
    if (use_->holds_++ == 0) {
        use_->user_ = who;
        Q_EMIT use_->changed();
    }
}

TDeviceUse::THold::~THold()
{
    if (!use_ || --use_->holds_ > 0)
        return;
    use_->user_ = TDeviceUser::none;
    Q_EMIT use_->changed();
}
