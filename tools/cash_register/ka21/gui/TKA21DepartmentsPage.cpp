/*
 * Shows the departments in an editable grid and hands the edited rows back to the list logic for
 * saving. The base page is given the read method as a member pointer, and show() draws the rows
 * from rows_. Edits live only in the grid, so a save collects them again with values().
 */
#include "tools/cash_register/ka21/gui/TKA21DepartmentsPage.h"

#include "tools/common/TToolDecimal.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21DepartmentsPage.h"

#include <QSignalBlocker>
#include <QTableWidget>

using ka21page::fillGrid;
using ka21page::gridRows;
using ka21page::limitText;

namespace {

// Must follow the column order show() uses: number, name, price, tax group.
constexpr int kPriceColumn = 2;

} // namespace

TKA21DepartmentsPage::TKA21DepartmentsPage(Tfm_Tallion_KA21& tool)
    : TKA21ListPage(tool, &TKA21_Lists::readDepartment), ui_(std::make_unique<Ui::TKA21DepartmentsPage>())
{
    ui_->setupUi(this);
    setActionControls({ui_->btnReadDept, ui_->btnSetDept});
    setReadButton(ui_->btnReadDept);
    limitText(ui_->dbgDepartment, 1, TKA21_Lists::kDepartmentNameLength);
    // A price holds two decimals: a typed 0.999 shows as the 0.99 the device gets.
    connect(ui_->dbgDepartment, &QTableWidget::itemChanged, this, [](QTableWidgetItem* item) {
        if (item->column() != kPriceColumn)
            return;
        const std::optional<TToolDecimal> price = TToolDecimal::parse(item->text());
        // Text that is no number, or has at most two decimals, is left as typed.
        if (price && price->decimals() > 2) {
            // setText would emit itemChanged again and re-enter this handler; the blocker prevents
            // that.
            const QSignalBlocker quiet(item->tableWidget());
            item->setText(price->format(2));
        }
    });
    onClick(ui_->btnReadDept, QStringLiteral("readDepartment"), [this] { read(); });
    onClick(ui_->btnSetDept, QStringLiteral("btnSetDeptClick"), [this] { logic_.btnSetDeptClick(values()); });
    // Draws the headings before the first read.
    show();
}

TKA21DepartmentsPage::~TKA21DepartmentsPage() = default;

void TKA21DepartmentsPage::show()
{
    std::vector<QStringList> rows;
    // The price gets two decimals, so 1.5 is shown as 1.50.
    for (const TKA21_Department& d : rows_)
        rows.push_back({QString::number(d.ID), d.Text, QString::asprintf("%.2f", d.Price), QString::number(d.VAT)});
    fillGrid(ui_->dbgDepartment,
             {QStringLiteral("Департамент"), QStringLiteral("Име"), QStringLiteral("Цена"), QStringLiteral("Данъчна група")},
             rows, {0});
}

std::vector<TKA21_Department> TKA21DepartmentsPage::values() const
{
    std::vector<TKA21_Department> out;
    // The struct takes the tax group before the price, while the grid has the price first, so
    // column 3 is read ahead of column 2. A department number that does not parse becomes 0.
    for (const QStringList& r : gridRows(ui_->dbgDepartment))
        out.push_back({r.value(0).toInt(), r.value(1), int(TKA21Access::toInteger(r.value(3))),
                       TKA21_Lists::priceTyped(r.value(0).toInt(), r.value(2))});
    return out;
}
