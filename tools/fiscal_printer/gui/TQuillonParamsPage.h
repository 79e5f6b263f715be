#pragma once
// The print options (jvpg_03_Params), shown from the context's TQuillonPrintOptionsData.
#include "tools/fiscal_printer/TQuillonPrintOptionsData.h"
#include "tools/fiscal_printer/gui/TQuillonDataPage.h"

#include "ui_jvpg_03_Params.h"

#include <array>

class TQuillonParamsPage : public TQuillonDataPage<Ui::jvpg_03_Params, TQuillonPrintOptionsData> {
public:
    explicit TQuillonParamsPage(Tfm_Quillon& tool);

private:
    void take(TQuillonPrintOptionsData& d) override;
    void show(TQuillonPrintOptionsData& d) override;
    // The lists of TQuillonPrintOptionsData::TList with their labels.
    std::array<TQuillonListRow, TQuillonPrintOptionsData::kListCount> lists() const;
    QWidget* refusedControl(int field) const;
};
