/*
 * Shows the departments in a grid and sends the whole grid back on saving. Both directions use
 * TKB32DepartmentRow, so the column order in the save handler and in readDepartment() must stay
 * the same: number, text, price, VAT.
 */
#include "tools/cash_register/kb32/gui/TKB32DepartmentsPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_12_Departments.h"

using namespace kb32page;

TKB32DepartmentsPage::TKB32DepartmentsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_12_Departments>(page))
{
    limitColumn(ui_.dbg_Department, 1, TKB32Page::kDepartmentLength);
    onClick(ui_.btnReadDept, [this] { readDepartment(); });
    onClick(ui_.bbtnSetDept, [this] {
        const QTableWidget* t = ui_.dbg_Department;
        std::vector<TKB32DepartmentRow> rows;
        // Every row of the grid goes out, changed or not; column 0 is turned back into a number.
        for (int r = 0; r < t->rowCount(); ++r)
            rows.push_back({number(cell(t, r, 0)), cell(t, r, 1), cell(t, r, 2), cell(t, r, 3)});
        logic_.lists.bbtnSetDeptClick(rows);
    });
    readWith([this] { readDepartment(); });
}

void TKB32DepartmentsPage::readDepartment()
{
    std::vector<TKB32DepartmentRow> rows;
    logic_.lists.readDepartment(rows);
    showRows(ui_.dbg_Department, rows, [](const TKB32DepartmentRow& r) {
        return QStringList{QString::number(r.ID), r.Text, r.Price, r.VAT};
    });
}
