#include "tools/fiscal_printer/gui/TQuillonAutoZPage.h"

#include "tools/fiscal_printer/TQuillonPrintOptions.h"

TQuillonAutoZPage::TQuillonAutoZPage(Tfm_Quillon& tool) : TQuillonDataPage(tool, &TQuillonContext::autoZ)
{
    auto& po = context().logic<TQuillonPrintOptions>();
    onClick(ui.btn_Get_IH_Options, [&po] { po.btn_Get_IH_OptionsClick(); });
    onClick(ui.btn_Set_IH_Options, [&po] { po.btn_Set_IH_OptionsClick(); });
    onActivated(ui.cbx_GrA_Enable_AutoZReports, [&po] { po.cbx_GrA_Enable_AutoZReportsClick(); });
    taken();
}

std::array<QCheckBox*, 6> TQuillonAutoZPage::boxes() const
{
    return {ui.chbx_GrA_p_AutoZReports, ui.chbx_GrA_a_AutoZReports,  ui.chbx_GrA_d_AutoZReports,
            ui.chbx_GrA_N_AutoZReports, ui.chbx_GrA_AA_AutoZReports, ui.chbx_GrA_DD_AutoZReports};
}

void TQuillonAutoZPage::take(TQuillonAutoZData& d)
{
    d.print = ui.cbx_GrA_Enable_AutoZReports->currentIndex();
    const auto checks = boxes();
    for (std::size_t b = 0; b < checks.size(); ++b)
        d.boxes[b] = checks[b]->isChecked();
    d.refused = false;
}

void TQuillonAutoZPage::show(TQuillonAutoZData& d)
{
    showIndex(ui.cbx_GrA_Enable_AutoZReports, d.print);
    ui.cbx_GrA_Enable_AutoZReports->setEnabled(d.printOn);
    ui.lb_GrA_Enable_AutoZReports->setEnabled(d.printOn);
    const auto checks = boxes();
    for (std::size_t b = 0; b < checks.size(); ++b) {
        checks[b]->setChecked(d.boxes[b]);
        checks[b]->setEnabled(d.boxesOn);
    }
    ui.btn_Get_IH_Options->setEnabled(!d.busy);
    ui.btn_Set_IH_Options->setEnabled(!d.busy);
    if (d.refused)
        ui.cbx_GrA_Enable_AutoZReports->setFocus();
    d.refused = false;
}
