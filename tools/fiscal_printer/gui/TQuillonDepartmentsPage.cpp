#include "tools/fiscal_printer/gui/TQuillonDepartmentsPage.h"

TQuillonDepartmentsPage::TQuillonDepartmentsPage(Tfm_Quillon& tool) : TQuillonUiPage(tool)
{
    onClicks({{ui.btn_GET_DEPTINFO, &TQuillonDepartments::btn_GET_DEPTINFOClick},
              {ui.btn_SAVE_DEPTINFO, &TQuillonDepartments::btn_SAVE_DEPTINFOClick}});
    digitsOnly({ui.ed_DEPT_NUMB});
}

void TQuillonDepartmentsPage::toData()
{
    TQuillonDepartmentData& d = context().department;
    d.number = ui.ed_DEPT_NUMB->text();
    d.numberEditable = ownEnabled(ui.ed_DEPT_NUMB) && !ui.ed_DEPT_NUMB->isHidden();
    d.group = ui.cbx_DEPT_TOTAX->currentIndex();
    d.line1 = ui.ed_DEPNAME_1->text();
    d.line2 = ui.ed_DEPNAME_2->text();
    d.sales = ui.lb_DEP_RecSum_1->text();
    d.sum = ui.lb_DEP_TotSum_1->text();
    d.refused = TQuillonDepartmentData::None;
}

void TQuillonDepartmentsPage::fromData()
{
    TQuillonDepartmentData& d = context().department;
    showText(ui.ed_DEPT_NUMB, d.number);
    showIndex(ui.cbx_DEPT_TOTAX, d.group);
    showText(ui.ed_DEPNAME_1, d.line1);
    showText(ui.ed_DEPNAME_2, d.line2);
    showText(ui.lb_DEP_RecSum_1, d.sales);
    showText(ui.lb_DEP_TotSum_1, d.sum);
    focusRefused(d.refused, {nullptr, ui.ed_DEPT_NUMB, ui.cbx_DEPT_TOTAX, ui.ed_DEPNAME_1, ui.ed_DEPNAME_2});
}

// ---- Invoices --------------------------------------------------------------------------------

TQuillonInvoicesPage::TQuillonInvoicesPage(Tfm_Quillon& tool) : TQuillonUiPage(tool)
{
    onClicks({{ui.btn_GET_INVOICES, &TQuillonDepartments::btn_GET_INVOICESClick},
              {ui.btn_SAVE_INVOICES, &TQuillonDepartments::btn_SAVE_INVOICESClick}});
    digitsOnly({ui.ed_FAKTURI_START, ui.ed_FAKTURI_END, ui.ed_FAKTURI_CURRENT});
}

void TQuillonInvoicesPage::toData()
{
    TQuillonInvoicesData& d = context().invoices;
    d.start = ui.ed_FAKTURI_START->text();
    d.end = ui.ed_FAKTURI_END->text();
    d.current = ui.ed_FAKTURI_CURRENT->text();
    d.refused = TQuillonInvoicesData::None;
}

void TQuillonInvoicesPage::fromData()
{
    TQuillonInvoicesData& d = context().invoices;
    showText(ui.ed_FAKTURI_START, d.start);
    showText(ui.ed_FAKTURI_END, d.end);
    showText(ui.ed_FAKTURI_CURRENT, d.current);
    focusRefused(d.refused, {nullptr, ui.ed_FAKTURI_START, ui.ed_FAKTURI_END});
}
