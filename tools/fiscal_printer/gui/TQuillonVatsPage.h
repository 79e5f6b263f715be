#pragma once
// The tax rates, decimals and currency (jvpg_02_Vats), shown from the context's
// TQuillonTaxRatesData.
#include "tools/fiscal_printer/TQuillonTaxRatesData.h"
#include "tools/fiscal_printer/gui/TQuillonDataPage.h"

#include "ui_jvpg_02_Vats.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

class TQuillonVatsPage : public TQuillonDataPage<TQuillonTaxRatesData> {
public:
    explicit TQuillonVatsPage(Tfm_Quillon& tool);

private:
    void take(TQuillonTaxRatesData& d) override;
    void show(TQuillonTaxRatesData& d) override;

    // The label, list and rate of each group, А .. З.
    struct TGroupControls {
        QLabel* label;
        QComboBox* list;
        QLineEdit* rate;
    };
    std::array<TGroupControls, 8> groups() const;

    Ui::jvpg_02_Vats ui;
};
