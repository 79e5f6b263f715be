#include "tools/fiscal_printer/gui/TQuillonSwitchesPage.h"

#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonSwitches.h"

TQuillonSwitchesPage::TQuillonSwitchesPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& sw = context().logic<TQuillonSwitches>();
    onClick(ui.btn_Get_Switches, [&sw] { sw.btn_Get_SwitchesClick(); });
    onClick(ui.btn_Set_Switches, [&sw] { sw.btn_Set_SwitchesClick(); });
}

void TQuillonSwitchesPage::shown()
{
    context().logic<TQuillonSwitches>().page_Shown();
}

std::array<QComboBox*, TQuillonSwitchesData::FlagCount> TQuillonSwitchesPage::flagLists() const
{
    return {ui.cbx_Sw_00_Display,  ui.cbx_Sw_01_DisplayCodePage, ui.cbx_Sw_02_Paper,    ui.cbx_Sw_03_CuttingType,
            ui.cbx_Sw_04_CodePage, ui.cbx_Sw_08_PoluOtriaz,      ui.cbx_Sw_09_Presenter};
}

void TQuillonSwitchesPage::toData()
{
    TQuillonSwitchesData& d = context().switches;
    const auto lists = flagLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        d.flags[i] = lists[i]->currentIndex();
    d.speed = ui.cbx_Sw_0567_BaudRate->currentIndex();
    d.switches = ui.lb_Switches_2->text();
}

void TQuillonSwitchesPage::fromData()
{
    const TQuillonSwitchesData& d = context().switches;
    const auto lists = flagLists();
    for (std::size_t i = 0; i < lists.size(); ++i)
        showIndex(lists[i], d.flags[i]);
    showIndex(ui.cbx_Sw_0567_BaudRate, d.speed);
    showText(ui.lb_Switches_2, d.switches);
}
