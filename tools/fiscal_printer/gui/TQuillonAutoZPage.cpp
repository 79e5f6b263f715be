#include "tools/fiscal_printer/gui/TQuillonAutoZPage.h"

#include "tools/fiscal_printer/TQuillonPrintOptions.h"

TQuillonAutoZPage::TQuillonAutoZPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& po = context().logic<TQuillonPrintOptions>();
    onClick(ui.btn_Get_IH_Options, [&po] { po.btn_Get_IH_OptionsClick(); });
    onClick(ui.btn_Set_IH_Options, [&po] { po.btn_Set_IH_OptionsClick(); });
    onActivated(ui.cbx_GrA_Enable_AutoZReports, [&po] { po.cbx_GrA_Enable_AutoZReportsClick(); });
}
