#include "tools/fiscal_printer/gui/TQuillonParamsPage.h"

#include "tools/fiscal_printer/TQuillonPrintOptions.h"

#include <QRegularExpressionValidator>

TQuillonParamsPage::TQuillonParamsPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    for (QLineEdit* e : {ui.ed_BARCODEHEGHT_BUL, ui.ed_GLHEIGHT_01, ui.ed_A_ILQ_Lines, ui.ed_A_ILQ_Sec})
        e->setValidator(digits);
    auto& po = context().logic<TQuillonPrintOptions>();
    onClick(ui.btn_Get_Quillon_Params, [&po] { po.read_PrintOptions(); });
    onClick(ui.btn_PRINTER_OPTIONS, [&po] { po.btn_PRINTER_OPTIONSClick(); });
}
