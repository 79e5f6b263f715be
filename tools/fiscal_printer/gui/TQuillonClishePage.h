#pragma once
// The header and footer lines and the clock (jvpg_01_Clishe).
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_01_Clishe.h"

class TQuillonClishePage : public TQuillonPage {
public:
    explicit TQuillonClishePage(Tfm_Quillon& tool);

private:
    Ui::jvpg_01_Clishe ui;
};
