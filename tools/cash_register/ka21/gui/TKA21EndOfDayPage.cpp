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
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21EndOfDayPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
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
    // The labels are found by "lbVat_" and the group number, in any letter case.
    for (int g = 0; g < 8; ++g)
        for (QLabel* l : findChildren<QLabel*>())
            if (l->objectName().compare(QStringLiteral("lbVat_%1").arg(g + 1), Qt::CaseInsensitive) == 0)
                l->setText(v.lbVat[g]);
}
