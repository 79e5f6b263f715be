#include "tools/cash_register/ka21/gui/TKA21InvoicesPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21InvoicesPage.h"

#include <QFileDialog>
#include <QPixmap>
#include <QValidator>

TKA21InvoicesPage::TKA21InvoicesPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21InvoicesPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnSaveInvRange});
    setReadButton(ui_->btnReadInvoice);
    onClick(ui_->btnReadInvoice, QStringLiteral("readInvoice"), [this] { read(); });
    onClick(ui_->btnSaveInvRange, QStringLiteral("btnSaveInvRangeClick"), [this] {
        TKA21_InvoiceValues v = values();
        bool focusStart = false, focusEnd = false;
        if (logic_.btnSaveInvRangeClick(v, &focusStart, &focusEnd))
            show(v);
        if (focusStart)
            ui_->ledInvoiceStart->setFocus();
        if (focusEnd)
            ui_->ledInvoiceEnd->setFocus();
    });
}

TKA21InvoicesPage::~TKA21InvoicesPage() = default;

void TKA21InvoicesPage::read()
{
    TKA21_InvoiceValues v = values();
    if (logic_.readInvoice(v))
        show(v);
}

void TKA21InvoicesPage::show(const TKA21_InvoiceValues& v)
{
    ui_->ledInvoiceStart->setText(v.ledInvoiceStart);
    ui_->ledInvoiceEnd->setText(v.ledInvoiceEnd);
    ui_->ledInvoiceCurrent->setText(v.ledInvoiceCurrent);
}

TKA21_InvoiceValues TKA21InvoicesPage::values() const
{
    return {ui_->ledInvoiceStart->text(), ui_->ledInvoiceEnd->text(), ui_->ledInvoiceCurrent->text()};
}
