#include "tools/fiscal_printer/gui/TQuillonVatsPage.h"

#include "tools/fiscal_printer/TQuillonTaxRates.h"

TQuillonVatsPage::TQuillonVatsPage(Tfm_Quillon& tool) : TQuillonDataPage(tool, &TQuillonContext::taxRates)
{
    ui.setupUi(this);
    auto& tr = context().logic<TQuillonTaxRates>();
    TQuillonTaxRatesData& d = data();
    onClick(ui.btn_Get_Stavki, [this, &tr, &d] {
        d.reading = true;
        repaint_Now();
        tr.read_TaxRates(); // enables the write button only after a reading
        d.reading = false;
    });
    onClick(ui.btn_SET_DECIMALS, [&tr] { tr.write_TaxRates(); });
    for (const TGroupControls& g : groups())
        onActivated(g.list, [&tr] { tr.cbx_cTaxReg_A_BULChange(); });
    taken();
}

std::array<TQuillonVatsPage::TGroupControls, 8> TQuillonVatsPage::groups() const
{
    return {{{ui.lb_cTaxReg_A_BUL, ui.cbx_cTaxReg_A_BUL, ui.ed_cTaxReg_A_BUL},
             {ui.lb_cTaxReg_B_BUL, ui.cbx_cTaxReg_B_BUL, ui.ed_cTaxReg_B_BUL},
             {ui.lb_cTaxReg_C_BUL, ui.cbx_cTaxReg_C_BUL, ui.ed_cTaxReg_C_BUL},
             {ui.lb_cTaxReg_D_BUL, ui.cbx_cTaxReg_D_BUL, ui.ed_TAX_D},
             {ui.lb_cTaxReg_E_BUL, ui.cbx_cTaxReg_E_BUL, ui.ed_cTaxReg_E_BUL},
             {ui.lb_cTaxReg_F_BUL, ui.cbx_cTaxReg_F_BUL, ui.ed_cTaxReg_F_BUL},
             {ui.lb_cTaxReg_G_BUL, ui.cbx_cTaxReg_G_BUL, ui.ed_cTaxReg_G_BUL},
             {ui.lb_cTaxReg_H_BUL, ui.cbx_cTaxReg_H_BUL, ui.ed_cTaxReg_H_BUL}}};
}

void TQuillonVatsPage::take(TQuillonTaxRatesData& d)
{
    d.decimals = ui.ed_cDecimals_BUL->text();
    d.currency = ui.ed_LEVA->text();
    const auto controls = groups();
    for (std::size_t g = 0; g < controls.size(); ++g) {
        d.groups[g].list = controls[g].list->currentIndex();
        d.groups[g].rate = controls[g].rate->text();
    }
    d.refused = -1;
}

void TQuillonVatsPage::show(TQuillonTaxRatesData& d)
{
    showText(ui.ed_cDecimals_BUL, d.decimals);
    showText(ui.ed_LEVA, d.currency);
    const auto controls = groups();
    for (std::size_t g = 0; g < controls.size(); ++g) {
        const TQuillonTaxGroup& group = d.groups[g];
        showIndex(controls[g].list, group.list);
        showText(controls[g].rate, group.rate);
        controls[g].list->setEnabled(group.listOn);
        controls[g].label->setEnabled(group.rateOn);
        controls[g].rate->setEnabled(group.rateOn);
    }
    ui.btn_Get_Stavki->setEnabled(!d.reading);
    ui.btn_SET_DECIMALS->setEnabled(d.read && !d.reading);
    QWidget* refused = d.refused == TQuillonTaxRatesData::kDecimals   ? static_cast<QWidget*>(ui.ed_cDecimals_BUL)
                       : d.refused == TQuillonTaxRatesData::kCurrency ? static_cast<QWidget*>(ui.ed_LEVA)
                       : d.refused >= 0 && d.refused < 8              ? controls[std::size_t(d.refused)].rate
                                                                       : nullptr;
    if (refused)
        refused->setFocus();
    d.refused = -1;
}
