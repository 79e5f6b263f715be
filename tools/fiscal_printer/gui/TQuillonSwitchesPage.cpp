#include "tools/fiscal_printer/gui/TQuillonSwitchesPage.h"

#include "tools/fiscal_printer/TQuillonSwitches.h"

TQuillonSwitchesPage::TQuillonSwitchesPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& sw = context().logic<TQuillonSwitches>();
    onClick(ui.btn_Get_Switches, [&sw] { sw.btn_Get_SwitchesClick(); });
    onClick(ui.btn_Set_Switches, [&sw] { sw.btn_Set_SwitchesClick(); });
}
