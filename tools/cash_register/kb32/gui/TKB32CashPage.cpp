#include "tools/cash_register/kb32/gui/TKB32CashPage.h"

#include "ui_jvpg_Sub_19_CashINOUT.h"

TKB32CashPage::TKB32CashPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_19_CashINOUT>(page))
{
    onClick(ui_.bbtnCashIn, [this] { cash(false); });
    onClick(ui_.bbtnCashOut, [this] { cash(true); });
}

void TKB32CashPage::cash(bool out)
{
    TKB32CashValues v{ui_.lbCashSum->text(), ui_.lbCashIn->text(), ui_.lbCashOut->text()};
    if (logic_.reports.cashInOut(out, (out ? ui_.ledCashOut : ui_.ledCashIn)->text(), v)) {
        ui_.lbCashSum->setText(v.lbCashSum);
        ui_.lbCashIn->setText(v.lbCashIn);
        ui_.lbCashOut->setText(v.lbCashOut);
    }
}
