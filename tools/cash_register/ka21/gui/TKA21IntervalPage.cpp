#include "tools/cash_register/ka21/gui/TKA21IntervalPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21IntervalPage.h"

#include <QFileDialog>
#include <QPixmap>
#include <QValidator>

TKA21IntervalPage::TKA21IntervalPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21IntervalPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    ui_->cbx_WarningTime->setCurrentIndex(-1);
    connect(ui_->chbxDisableIntervalDate, &QCheckBox::toggled, this, [this] { chbxDisableIntervalDateClick(); });
    onClick(ui_->btnReadInterval, QStringLiteral("readIntervalDate"), [this] {
        TKA21_IntervalValues v = values();
        if (logic_.readIntervalDate(v))
            show(v);
    });
    onClick(ui_->btnSaveInterval, QStringLiteral("btnSaveIntervalClick"),
            [this] { logic_.btnSaveIntervalClick(values()); });
    // These two switch themselves off while they run.
    const auto own = [this](QPushButton* b, const std::function<void()>& op) {
        connect(b, &QPushButton::clicked, this, [this, b, op] {
            if (!tool_.mayRun())
                return; // refused before it touches anything
            b->setEnabled(false);
            if (run(b->objectName(), op))
                b->setEnabled(true);
        });
    };
    own(ui_->btn_Read_WarningTime, [this] {
        TKA21_IntervalValues v = values();
        logic_.read_WarningTime(v);
        ui_->cbx_WarningTime->setCurrentIndex(v.cbx_WarningTime);
    });
    own(ui_->btn_Write_WarningTime, [this] { logic_.btn_Write_WarningTimeClick(values()); });
}

TKA21IntervalPage::~TKA21IntervalPage() = default;

void TKA21IntervalPage::chbxDisableIntervalDateClick()
{
    const bool on = !ui_->chbxDisableIntervalDate->isChecked();
    ui_->ledIntervalDays->setEnabled(on);
    ui_->btnReadInterval->setEnabled(on);
}

void TKA21IntervalPage::read()
{
    TKA21_IntervalValues v = values();
    if (logic_.readIntervalDate(v))
        show(v);
    logic_.read_WarningTime(v);
    ui_->cbx_WarningTime->setCurrentIndex(v.cbx_WarningTime);
}

void TKA21IntervalPage::show(const TKA21_IntervalValues& v)
{
    ui_->ledIntervalDays->setText(v.ledIntervalDays);
    ui_->chbxDisableIntervalDate->setChecked(v.chbxDisableIntervalDate);
}

TKA21_IntervalValues TKA21IntervalPage::values() const
{
    return {ui_->ledIntervalDays->text(), ui_->chbxDisableIntervalDate->isChecked(),
            ui_->cbx_WarningTime->currentIndex()};
}
