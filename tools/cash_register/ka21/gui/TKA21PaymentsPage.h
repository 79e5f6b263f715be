#pragma once
// The page of the payments (table 3, their kinds in table 21): its typed form and its values.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21PaymentsPage;
} // namespace Ui

class TKA21PaymentsPage : public TKA21Page {
public:
    explicit TKA21PaymentsPage(Tfm_Tallion_KA21& tool);
    ~TKA21PaymentsPage() override;
    void read() override; // readPaymentsNew or readPayments
    void formShow() override;

private:
    void show();
    std::vector<TKA21_Payment> values() const;
    std::unique_ptr<Ui::TKA21PaymentsPage> ui_;
    TKA21_Lists logic_;
    std::vector<TKA21_Payment> rows_;
};
