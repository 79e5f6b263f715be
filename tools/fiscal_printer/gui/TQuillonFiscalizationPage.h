#pragma once
// Fiscalisation and the tax identification number (jvpg_05_Fiscalization): the numbers
// copied into the context's TQuillonFiscalizationData before an operation and shown from
// it afterwards. Its SIM card group is not offered.
#include "tools/fiscal_printer/TQuillonFiscalization.h"
#include "tools/fiscal_printer/gui/TQuillonUiPage.h"

#include "ui_jvpg_05_Fiscalization.h"

class TQuillonFiscalizationPage : public TQuillonUiPage<Ui::jvpg_05_Fiscalization, TQuillonFiscalization> {
public:
    explicit TQuillonFiscalizationPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;
};
