#include "tools/fiscal_printer/gui/TQuillonVatsPage.h"

#include "tools/fiscal_printer/TQuillonTaxRates.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

TQuillonVatsPage::TQuillonVatsPage(Tfm_Quillon& tool) : TQuillonDataPage(tool, &TQuillonContext::taxRates)
{
    auto& tr = context().logic<TQuillonTaxRates>();
    TQuillonTaxRatesData& d = data();
    onClick(ui.btn_Get_Stavki, [this, &tr, &d] {
        d.reading = true;
        repaint_Now();
        tr.read_TaxRates(); // enables the write button only after a reading
        d.reading = false;
    });
    onClick(ui.btn_SET_DECIMALS, [&tr] { tr.write_TaxRates(); });
    for (const TQuillonListRow& g : groups())
        onActivated(g.list, [&tr] { tr.cbx_cTaxReg_A_BULChange(); });
    taken();
}

std::array<TQuillonListRow, 8> TQuillonVatsPage::groups() const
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

QWidget* TQuillonVatsPage::refusedControl(int field) const
{
    if (field == TQuillonTaxRatesData::kDecimals)
        return ui.ed_cDecimals_BUL;
    if (field == TQuillonTaxRatesData::kCurrency)
        return ui.ed_LEVA;
    return field >= 0 && field < 8 ? groups()[std::size_t(field)].edit : nullptr;
}

void TQuillonVatsPage::take(TQuillonTaxRatesData& d)
{
    d.decimals = ui.ed_cDecimals_BUL->text();
    d.currency = ui.ed_LEVA->text();
    const auto rows = groups();
    for (std::size_t g = 0; g < rows.size(); ++g) {
        d.groups[g].list = rows[g].list->currentIndex();
        d.groups[g].rate = rows[g].edit->text();
    }
    d.refused = -1;
}

void TQuillonVatsPage::show(TQuillonTaxRatesData& d)
{
    showText(ui.ed_cDecimals_BUL, d.decimals);
    showText(ui.ed_LEVA, d.currency);
    const auto rows = groups();
    for (std::size_t g = 0; g < rows.size(); ++g) {
        const TQuillonTaxGroup& group = d.groups[g];
        showIndex(rows[g].list, group.list);
        showText(rows[g].edit, group.rate);
        rows[g].list->setEnabled(group.listOn);
        rows[g].label->setEnabled(group.rateOn);
        rows[g].edit->setEnabled(group.rateOn);
    }
    ui.btn_Get_Stavki->setEnabled(!d.reading);
    ui.btn_SET_DECIMALS->setEnabled(d.read && !d.reading);
    if (QWidget* refused = refusedControl(d.refused))
        refused->setFocus();
    d.refused = -1;
}
