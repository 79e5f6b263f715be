/*
 * Shows the surcharge and discount settings and sends them back for saving. The constructor wires
 * the two buttons and the two check boxes; reading and saving both carry the fields in a
 * TKB32CorrectionValues through logic_.singles. Despite their names, the two check boxes mean
 * "forbidden" when checked, and the edits beside them are enabled the opposite way.
 */
#include "tools/cash_register/kb32/gui/TKB32CorrectionsPage.h"

#include "ui_jvpg_Sub_17_Corrections.h"

TKB32CorrectionsPage::TKB32CorrectionsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_17_Corrections>(page))
{
    connect(ui_.chbxSurchEnabled, &QCheckBox::toggled, this, [this](bool forbidden) {
        ui_.ledSurchargeValue->setEnabled(!forbidden);
        ui_.ledSurchargeSum->setEnabled(!forbidden);
    });
    connect(ui_.chbxDiscEnabled, &QCheckBox::toggled, this, [this](bool forbidden) {
        ui_.ledDiscountValue->setEnabled(!forbidden);
        ui_.ledDiscountSum->setEnabled(!forbidden);
    });
    onClick(ui_.btnReadCorrections, [this] { readCorrections(); });
    onClick(ui_.btnSaveCorrections, [this] { saveCorrections(); });
    readWith([this] { readCorrections(); });
}

void TKB32CorrectionsPage::readCorrections()
{
    TKB32CorrectionValues v;
    // A failed read leaves the edits and boxes as they were, so the user's typing is not lost.
    if (!logic_.singles.readCorrections(v))
        return;
    ui_.chbxSurchEnabled->setChecked(v.chbxSurchEnabled);
    ui_.chbxDiscEnabled->setChecked(v.chbxDiscEnabled);
    ui_.ledSurchargeValue->setText(v.ledSurchargeValue);
    ui_.ledSurchargeSum->setText(v.ledSurchargeSum);
    ui_.ledDiscountValue->setText(v.ledDiscountValue);
    ui_.ledDiscountSum->setText(v.ledDiscountSum);
    // setChecked emits toggled only when the state changes. If a box is already clear and the read
    // gives false again, no signal comes, so the edits are set here directly to match the values
    // read.
    allowed(v.chbxSurchEnabled, v.chbxDiscEnabled);
}

void TKB32CorrectionsPage::allowed(bool surchargeForbidden, bool discountForbidden)
{
    ui_.ledSurchargeValue->setEnabled(!surchargeForbidden);
    ui_.ledSurchargeSum->setEnabled(!surchargeForbidden);
    ui_.ledDiscountValue->setEnabled(!discountForbidden);
    ui_.ledDiscountSum->setEnabled(!discountForbidden);
}

void TKB32CorrectionsPage::saveCorrections()
{
    TKB32CorrectionValues v;
    v.chbxSurchEnabled = ui_.chbxSurchEnabled->isChecked();
    v.chbxDiscEnabled = ui_.chbxDiscEnabled->isChecked();
    v.ledSurchargeValue = ui_.ledSurchargeValue->text();
    v.ledSurchargeSum = ui_.ledSurchargeSum->text();
    v.ledDiscountValue = ui_.ledDiscountValue->text();
    v.ledDiscountSum = ui_.ledDiscountSum->text();
    logic_.singles.btnSaveCorrectionsClick(v);
}
