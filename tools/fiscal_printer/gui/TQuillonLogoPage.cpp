#include "tools/fiscal_printer/gui/TQuillonLogoPage.h"

#include "tools/fiscal_printer/TQuillonPrintOptions.h"

#include <QRegularExpressionValidator>

TQuillonLogoPage::TQuillonLogoPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    ui.ed_GLHEIGHT_02->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    auto& po = context().logic<TQuillonPrintOptions>();
    onClick(ui.btn_SAVELOGOOPTIONS, [&po] { po.btn_SAVELOGOOPTIONSClick(); });
}
