#pragma once
// The print options (jvpg_03_Params).
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_03_Params.h"

class TQuillonParamsPage : public TQuillonPage {
public:
    explicit TQuillonParamsPage(Tfm_Quillon& tool);

private:
    Ui::jvpg_03_Params ui;
};
