#include "tools/cash_register/kb32/gui/TKB32ReportsPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_08_Reports.h"

TKB32ReportsPage::TKB32ReportsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_08_Reports>(page))
{
    kb32page::digitsOnly(ui_.ledGrpDeptNum);
    kb32page::positiveOnly(tool_, ui_.ledGrpDeptNum, this);
    onClick(ui_.btnGrpDeptReport, [this] { turnover(); });
    connect(ui_.cbxRepType, &QComboBox::currentIndexChanged, this, [this](int index) {
        for (QLabel* label : {ui_.lbVATLabel, ui_.lbPriceLabel, ui_.lbDeptPrice, ui_.lbDeptVAT})
            label->setEnabled(index == 1);
    });
    onClick(ui_.btnPrintOperReport, [this] {
        logic_.reports.btnPrintOperReportClick(ui_.ledFromOperID->text(), ui_.ledToOperID->text(),
                                               ui_.chbxClearOper->isChecked());
    });
    onClick(ui_.btnPLUreport, [this] {
        logic_.reports.btnPLUreportClick(ui_.cbxPLUrepType->currentIndex(), ui_.ledFromPLU->text(),
                                         ui_.ledToPLU->text());
    });
}

void TKB32ReportsPage::turnover()
{
    TKB32TurnoverValues v;
    const bool byGroup = ui_.cbxRepType->currentIndex() <= 0;
    if (!logic_.reports.btnGrpDeptReportClick(ui_.ledGrpDeptNum->text(), byGroup, v))
        return;
    ui_.lbGrpDeptSales->setText(v.lbGrpDeptSales);
    ui_.lbGrpDeptTurnover->setText(v.lbGrpDeptTurnover);
    ui_.lbGrpDeptName->setText(v.lbGrpDeptName);
    if (!byGroup) {
        ui_.lbDeptPrice->setText(v.lbDeptPrice);
        ui_.lbDeptVAT->setText(v.lbDeptVAT);
    }
}
