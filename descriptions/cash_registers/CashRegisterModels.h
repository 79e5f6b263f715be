#pragma once
// The twelve comma-framed cash-register descriptions. They share one command
// table and differ only in model text and status profile (CashRegisterModels.cpp).
#include "descriptions/common/TOlderModelDescription.h"

class TCashRegisterDescription : public TOlderModelDescription {
protected:
    explicit TCashRegisterDescription(int modelIndex);
    std::span<const TCommandRow> commandRows() const override;
};

// Group A.
class TBGR_KA21_KL : public TCashRegisterDescription {
public:
    TBGR_KA21_KL();
};
class TBGR_KA16_KL : public TCashRegisterDescription {
public:
    TBGR_KA16_KL();
};
class TBGR_KA14_KL : public TCashRegisterDescription {
public:
    TBGR_KA14_KL();
};
class TBGR_KA13_KL : public TCashRegisterDescription {
public:
    TBGR_KA13_KL();
};
// Group B.
class TBGR_KA11_KL : public TCashRegisterDescription {
public:
    TBGR_KA11_KL();
};
class TBGR_KA11_B_KL : public TCashRegisterDescription {
public:
    TBGR_KA11_B_KL();
};
class TBGR_KA12_KL : public TCashRegisterDescription {
public:
    TBGR_KA12_KL();
};
// Group C.
class TBGR_KA14_TKL : public TCashRegisterDescription {
public:
    TBGR_KA14_TKL();
};
class TBGR_KB31_TKL : public TCashRegisterDescription {
public:
    TBGR_KB31_TKL();
};
class TBGR_KA13_TKL : public TCashRegisterDescription {
public:
    TBGR_KA13_TKL();
};
class TBGR_KA12_TKL : public TCashRegisterDescription {
public:
    TBGR_KA12_TKL();
};
class TBGR_KA21_TKL : public TCashRegisterDescription {
public:
    TBGR_KA21_TKL();
};
