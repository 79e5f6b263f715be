/*
 * Connects the cash-in and cash-out buttons and the page's read to the fiscal logic. Each path
 * collects the typed amounts in a new value struct, lets logic_ work on it and calls show() only
 * on success, so after a failure the labels keep the previous sums.
 */
#include "tools/cash_register/ka21/gui/TKA21CashPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21CashPage.h"

#include <QFileDialog>
#include <QPixmap>
#include <QValidator>

TKA21CashPage::TKA21CashPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21CashPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnCashIn, ui_->btnCashOut});
    onClick(ui_->btnCashIn, QStringLiteral("btnCashInClick"), [this] {
        TKA21_CashValues v = values();
        if (logic_.btnCashInClick(v))
            show(v);
    });
    onClick(ui_->btnCashOut, QStringLiteral("btnCashOutClick"), [this] {
        TKA21_CashValues v = values();
        if (logic_.btnCashOutClick(v))
            show(v);
    });
}

// Defined here because unique_ptr needs the complete Ui class to delete it.
TKA21CashPage::~TKA21CashPage() = default;

void TKA21CashPage::read()
{
    TKA21_CashValues v = values();
    if (logic_.read_CashInOut(v))
        show(v);
}

// Only the labels are set; the typed amounts stay in their boxes.
void TKA21CashPage::show(const TKA21_CashValues& v)
{
    ui_->lbCashSum->setText(v.lbCashSum);
    ui_->lbCashIn->setText(v.lbCashIn);
    ui_->lbCashOut->setText(v.lbCashOut);
}

// The amounts are passed on as typed, without any check here.
TKA21_CashValues TKA21CashPage::values() const
{
    TKA21_CashValues v;
    v.ledCashIn = ui_->ledCashIn->text();
    v.ledCashOut = ui_->ledCashOut->text();
    return v;
}
