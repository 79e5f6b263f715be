#pragma once
// The logo page (jvpg_04_Logo): its print options for the logo, and the logo itself:
// the picture shown as it changes, read, loaded, written and saved.
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_04_Logo.h"

class TQuillonLogoPage : public TQuillonPage {
public:
    explicit TQuillonLogoPage(Tfm_Quillon& tool);

private:
    Ui::jvpg_04_Logo ui;
};
