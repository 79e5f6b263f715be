#include "tools/fiscal_printer/gui/TQuillonVatsPage.h"

#include "tools/fiscal_printer/TQuillonTaxRates.h"

#include <QComboBox>

TQuillonVatsPage::TQuillonVatsPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto& tr = context().logic<TQuillonTaxRates>();
    TQuillonValues& v = context().values;
    onClick(ui.btn_Get_Stavki, [this, &tr, &v] {
        v.setEnabled(QStringLiteral("btn_Get_Stavki"), false);
        v.setEnabled(QStringLiteral("btn_SET_DECIMALS"), false);
        repaint_Now();
        tr.read_TaxRates(); // enables the write button only after a reading
        v.setEnabled(QStringLiteral("btn_Get_Stavki"), true);
    });
    onClick(ui.btn_SET_DECIMALS, [&tr] { tr.write_TaxRates(); });
    for (int g = 0; g < 8; ++g)
        if (auto* list = findChild<QComboBox*>(TQuillonTaxRates::listOf(g)))
            onActivated(list, [&tr] { tr.cbx_cTaxReg_A_BULChange(); });
}
