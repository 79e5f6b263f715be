#pragma once
// The page "Фискализация" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QImage>
#include <memory>

namespace Ui {
class TKA21FiscalPage;
} // namespace Ui

class TKA21FiscalPage : public TKA21Page {
public:
    explicit TKA21FiscalPage(Tfm_Tallion_KA21& tool);
    ~TKA21FiscalPage() override;
    void read() override; // readFiscTab
    void controlsSwitched(bool value) override;

private:
    TKA21_FiscalValues values() const;
    bool validate_EIK();
    std::unique_ptr<Ui::TKA21FiscalPage> ui_;
    TKA21Access& x_;
    TKA21_Fiscal logic_;
    TKA21_Singles singles_;
};
