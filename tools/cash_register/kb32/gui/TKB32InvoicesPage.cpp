/*
 * Reads the invoice range, current number and seller, and saves an edited range through
 * logic_.singles. When a save is refused, the logic can name the edit at fault and the page puts
 * the focus there.
 */
#include "tools/cash_register/kb32/gui/TKB32InvoicesPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_20_Invoices.h"

TKB32InvoicesPage::TKB32InvoicesPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_20_Invoices>(page))
{
    kb32page::digitsOnly(ui_.ledInvoiceStart);
    kb32page::digitsOnly(ui_.ledInvoiceEnd);
    onClick(ui_.btnReadInvoice, [this] { readInvoice(); });
    onClick(ui_.bbtnSaveInvRange, [this] { saveRange(); });
    readWith([this] { readInvoice(); });
}

void TKB32InvoicesPage::readInvoice()
{
    TKB32InvoiceValues v;
    // The start number is passed in before the read; the result is shown without a check, so all
    // four edits take whatever v holds afterwards.
    v.ledInvoiceStart = ui_.ledInvoiceStart->text();
    logic_.singles.readInvoice(v);
    ui_.ledSellerName->setText(v.ledSellerName);
    ui_.ledInvoiceStart->setText(v.ledInvoiceStart);
    ui_.ledInvoiceEnd->setText(v.ledInvoiceEnd);
    ui_.ledInvoiceCurrent->setText(v.ledInvoiceCurrent);
}

void TKB32InvoicesPage::saveRange()
{
    TKB32InvoiceValues v{ui_.ledInvoiceStart->text(), ui_.ledInvoiceEnd->text(), ui_.ledInvoiceCurrent->text(),
                         ui_.ledSellerName->text()};
    QString focus;
    if (logic_.singles.bbtnSaveInvRangeClick(v, focus) || focus.isEmpty())
        return;
    // The logic names the edit that holds the wrong number.
    QLineEdit* edit = focus == ui_.ledInvoiceEnd->objectName() ? ui_.ledInvoiceEnd : ui_.ledInvoiceStart;
    // A name other than the end edit's selects the start edit. The focus moves only if that edit
    // can be seen and used.
    if (edit->isVisible() && edit->isEnabled())
        edit->setFocus();
}
