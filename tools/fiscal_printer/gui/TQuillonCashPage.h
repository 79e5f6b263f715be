#pragma once
// Cash in and out (jvpg_10_Other_07_CashInOut): the amount copied into the context's
// TQuillonCashData before the operation, the edit given the focus after a refusal.
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_10_Other_07_CashInOut.h"

class TQuillonCashPage : public TQuillonPage {
public:
    explicit TQuillonCashPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;

private:
    Ui::jvpg_10_Other_07_CashInOut ui;
};
