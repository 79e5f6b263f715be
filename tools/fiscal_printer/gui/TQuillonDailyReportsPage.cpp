#include "tools/fiscal_printer/gui/TQuillonDailyReportsPage.h"

#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonDailyReports.h"

TQuillonDailyReportsPage::TQuillonDailyReportsPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& daily = context().logic<TQuillonDailyReports>();
    // In the order of TQuillonDailyReports::kButtons.
    QAbstractButton* const buttons[] = {ui.btn_XREPORT,          ui.btn_ZREPORT,          ui.btn_XREP_ITEMS,
                                        ui.btn_ZREP_ITEMS,       ui.btn_XREP_DEPARTMENTS, ui.btn_ZREP_DEPARTMENTS,
                                        ui.btn_XREP_EXT,         ui.btn_ZREP_EXT};
    for (int i = 0; i < int(std::size(buttons)); ++i)
        onClick(buttons[i], [&daily, i] { daily.btn_Click(i); });
}

std::array<QLabel*, 8> TQuillonDailyReportsPage::totalLabels() const
{
    return {ui.lb_TotA_1, ui.lb_TotB_1, ui.lb_TotC_1, ui.lb_TotD_1, ui.lb_TotE_1, ui.lb_TotF_1, ui.lb_TotG_1, ui.lb_TotH_1};
}

void TQuillonDailyReportsPage::toData()
{
    TQuillonDailyReportsData& d = context().daily;
    d.noClearing = ui.chbx_ZREP_NOPTION->isChecked();
    d.closure = ui.lb_Closure_1->text();
    d.fmTotal = ui.lb_FM_Total_1->text();
    d.fmTotalShown = !ui.lb_FM_Total_1->isHidden();
    takeTexts(totalLabels(), d.totals);
}

void TQuillonDailyReportsPage::fromData()
{
    const TQuillonDailyReportsData& d = context().daily;
    showText(ui.lb_Closure_1, d.closure);
    showText(ui.lb_FM_Total_1, d.fmTotal);
    ui.lb_FM_Total_0->setVisible(d.fmTotalShown);
    ui.lb_FM_Total_1->setVisible(d.fmTotalShown);
    showTexts(totalLabels(), d.totals);
}
