#include "tools/fiscal_printer/gui/TQuillonOperatorsPage.h"

#include "tools/fiscal_printer/TQuillonContext.h"
#include "tools/fiscal_printer/TQuillonOperators.h"

TQuillonOperatorsPage::TQuillonOperatorsPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& operators = context().logic<TQuillonOperators>();
    onClick(ui.btn_GET_OPRTR, [&operators] { operators.btn_GET_OPRTRClick(); });
    onClick(ui.btn_SET_OPRTR, [&operators] { operators.btn_SET_OPRTRClick(); });
    // The passwords show as "*" unless the box is ticked.
    connect(ui.chbx_ShowPasswords, &QCheckBox::clicked, this, [this](bool shown) {
        for (QLineEdit* e : {ui.ed_OP_PASS_1, ui.ed_OP_NEWPASS_1})
            e->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
}

std::array<QLabel*, 9> TQuillonOperatorsPage::counterLabels() const
{
    return {ui.lb_OP_BONS_1,      ui.lb_OP_SALES_NUMB_1, ui.lb_OP_SALES_SUM_1,  ui.lb_OP_OTST_NUMB_1,  ui.lb_OP_OTST_SALES_1,
            ui.lb_OP_NADB_NUMB_1, ui.lb_OP_NADB_SALES_1, ui.lb_OP_KOREK_NUMB_1, ui.lb_OP_KOREK_SALES_1};
}

QWidget* TQuillonOperatorsPage::control(TQuillonOperatorData::Field field) const
{
    switch (field) {
    case TQuillonOperatorData::Code: return ui.cbx_OP_CODE;
    case TQuillonOperatorData::Name: return ui.ed_OP_NAME_1;
    case TQuillonOperatorData::Password: return ui.ed_OP_PASS_1;
    case TQuillonOperatorData::NewPassword: return ui.ed_OP_NEWPASS_1;
    case TQuillonOperatorData::None: break;
    }
    return nullptr;
}

void TQuillonOperatorsPage::toData()
{
    TQuillonOperatorData& d = context().operatorData;
    d.code = ui.cbx_OP_CODE->currentText();
    d.name = ui.ed_OP_NAME_1->text();
    d.password = ui.ed_OP_PASS_1->text();
    d.newPassword = ui.ed_OP_NEWPASS_1->text();
    takeTexts(counterLabels(), d.counters);
    d.refused = TQuillonOperatorData::None;
}

void TQuillonOperatorsPage::fromData()
{
    TQuillonOperatorData& d = context().operatorData;
    showText(ui.ed_OP_NAME_1, d.name);
    showText(ui.ed_OP_PASS_1, d.password);
    showText(ui.ed_OP_NEWPASS_1, d.newPassword);
    showTexts(counterLabels(), d.counters);
    if (QWidget* w = control(d.refused))
        w->setFocus();
    d.refused = TQuillonOperatorData::None;
}
