#pragma once
// Implemented by objects that keep a non-owning pointer to a device core (the model
// descriptions, the script engine): the core calls coreFreeing at the start of its
// destructor, while it is still whole, so they can clean up and forget it.
class TFiscalDevice;

class TFreeNotification {
public:
    virtual void coreFreeing(TFiscalDevice& core) = 0;

protected:
    ~TFreeNotification() = default;
};
