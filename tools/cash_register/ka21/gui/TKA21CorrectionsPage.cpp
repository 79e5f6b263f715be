/*
 * Moves the surcharge and discount settings between the form and logic_. The form itself holds the
 * values: values() collects them for a save or as the starting point of a read.
 */
#include "tools/cash_register/ka21/gui/TKA21CorrectionsPage.h"

#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21CorrectionsPage.h"

#include <QCheckBox>

TKA21CorrectionsPage::TKA21CorrectionsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21CorrectionsPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnSaveCorrections});
    setReadButton(ui_->btnReadCorrections);
    connect(ui_->chbxSurchEnabled, &QCheckBox::toggled, this, [this] { valueBoxes(); });
    connect(ui_->chbxDiscEnabled, &QCheckBox::toggled, this, [this] { valueBoxes(); });
    onClick(ui_->btnReadCorrections, QStringLiteral("readCorrections"), [this] { read(); });
    onClick(ui_->btnSaveCorrections, QStringLiteral("btnSaveCorrectionsClick"),
            [this] { logic_.btnSaveCorrectionsClick(values()); });
}

TKA21CorrectionsPage::~TKA21CorrectionsPage() = default;

// The logic is inverted: a ticked box disables its value box, an unticked one enables it.
void TKA21CorrectionsPage::valueBoxes()
{
    ui_->ledSurchargeValue->setEnabled(!ui_->chbxSurchEnabled->isChecked());
    ui_->ledDiscountValue->setEnabled(!ui_->chbxDiscEnabled->isChecked());
}

void TKA21CorrectionsPage::read()
{
    TKA21_Corrections v = values();
    // The form is refilled whatever the result. As v starts with the form's own values, anything
    // the call leaves alone comes back unchanged.
    logic_.readCorrections(v);
    ui_->chbxSurchEnabled->setChecked(v.chbxSurchEnabled);
    ui_->ledSurchargeValue->setText(v.ledSurchargeValue);
    ui_->chbxDiscEnabled->setChecked(v.chbxDiscEnabled);
    ui_->ledDiscountValue->setText(v.ledDiscountValue);
    // toggled is emitted only when a tick really changes, so the boxes are set explicitly.
    valueBoxes();
}

TKA21_Corrections TKA21CorrectionsPage::values() const
{
    // The order must match the members of TKA21_Corrections.
    return {ui_->chbxSurchEnabled->isChecked(), ui_->ledSurchargeValue->text(), ui_->chbxDiscEnabled->isChecked(),
            ui_->ledDiscountValue->text()};
}
