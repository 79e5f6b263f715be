/*
 * Passes three currency texts between the form and logic_, which does the exchange with the
 * device.
 */
#include "tools/cash_register/ka21/gui/TKA21CurrencyPage.h"

#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21CurrencyPage.h"

TKA21CurrencyPage::TKA21CurrencyPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21CurrencyPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnReadCurrency, ui_->btnSetCurrency});
    setReadButton(ui_->btnReadCurrency);
    onClick(ui_->btnReadCurrency, QStringLiteral("readCurrency"), [this] { read(); });
    onClick(ui_->btnSetCurrency, QStringLiteral("btnSetCurrencyClick"), [this] { logic_.btnSetCurrencyClick(values()); });
}

TKA21CurrencyPage::~TKA21CurrencyPage() = default;

void TKA21CurrencyPage::read()
{
    TKA21_Currency v = values();
    // After a failed read the boxes keep what the user typed.
    if (!logic_.readCurrency(v))
        return;
    ui_->ledLocalCurrency->setText(v.ledLocalCurrency);
    ui_->ledForeignCurrency->setText(v.ledForeignCurrency);
    ui_->ledExchangeRate->setText(v.ledExchangeRate);
}

TKA21_Currency TKA21CurrencyPage::values() const
{
    // All three are texts, so a swapped order would still compile and put the rate or a currency
    // in the wrong member; keep the order of TKA21_Currency.
    return {ui_->ledLocalCurrency->text(), ui_->ledForeignCurrency->text(), ui_->ledExchangeRate->text()};
}
