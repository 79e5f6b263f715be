#pragma once
// The configuration switches (jvpg_10_Other_05_Switches).
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_10_Other_05_Switches.h"

class TQuillonSwitchesPage : public TQuillonPage {
public:
    explicit TQuillonSwitchesPage(Tfm_Quillon& tool);

private:
    Ui::jvpg_10_Other_05_Switches ui;
};
