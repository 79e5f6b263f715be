#include "tools/cash_register/ka21/gui/TKA21VatsPage.h"

#include "shell/ModelTraits.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrCaptions.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21VatsPage.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <set>

namespace {

QComboBox* vatBox(Ui::TKA21VatsPage& ui, int i)
{
    QComboBox* boxes[] = {ui.cbxVAT1, ui.cbxVAT2, ui.cbxVAT3, ui.cbxVAT4, ui.cbxVAT5, ui.cbxVAT6, ui.cbxVAT7, ui.cbxVAT8};
    return boxes[i];
}

QLineEdit* vatEdit(Ui::TKA21VatsPage& ui, int i)
{
    QLineEdit* edits[] = {ui.edVAT_1, ui.edVAT_2, ui.edVAT_3, ui.edVAT_4, ui.edVAT_5, ui.edVAT_6, ui.edVAT_7, ui.edVAT_8};
    return edits[i];
}

} // namespace

TKA21VatsPage::TKA21VatsPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21VatsPage>()), logic_(tool.context().access)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnSetVAT});
    setReadButton(ui_->btnReadVATs);
    for (int i = 0; i < 8; ++i) {
        vatBox(*ui_, i)->setCurrentIndex(0);
        vatEdit(*ui_, i)->setEnabled(false);
        connect(vatBox(*ui_, i), &QComboBox::currentIndexChanged, this, [this, i] { cbxVAT1Change(i); });
    }
    onClick(ui_->btnReadVATs, QStringLiteral("readVATs"), [this] { read(); });
    onClick(ui_->btnSetVAT, QStringLiteral("btnSetVATClick"), [this] { logic_.btnSetVATClick(values()); });
}

TKA21VatsPage::~TKA21VatsPage() = default;

void TKA21VatsPage::cbxVAT1Change(int group)
{
    vatEdit(*ui_, group)->setEnabled(vatBox(*ui_, group)->currentIndex() == 1);
}

void TKA21VatsPage::read()
{
    TKA21_VatValues v = values();
    if (logic_.readVATs(v))
        show(v);
}

void TKA21VatsPage::show(const TKA21_VatValues& v)
{
    for (int i = 0; i < 8; ++i) {
        vatBox(*ui_, i)->setCurrentIndex(v.allowed[i] ? 1 : 0);
        vatEdit(*ui_, i)->setText(v.rates[i]);
        cbxVAT1Change(i);
    }
}

TKA21_VatValues TKA21VatsPage::values() const
{
    TKA21_VatValues v;
    for (int i = 0; i < 8; ++i) {
        v.allowed[i] = vatBox(*ui_, i)->currentIndex() == 1;
        v.rates[i] = vatEdit(*ui_, i)->text();
    }
    return v;
}
