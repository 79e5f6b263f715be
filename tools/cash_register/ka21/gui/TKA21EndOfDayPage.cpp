#include "tools/cash_register/ka21/gui/TKA21EndOfDayPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21EndOfDayPage.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTabBar>

TKA21EndOfDayPage::TKA21EndOfDayPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21EndOfDayPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnPrintZ, ui_->btnPrintX});
    onClick(ui_->btnPrintX, QStringLiteral("btnPrintXClick"), [this] {
        logic_.btnPrintXClick(v_);
        show(v_);
    });
    onClick(ui_->btnPrintZ, QStringLiteral("btnPrintZClick"), [this] {
        logic_.btnPrintZClick(v_);
        show(v_);
    });
}

TKA21EndOfDayPage::~TKA21EndOfDayPage() = default;

void TKA21EndOfDayPage::show(const TKA21_EndOfDayValues& v)
{
    ui_->lbZnumVal->setText(v.lbZnumVal);
    ui_->lbTotal->setText(v.lbTotal);
    // the group labels А .. З ("lbVAT_4" keeps its letter case of the form)
    QLabel* const groups[] = {ui_->lbVat_1, ui_->lbVat_2, ui_->lbVat_3, ui_->lbVAT_4,
                              ui_->lbVat_5, ui_->lbVat_6, ui_->lbVat_7, ui_->lbVat_8};
    for (int g = 0; g < 8; ++g)
        groups[g]->setText(v.lbVat[g]);
}
