#include "tools/cash_register/ka21/gui/TKA21FiscalReportsPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21FiscalReportsPage.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTabBar>

TKA21FiscalReportsPage::TKA21FiscalReportsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21FiscalReportsPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnFMrepDate, ui_->btnFMbyNumber});
    ui_->dtpFromFMdate->setDate(QDate::currentDate());
    ui_->dtpToFMdate->setDate(QDate::currentDate());
    onClick(ui_->btnFMbyNumber, QStringLiteral("btnFMbyNumberClick"), [this] { logic_.btnFMbyNumberClick(values()); });
    onClick(ui_->btnFMrepDate, QStringLiteral("btnFMrepDateClick"), [this] { logic_.btnFMrepDateClick(values()); });
}

TKA21FiscalReportsPage::~TKA21FiscalReportsPage() = default;

TKA21_FiscalReportValues TKA21FiscalReportsPage::values() const
{
    // A typed text that is no entry counts as none chosen.
    const auto entry = [](const QComboBox* box) { return box->findText(box->currentText(), Qt::MatchExactly); };
    TKA21_FiscalReportValues v;
    v.cbxFMrepType = entry(ui_->cbxFMrepType);
    v.dtpFromFMdate = ui_->dtpFromFMdate->date();
    v.dtpToFMdate = ui_->dtpToFMdate->date();
    v.ledFromFmNumber = ui_->ledFromFmNumber->text();
    v.ledToFmNumber = ui_->ledToFmNumber->text();
    v.cbxFMnumType = entry(ui_->cbxFMnumType);
    return v;
}
