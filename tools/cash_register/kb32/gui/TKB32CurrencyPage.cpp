/*
 * Reads the two currency names and the exchange rate into three edits and sends the edits' text
 * back when the set button is clicked. Both ways go through logic_.singles as plain text, with no
 * conversion on this page.
 */
#include "tools/cash_register/kb32/gui/TKB32CurrencyPage.h"

#include "ui_jvpg_Sub_14_Currency.h"

TKB32CurrencyPage::TKB32CurrencyPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_14_Currency>(page))
{
    onClick(ui_.btnReadCurrency, [this] { readCurrency(); });
    onClick(ui_.bbtnSetCurrency, [this] {
        logic_.singles.bbtnSetCurrencyClick(
            {ui_.ledLocalCurrency->text(), ui_.ledForeignCurrency->text(), ui_.ledExchangeRate->text()});
    });
    readWith([this] { readCurrency(); });
}

void TKB32CurrencyPage::readCurrency()
{
    TKB32CurrencyValues v;
    // On a failed read the edits keep their present text.
    if (!logic_.singles.readCurrency(v))
        return;
    ui_.ledLocalCurrency->setText(v.ledLocalCurrency);
    ui_.ledForeignCurrency->setText(v.ledForeignCurrency);
    ui_.ledExchangeRate->setText(v.ledExchangeRate);
}
