#include "tools/fiscal_printer/gui/TQuillonPaymentsPage.h"

#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonPayments.h"

TQuillonPaymentsPage::TQuillonPaymentsPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& payments = context().logic<TQuillonPayments>();
    onClick(ui.btn_GET_ADDPAYMENT, [&payments] { payments.btn_GET_ADDPAYMENTClick(); });
    onClick(ui.btn_SAVE_ADDPAYMENT, [&payments] { payments.btn_SAVE_ADDPAYMENTClick(); });
    onClick(ui.btn_DEF_ADDPAYMENT, [&payments] { payments.btn_DEF_ADDPAYMENTClick(); });
}

std::array<QLineEdit*, 11> TQuillonPaymentsPage::nameEdits() const
{
    return {ui.ed_ADDPAYMENT_1, ui.ed_ADDPAYMENT_2, ui.ed_ADDPAYMENT_3, ui.ed_ADDPAYMENT_4,
            ui.ed_ADDPAYMENT_5, ui.ed_ADDPAYMENT_6, ui.ed_ADDPAYMENT_7, ui.ed_ADDPAYMENT_8,
            ui.ed_ADDPAYMENT_9, ui.ed_ADDPAYMENT_10, ui.ed_ADDPAYMENT_11};
}

void TQuillonPaymentsPage::toData()
{
    TQuillonPaymentsData& d = context().payments;
    takeTexts(nameEdits(), d.names);
    d.refused = -1;
}

void TQuillonPaymentsPage::fromData()
{
    TQuillonPaymentsData& d = context().payments;
    const auto edits = nameEdits();
    showTexts(edits, d.names);
    if (d.refused >= 0 && d.refused < int(edits.size()))
        edits[std::size_t(d.refused)]->setFocus();
    d.refused = -1;
}
