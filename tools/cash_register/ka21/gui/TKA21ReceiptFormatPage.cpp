/*
 * Carries the receipt format between the form and TKA21_Settings-style logic through one struct,
 * with values() collecting and show() spreading it. The two combo boxes travel as item texts, the
 * check boxes as flags. A read that reports failure leaves the form untouched. The logo button
 * borrows the action of the logo page, found through the tool.
 */
#include "tools/cash_register/ka21/gui/TKA21ReceiptFormatPage.h"

#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21LogoPage.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21ReceiptFormatPage.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <set>

TKA21ReceiptFormatPage::TKA21ReceiptFormatPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ReceiptFormatPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnSetBonFormat, ui_->btnLogo});
    setReadButton(ui_->btnReadFormat);
    // Starts with no choice, so that the first item is not taken for a setting of the device.
    ui_->cbxPrintContrast->setCurrentIndex(-1);
    ui_->cbxServiceBons->setCurrentIndex(-1);
    onClick(ui_->btnReadFormat, QStringLiteral("readBONFormat"), [this] { read(); });
    onClick(ui_->btnSetBonFormat, QStringLiteral("btnSetBonFormatClick"),
            [this] { logic_.btnSetBonFormatClick(values()); });
    onClick(ui_->btnLogo, QStringLiteral("btnLogoClick"), [this] {
        // The cast gives null when the tool has no such page or it is of another class, and the
        // click then does nothing. The call goes straight to the logo page's logic; another run()
        // inside this click would be refused as a second operation.
        if (auto* logo = dynamic_cast<TKA21LogoPage*>(tool_.page(QStringLiteral("jvpg_Sub_24_Logo"))))
            logo->btnLogoClick();
    });
}

TKA21ReceiptFormatPage::~TKA21ReceiptFormatPage() = default;

void TKA21ReceiptFormatPage::read()
{
    // The present form values go in, so fields the read does not set keep them.
    TKA21_FormatValues v = values();
    if (logic_.readBONFormat(v))
        show(v);
}

void TKA21ReceiptFormatPage::show(const TKA21_FormatValues& v)
{
    // A text missing from the list clears the selection, which values() then reports as an empty
    // string.
    ka21page::selectText(ui_->cbxPrintContrast, v.cbxPrintContrast);
    ka21page::selectText(ui_->cbxServiceBons, v.cbxServiceBons);
    ui_->chbxPrintDuplicate->setChecked(v.chbxPrintDuplicate);
    ui_->chbxPrintBarcode->setChecked(v.chbxPrintBarcode);
    ui_->chbxPrintLogo->setChecked(v.chbxPrintLogo);
    ui_->chbxPrintDoveritel->setChecked(v.chbxPrintDoveritel);
    ui_->chbxPrintCurrency->setChecked(v.chbxPrintCurrency);
    ui_->chbxPrintExchange->setChecked(v.chbxPrintExchange);
    ui_->chbxPrintVAT->setChecked(v.chbxPrintVAT);
    ui_->chbxCoding->setChecked(v.chbxCoding);
}

TKA21_FormatValues TKA21ReceiptFormatPage::values() const
{
    TKA21_FormatValues v;
    // Index -1 means no choice and becomes an empty string, so the logic can tell it from a picked
    // item with text.
    v.cbxPrintContrast = ui_->cbxPrintContrast->currentIndex() < 0 ? QString() : ui_->cbxPrintContrast->currentText();
    v.cbxServiceBons = ui_->cbxServiceBons->currentIndex() < 0 ? QString() : ui_->cbxServiceBons->currentText();
    v.chbxPrintDuplicate = ui_->chbxPrintDuplicate->isChecked();
    v.chbxPrintBarcode = ui_->chbxPrintBarcode->isChecked();
    v.chbxPrintLogo = ui_->chbxPrintLogo->isChecked();
    v.chbxPrintDoveritel = ui_->chbxPrintDoveritel->isChecked();
    v.chbxPrintCurrency = ui_->chbxPrintCurrency->isChecked();
    v.chbxPrintExchange = ui_->chbxPrintExchange->isChecked();
    v.chbxPrintVAT = ui_->chbxPrintVAT->isChecked();
    v.chbxCoding = ui_->chbxCoding->isChecked();
    return v;
}
