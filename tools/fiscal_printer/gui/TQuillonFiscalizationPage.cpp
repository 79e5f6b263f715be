#include "tools/fiscal_printer/gui/TQuillonFiscalizationPage.h"

#include "tools/fiscal_printer/TQuillonFiscalization.h"

TQuillonFiscalizationPage::TQuillonFiscalizationPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& fz = context().logic<TQuillonFiscalization>();
    onClick(ui.btn_ReadFiscalize, [&fz] { fz.btn_ReadFiscalizeClick(); });
    onClick(ui.bbtn_Fiscalization_BUL, [&fz] { fz.bbtn_Fiscalization_BULClick(); });
    onClick(ui.bbtn_SET_BULSTAT, [&fz] { fz.bbtn_SET_BULSTATClick(); });
    onClick(ui.btn_Quillon_Print_71, [&fz] { fz.print_Diagnostics(); });
}
