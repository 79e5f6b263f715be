#pragma once
// Departments (88 read, 87 write; jvpg_10_Other_01_Departments) and the range of
// invoice numbers (66; jvpg_10_Other_02_Invoices).
#include "tools/fiscal_printer/TQuillon_Exchange.h"

#include <QString>

class TQuillon_Departments {
public:
    static constexpr int kMaxDepartment = 1200;
    static constexpr int kLineLength = 36;

    explicit TQuillon_Departments(TQuillon_Exchange& io) : io_(io) {}

    // ---- Departments -----------------------------------------------------------------
    QString ed_DEPT_NUMB = QStringLiteral("1");
    int cbx_DEPT_TOTAX = 0; // index into "А" .. "З"; -1 none chosen
    QString ed_DEPNAME_1, ed_DEPNAME_2;
    QString lb_DEP_RecSum_1 = QStringLiteral("0"), lb_DEP_TotSum_1 = QStringLiteral("0.00");
    static const QString kTaxGroups; // "АБВГДЕЖЗ"

    bool check_DepartmentNumber();
    void clear_DepartmentView();
    bool read_Department();
    bool get_Department(); // the button: check, clear, read
    bool check_DepartmentInput();
    QString build_DepartmentInput() const;
    bool write_Department();
    bool save_Department(); // the button: check, confirmation, write
    // A Latin group letter A..H as the Cyrillic letter of the same place; other texts unchanged.
    static QString cyrillic_TaxGroup(const QString& latin);

    // ---- Invoices --------------------------------------------------------------------
    QString ed_FAKTURI_START = QStringLiteral("0"), ed_FAKTURI_END = QStringLiteral("0"),
            ed_FAKTURI_CURRENT = QStringLiteral("0");
    void clear_InvoiceView();
    bool read_InvoiceRange();
    bool check_InvoiceRangeInput();
    // The confirmation of the range; the count is the numbers the range holds.
    QString invoiceQuestion() const;
    bool write_InvoiceRange();
    bool save_InvoiceRange(); // the button: check, question, write

    QString focus;

private:
    bool refuse(const QString& text, const char* control);

    TQuillon_Exchange& io_;
};
