#pragma once
// The page "Номера на фактури" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QImage>
#include <memory>

namespace Ui {
class TKA21InvoicesPage;
} // namespace Ui

class TKA21InvoicesPage : public TKA21Page {
public:
    explicit TKA21InvoicesPage(Tfm_Tallion_KA21& tool);
    ~TKA21InvoicesPage() override;
    void read() override; // readInvoice

private:
    void show(const TKA21_InvoiceValues& v);
    TKA21_InvoiceValues values() const;
    std::unique_ptr<Ui::TKA21InvoicesPage> ui_;
    TKA21_Singles logic_;
};
