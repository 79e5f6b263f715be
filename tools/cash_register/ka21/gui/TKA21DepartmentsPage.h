#pragma once
// The page of the departments (table 8): its typed form and its values.
#include "tools/cash_register/ka21/gui/TKA21ListPage.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21DepartmentsPage;
} // namespace Ui

class TKA21DepartmentsPage : public TKA21ListPage<TKA21_Department> {
public:
    explicit TKA21DepartmentsPage(Tfm_Tallion_KA21& tool);
    ~TKA21DepartmentsPage() override;

private:
    void show() override;
    std::vector<TKA21_Department> values() const;
    std::unique_ptr<Ui::TKA21DepartmentsPage> ui_;
};
