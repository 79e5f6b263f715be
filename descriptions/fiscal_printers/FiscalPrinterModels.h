#pragma once
// The five comma-framed fiscal-printer descriptions. They differ in model text,
// device type, status table and command table (FiscalPrinterModels.cpp).
#include "descriptions/common/TOlderModelDescription.h"
#include "descriptions/fiscal_printers/FiscalPrinterCommands.h"

class TFiscalPrinterDescription : public TOlderModelDescription {
protected:
    TFiscalPrinterDescription(TOlderModel model, fiscal_printers::TFiscalPrinterTable table);
    std::vector<std::span<const TCommandRow>> commandTables() const override;

private:
    fiscal_printers::TFiscalPrinterTable fTable;
};

class TBGR_KD61_KL : public TFiscalPrinterDescription {
public:
    TBGR_KD61_KL();
};
class TBGR_KC49_KL : public TFiscalPrinterDescription {
public:
    TBGR_KC49_KL();
};
class TBGR_KC41_KL : public TFiscalPrinterDescription {
public:
    TBGR_KC41_KL();
};
class TBGR_KC43_KL : public TFiscalPrinterDescription {
public:
    TBGR_KC43_KL();
};
// Its status table flags no bit as an error at any checking level, so a device
// error never fails one of its commands; the shell binds it for no model code.
class TBGR_KC48_DV : public TFiscalPrinterDescription {
public:
    TBGR_KC48_DV();
    // Writes in-use marks, not error flags: the one status step the model has.
    void set_sByteErrors(int byteIndex) override;
};
