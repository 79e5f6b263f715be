#pragma once
// Departments (jvpg_10_Other_01_Departments) and the range of invoice numbers
// (jvpg_10_Other_02_Invoices): each copies its controls into its data in the context
// before an operation and shows it afterwards.
#include "tools/fiscal_printer/TQuillonDepartments.h"
#include "tools/fiscal_printer/gui/TQuillonUiPage.h"

#include "ui_jvpg_10_Other_01_Departments.h"
#include "ui_jvpg_10_Other_02_Invoices.h"

class TQuillonDepartmentsPage : public TQuillonUiPage<Ui::jvpg_10_Other_01_Departments, TQuillonDepartments> {
public:
    explicit TQuillonDepartmentsPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;
};

class TQuillonInvoicesPage : public TQuillonUiPage<Ui::jvpg_10_Other_02_Invoices, TQuillonDepartments> {
public:
    explicit TQuillonInvoicesPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;
};
