#pragma once
// Departments (88 read, 87 write; page jvpg_10_Other_01_Departments) and the range of
// invoice numbers (66; page jvpg_10_Other_02_Invoices).
#include "tools/fiscal_printer/TQuillonLogic.h"

class TQuillonDepartments : public TQuillonLogic {
public:
    using TQuillonLogic::TQuillonLogic;

    static constexpr int kMaxDepartment = 1200;
    static constexpr int kLineLength = 36;
    static const QString kTaxGroups; // "АБВГДЕЖЗ", the items of cbx_DEPT_TOTAX

    void btn_GET_DEPTINFOClick();
    void btn_SAVE_DEPTINFOClick();
    bool check_DepartmentNumber();
    void clear_DepartmentView();
    bool read_Department();
    bool check_DepartmentInput();
    QString build_DepartmentInput();
    bool write_Department();
    // A Latin group letter A..H as the Cyrillic letter of the same place; other texts unchanged.
    static QString cyrillic_TaxGroup(const QString& latin);

    void btn_GET_INVOICESClick();
    void btn_SAVE_INVOICESClick();
    void clear_InvoiceView();
    bool read_InvoiceRange();
    bool check_InvoiceRangeInput();
    // The confirmation's text: the count is the numbers the range holds, both ends included.
    QString invoiceQuestion();
    bool write_InvoiceRange();

private:
    // A validation alert; the refused field's control takes the focus afterwards.
    template <class F>
    void refuseField(const QString& text, F& refused, F field)
    {
        alert(text);
        refused = field;
    }
};
