#pragma once
// The fiscal-transaction status of the emergency page (jvpg_11_PanickOperation):
// command 76 "T" into the second data module's myFTransactionStatus.
#include "tools/fiscal_printer/TQuillonLogic.h"

class TQuillonTransaction : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    bool read_TransactionStatus();
    void show_TransactionStatus();
};
