#pragma once
// The invoices page: the invoice number range and the seller.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_20_Invoices;
}

class TKB32InvoicesPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_20_Invoices";
    TKB32InvoicesPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readInvoice();

private:
    void saveRange();

    Ui::jvpg_Sub_20_Invoices& ui_;
};
