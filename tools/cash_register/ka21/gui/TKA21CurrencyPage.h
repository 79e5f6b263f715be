#pragma once
// The page of the currency (table 9): its typed form and its values.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21CurrencyPage;
} // namespace Ui

class TKA21CurrencyPage : public TKA21Page {
public:
    explicit TKA21CurrencyPage(Tfm_Tallion_KA21& tool);
    ~TKA21CurrencyPage() override;
    void read() override; // readCurrency

private:
    TKA21_Currency values() const;
    std::unique_ptr<Ui::TKA21CurrencyPage> ui_;
    TKA21_Lists logic_;
};
