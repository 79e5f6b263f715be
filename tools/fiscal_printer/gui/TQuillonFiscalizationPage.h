#pragma once
// Fiscalisation and the tax identification number (jvpg_05_Fiscalization).
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_05_Fiscalization.h"

class TQuillonFiscalizationPage : public TQuillonPage {
public:
    explicit TQuillonFiscalizationPage(Tfm_Quillon& tool);

private:
    Ui::jvpg_05_Fiscalization ui;
};
