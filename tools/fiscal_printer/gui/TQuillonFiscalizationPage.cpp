#include "tools/fiscal_printer/gui/TQuillonFiscalizationPage.h"

TQuillonFiscalizationPage::TQuillonFiscalizationPage(Tfm_Quillon& tool) : TQuillonUiPage(tool)
{
    ui.grbx_SIMCards_GrA->setVisible(false);
    using F = TQuillonFiscalization;
    onClicks({{ui.btn_ReadFiscalize, &F::btn_ReadFiscalizeClick},
              {ui.bbtn_Fiscalization_BUL, &F::bbtn_Fiscalization_BULClick},
              {ui.bbtn_SET_BULSTAT, &F::bbtn_SET_BULSTATClick},
              {ui.btn_Quillon_Print_71, &F::print_Diagnostics}});
}

void TQuillonFiscalizationPage::toData()
{
    TQuillonFiscalizationData& d = context().fiscalization;
    d.serial = ui.ed_SERNUM_BUL->text();
    d.memory = ui.ed_FMNumber_BUL->text();
    d.kind = ui.cbx_EIK_TYPE->currentIndex();
    d.value = ui.ed_EIK_VALUE->text();
    d.name = ui.ed_EIK_NAME->text();
    d.valueEnabled = ownEnabled(ui.ed_EIK_VALUE);
    d.fiscalizeEnabled = ownEnabled(ui.bbtn_Fiscalization_BUL);
    d.setNumberEnabled = ownEnabled(ui.bbtn_SET_BULSTAT);
    d.readEnabled = ownEnabled(ui.btn_ReadFiscalize);
    d.refused = TQuillonFiscalizationData::None;
}

void TQuillonFiscalizationPage::fromData()
{
    TQuillonFiscalizationData& d = context().fiscalization;
    showText(ui.ed_SERNUM_BUL, d.serial);
    showText(ui.ed_FMNumber_BUL, d.memory);
    showText(ui.ed_EIK_VALUE, d.value);
    showText(ui.ed_EIK_NAME, d.name);
    showEnabled({ui.ed_EIK_VALUE}, d.valueEnabled);
    showEnabled({ui.bbtn_Fiscalization_BUL}, d.fiscalizeEnabled);
    showEnabled({ui.bbtn_SET_BULSTAT}, d.setNumberEnabled);
    showEnabled({ui.btn_ReadFiscalize}, d.readEnabled);
    focusRefused(d.refused, {nullptr, ui.ed_SERNUM_BUL, ui.ed_EIK_VALUE, ui.ed_EIK_NAME});
}
