#pragma once
// The page of the operators (table 2 and the operators' commands): its typed form and its values.
#include "tools/cash_register/ka21/gui/TKA21ListPage.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21OperatorsPage;
} // namespace Ui

class TKA21OperatorsPage : public TKA21ListPage<TKA21_Operator> {
public:
    explicit TKA21OperatorsPage(Tfm_Tallion_KA21& tool);
    ~TKA21OperatorsPage() override;

private:
    void show() override;
    void takeEdits();
    std::unique_ptr<Ui::TKA21OperatorsPage> ui_;
};
