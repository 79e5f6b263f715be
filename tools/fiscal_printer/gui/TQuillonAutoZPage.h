#pragma once
// The automatic Z-report options (jvpg_12_AutoZReports).
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_12_AutoZReports.h"

class TQuillonAutoZPage : public TQuillonPage {
public:
    explicit TQuillonAutoZPage(Tfm_Quillon& tool);

private:
    Ui::jvpg_12_AutoZReports ui;
};
