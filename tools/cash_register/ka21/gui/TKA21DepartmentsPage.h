#pragma once
// The page of the departments (table 8): its typed form and its values.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21DepartmentsPage;
} // namespace Ui

class TKA21DepartmentsPage : public TKA21Page {
public:
    explicit TKA21DepartmentsPage(Tfm_Tallion_KA21& tool);
    ~TKA21DepartmentsPage() override;
    void read() override; // readDepartment
    void formShow() override;

private:
    void show();
    std::vector<TKA21_Department> values() const;
    std::unique_ptr<Ui::TKA21DepartmentsPage> ui_;
    TKA21Access& x_;
    TKA21_Lists logic_;
    std::vector<TKA21_Department> rows_;
};
