#pragma once
// The page of the operators (table 2 and the operators' commands): its typed form and its values.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21OperatorsPage;
} // namespace Ui

class TKA21OperatorsPage : public TKA21Page {
public:
    explicit TKA21OperatorsPage(Tfm_Tallion_KA21& tool);
    ~TKA21OperatorsPage() override;
    void read() override; // readOperator
    void formShow() override;

private:
    void show();
    void takeEdits();
    std::unique_ptr<Ui::TKA21OperatorsPage> ui_;
    TKA21Access& x_;
    TKA21_Lists logic_;
    std::vector<TKA21_Operator> rows_;
};
