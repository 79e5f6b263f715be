#pragma once
// The tax rates, decimals and currency (jvpg_02_Vats).
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_02_Vats.h"

class TQuillonVatsPage : public TQuillonPage {
public:
    explicit TQuillonVatsPage(Tfm_Quillon& tool);

private:
    Ui::jvpg_02_Vats ui;
};
