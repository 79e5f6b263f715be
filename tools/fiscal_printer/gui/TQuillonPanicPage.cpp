#include "tools/fiscal_printer/gui/TQuillonPanicPage.h"

#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonReceipt.h"

TQuillonPanicPage::TQuillonPanicPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& receipt = context().logic<TQuillonReceipt>();
    onClick(ui.btn_PANIC, [&receipt] { receipt.btn_PANICClick(); });
    onClick(ui.btn_TESTBON_2, [&receipt] { receipt.btn_TESTBON_2Click(); });
}

void TQuillonPanicPage::fromData()
{
    const TQuillonPanicData& d = context().panic;
    // Empty before the first reading: the texts the page was made with.
    if (!d.open.isEmpty()) {
        showText(ui.lb_FTRAN_OPEN, d.open);
        showText(ui.lb_FTRAN_ITEMS, d.items);
        showText(ui.lb_FTRAN_AMOUNT, d.amount);
        showText(ui.lb_FTRAN_TENDER, d.tender);
    }
    ui.btn_PANIC->setEnabled(d.panicEnabled);
}
