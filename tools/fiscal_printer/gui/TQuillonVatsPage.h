#pragma once
// The tax rates, decimals and currency (jvpg_02_Vats), shown from the context's
// TQuillonTaxRatesData.
#include "tools/fiscal_printer/TQuillonTaxRatesData.h"
#include "tools/fiscal_printer/gui/TQuillonDataPage.h"

#include "ui_jvpg_02_Vats.h"

#include <array>

class TQuillonVatsPage : public TQuillonDataPage<Ui::jvpg_02_Vats, TQuillonTaxRatesData> {
public:
    explicit TQuillonVatsPage(Tfm_Quillon& tool);

private:
    void take(TQuillonTaxRatesData& d) override;
    void show(TQuillonTaxRatesData& d) override;
    // Each group's label, list and rate, А .. З.
    std::array<TQuillonListRow, 8> groups() const;
    QWidget* refusedControl(int field) const;
};
