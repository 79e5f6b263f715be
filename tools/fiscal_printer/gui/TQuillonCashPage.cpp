#include "tools/fiscal_printer/gui/TQuillonCashPage.h"

#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonReports.h"

TQuillonCashPage::TQuillonCashPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& reports = context().logic<TQuillonReports>();
    onClick(ui.btn_46H_PLUS, [&reports] { reports.btn_46H_PLUSClick(); });
}

void TQuillonCashPage::toData()
{
    context().cash = TQuillonCashData{ui.ed_46H->text(), false};
}

void TQuillonCashPage::fromData()
{
    TQuillonCashData& d = context().cash;
    if (d.refused) {
        d.refused = false;
        ui.ed_46H->setFocus();
    }
}
