#include "tools/cash_register/kb32/gui/TKB32VatsPage.h"

#include "tools/cash_register/kb32/TKB32Raise.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "ui_jvpg_Sub_02_Vats.h"

TKB32VatsPage::TKB32VatsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page),
      ui_(kb32Ui<Ui::jvpg_Sub_02_Vats>(page)),
      allowed_{ui_.cbxVAT1, ui_.cbxVAT2, ui_.cbxVAT3, ui_.cbxVAT4, ui_.cbxVAT5, ui_.cbxVAT6, ui_.cbxVAT7, ui_.cbxVAT8},
      rates_{ui_.edVAT_1, ui_.edVAT_2, ui_.edVAT_3, ui_.edVAT_4, ui_.edVAT_5, ui_.edVAT_6, ui_.edVAT_7, ui_.edVAT_8}
{
    onClick(ui_.btnReadVATs, [this] { readVATs(); });
    onClick(ui_.bbtnSetVAT, [this] { setVATs(); });
    for (std::size_t g = 0; g < allowed_.size(); ++g) {
        QLineEdit* rate = rates_[g];
        connect(allowed_[g], &QComboBox::currentIndexChanged, rate, [rate](int index) { rate->setEnabled(index > 0); });
    }
    readWith([this] { readVATs(); });
}

void TKB32VatsPage::readVATs()
{
    // A failed reading says so and leaves the page as it was.
    TKB32VatValues v = shown();
    bool read = false;
    try {
        read = logic_.cliche.readVATs(v);
    } catch (const TKB32LinkLost& e) {
        tool_.messages().alert(e.text());
    } catch (const std::exception& e) {
        tool_.messages().plainMessage(QString::fromUtf8(e.what()));
    }
    if (!read)
        return;
    for (std::size_t g = 0; g < allowed_.size(); ++g) {
        allowed_[g]->setCurrentIndex(v.allowed[g] ? 1 : 0);
        rates_[g]->setText(v.rates[g]);
        rates_[g]->setEnabled(v.rateEnabled[g]);
    }
}

TKB32VatValues TKB32VatsPage::shown() const
{
    TKB32VatValues v;
    for (std::size_t g = 0; g < allowed_.size(); ++g) {
        v.allowed[g] = allowed_[g]->currentIndex() > 0;
        v.rates[g] = rates_[g]->text();
        v.rateEnabled[g] = v.allowed[g];
    }
    return v;
}

void TKB32VatsPage::setVATs()
{
    logic_.cliche.bbtnSetVATClick(shown());
}
