#pragma once
// The logo page (jvpg_04_Logo): its print options for the logo, and the logo itself:
// the picture shown as it changes, read, loaded, written and saved. The option and
// the buttons' states are shown from the context's TQuillonLogoData.
#include "tools/fiscal_printer/TQuillonLogoData.h"
#include "tools/fiscal_printer/gui/TQuillonDataPage.h"

#include "ui_jvpg_04_Logo.h"

class TQuillonLogoPage : public TQuillonDataPage<Ui::jvpg_04_Logo, TQuillonLogoData> {
public:
    explicit TQuillonLogoPage(Tfm_Quillon& tool);

private:
    void take(TQuillonLogoData& d) override;
    void show(TQuillonLogoData& d) override;
    // The page's dialogs and the desktop's open, for the logic.
    void wire_Dialogs();
};
