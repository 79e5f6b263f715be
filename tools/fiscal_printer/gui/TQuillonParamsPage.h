#pragma once
// The print options (jvpg_03_Params), shown from the context's TQuillonPrintOptionsData.
#include "tools/fiscal_printer/TQuillonPrintOptionsData.h"
#include "tools/fiscal_printer/gui/TQuillonDataPage.h"

#include "ui_jvpg_03_Params.h"

#include <array>

class TQuillonParamsPage : public TQuillonDataPage<TQuillonPrintOptionsData> {
public:
    explicit TQuillonParamsPage(Tfm_Quillon& tool);

private:
    void take(TQuillonPrintOptionsData& d) override;
    void show(TQuillonPrintOptionsData& d) override;

    // Each list of TQuillonPrintOptionsData::TList with its label.
    struct TListControls {
        QComboBox* list;
        QLabel* label;
    };
    std::array<TListControls, TQuillonPrintOptionsData::kListCount> lists() const;

    Ui::jvpg_03_Params ui;
};
