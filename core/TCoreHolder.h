#pragma once
// A non-owning pointer to a device core that forgets the core when the core is
// freed first (the loaders' component and the script engine keep one each).
#include "core/TFreeNotification.h"

class TCoreHolder final : public TFreeNotification {
public:
    TCoreHolder() = default;
    ~TCoreHolder();
    TCoreHolder(const TCoreHolder&) = delete;
    TCoreHolder& operator=(const TCoreHolder&) = delete;

    TFiscalDevice* get() const { return core_; }
    // Stops watching the old core and starts watching the new one (nullptr: none).
    void set(TFiscalDevice* core);

    operator TFiscalDevice*() const { return core_; }
    TFiscalDevice* operator->() const { return core_; }

    void coreFreeing(TFiscalDevice& core) override;

private:
    TFiscalDevice* core_ = nullptr;
};
