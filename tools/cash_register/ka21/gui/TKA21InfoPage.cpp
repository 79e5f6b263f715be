#include "tools/cash_register/ka21/gui/TKA21InfoPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TCommandsItem.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21InfoPage.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTabBar>

TKA21InfoPage::TKA21InfoPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21InfoPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnGetFiscInfo});
    connect(ui_->cbxFiscInfo, &QComboBox::currentIndexChanged, this, [this] { FiscInfoControls(); });
    onClick(ui_->btnGetFiscInfo, QStringLiteral("btnGetFiscInfoClick"), [this] {
        TKA21_FiscalInfoValues v;
        v.cbxFiscInfo = ui_->cbxFiscInfo->currentIndex();
        v.ledFromZNum = ui_->ledFromZNum->text();
        v.ledToZNum = ui_->ledToZNum->text();
        if (logic_.btnGetFiscInfoClick(v))
            ui_->mmoFiscInfo->setPlainText(v.mmoFiscInfo.join(QLatin1Char('\n')));
    });
    FiscInfoControls();
}

TKA21InfoPage::~TKA21InfoPage() = default;

void TKA21InfoPage::formShow()
{
    const int chosen = std::max(0, ui_->cbxFiscInfo->currentIndex());
    ui_->cbxFiscInfo->clear();
    ui_->cbxFiscInfo->addItems(TKA21_Reports::fiscInfoEntries(context().state.NewDevice));
    ui_->cbxFiscInfo->setCurrentIndex(std::min(chosen, ui_->cbxFiscInfo->count() - 1));
    FiscInfoControls();
}

void TKA21InfoPage::FiscInfoControls()
{
    ui_->ledToZNum->setEnabled(TKA21_Reports::fiscInfoTakesRange(ui_->cbxFiscInfo->currentIndex()));
}
