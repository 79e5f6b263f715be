/*
 * Runs the reports page: handlers gather the fields, call TKA21_Reports and show department
 * figures on success. The logic is built on the context's access object, and the page keeps no
 * results of its own, so the labels hold the last successful answer. formShow selects the
 * department group for the current device flag.
 */
#include "tools/cash_register/ka21/gui/TKA21ReportsPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21ReportsPage.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTabBar>

TKA21ReportsPage::TKA21ReportsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21ReportsPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnPrintOperReport, ui_->btnPLUreport, ui_->btnGrpDeptReport});
    // One handler serves four boxes, though only cbxPLUrepType affects its result.
    for (QComboBox* box : {ui_->cbxPLUrepType, ui_->cbxDepartmentNum, ui_->cbx1, ui_->cbxStornoType})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { cbxPLUrepTypeChange(); });
    onClick(ui_->btnPrintOperReport, QStringLiteral("btnPrintOperReportClick"), [this] { logic_.btnPrintOperReportClick(); });
    onClick(ui_->btnPLUreport, QStringLiteral("btnPLUreportClick"), [this] {
        // Passed by position: report type, first and last PLU, then the ledItemsRepGrp text. A
        // field's text goes along even if it is disabled.
        logic_.btnPLUreportClick({ui_->cbxPLUrepType->currentIndex(), ui_->ledFromPLU->text(), ui_->ledToPLU->text(),
                                  ui_->ledItemsRepGrp->text()});
    });
    onClick(ui_->btnGrpDeptReport, QStringLiteral("btnGrpDeptReportClick"), [this] {
        TKA21_DepartmentValues v;
        v.cbxDepartmentNum = ui_->cbxDepartmentNum->currentText();
        // On false the handler leaves before touching the labels, so the old figures stay complete
        // instead of being partly replaced.
        if (!logic_.btnGrpDeptReportClick(v))
            return;
        ui_->lbDeptVAT->setText(v.lbDeptVAT);
        ui_->lbGrpDeptSales->setText(v.lbGrpDeptSales);
        ui_->lbGrpDeptTurnover->setText(v.lbGrpDeptTurnover);
        ui_->lbGrpDeptName->setText(v.lbGrpDeptName);
    });
    onClick(ui_->btnGrpDeptReportNew, QStringLiteral("btnGrpDeptReportNewClick"), [this] {
        TKA21_DepartmentValues v;
        // Positions are sent here, not texts; -1 stands for no selection.
        v.cbx1 = ui_->cbx1->currentIndex();
        v.cbxStornoType = ui_->cbxStornoType->currentIndex();
        if (!logic_.btnGrpDeptReportNewClick(v))
            return;
        ui_->lbDeptVATnew->setText(v.lbDeptVATnew);
        ui_->lbCntSalesReceiptDepartment->setText(v.lbCntSalesReceiptDepartment);
        ui_->lbNewDeptReceiptSum->setText(v.lbNewDeptReceiptSum);
        ui_->lbCntSalesDepartment->setText(v.lbCntSalesDepartment);
        ui_->lbNewDeptTotal->setText(v.lbNewDeptTotal);
        ui_->lbGrpDeptNameNew->setText(v.lbGrpDeptNameNew);
    });
    // Brings the PLU fields in line with the form's initial selection, for which the connections
    // above have not fired.
    cbxPLUrepTypeChange();
}

TKA21ReportsPage::~TKA21ReportsPage() = default;

void TKA21ReportsPage::formShow()
{
    const bool newer = context().state.NewDevice;
    // The two groups take opposite values of one flag, so they are never shown together.
    ui_->grpNewDepartmentOtchet->setVisible(newer);
    ui_->grpOldDepartmentOtchet->setVisible(!newer);
}

void TKA21ReportsPage::cbxPLUrepTypeChange()
{
    // Positions -1 and 0 both lock the range; 1 and above unlock it.
    const bool range = ui_->cbxPLUrepType->currentIndex() > 0;
    ui_->ledFromPLU->setEnabled(range);
    ui_->ledToPLU->setEnabled(range);
}
