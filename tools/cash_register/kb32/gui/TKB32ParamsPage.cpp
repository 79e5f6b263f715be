#include "tools/cash_register/kb32/gui/TKB32ParamsPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "ui_jvpg_Sub_03_Params.h"

using namespace kb32page;

TKB32ParamsPage::TKB32ParamsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_03_Params>(page))
{
    for (QLineEdit* edit : {ui_.ledLogical, ui_.ledAutoOff, ui_.ledBckLightOff, ui_.ledBarcodeMask})
        edits_[edit->objectName()] = edit;
    lists_[ui_.cbxBarcodeCount->objectName()] = ui_.cbxBarcodeCount;
    for (QCheckBox* box : {ui_.chbxExtendedBon, ui_.chbxNoPasswords, ui_.chbxAutoExitAfterTotal, ui_.chbxVoidPassword,
                           ui_.chbxDoveriteli, ui_.chbxOpenDrawer, ui_.chbxZconnectOperator, ui_.chbxZconnectDept,
                           ui_.chbxZconnectItems, ui_.chbxZnullItems, ui_.chbxZconnectStock, ui_.chbxZconnectKasa,
                           ui_.chbxUsePeriodicReports, ui_.chbxAutoMonthlyReport, ui_.chbxMidnightWarning,
                           ui_.chbx_DisableMotorOverheatingAlarm, ui_.chbx_HideSingleItemInfoOnSells,
                           ui_.chbx_Config901, ui_.chbx_PrintAutoZreport})
        boxes_[box->objectName()] = box;
    for (QLineEdit* edit : {ui_.ledLogical, ui_.ledAutoOff, ui_.ledBckLightOff}) {
        digitsOnly(edit);
        positiveOnly(tool_, edit, this);
    }
    onClick(ui_.btnReadParams, [this] { readParamsTab(); });
    onClick(ui_.bbtnSetParameters, [this] { setParameters(); });
    readWith([this] { readParamsTab(); });
}

void TKB32ParamsPage::readParamsTab()
{
    TKB32ParamValues v;
    if (!logic_.params.readParamsTab(v))
        return;
    for (const auto& [name, value] : v.texts) {
        if (const auto edit = edits_.find(name); edit != edits_.end())
            edit->second->setText(value);
        else if (const auto list = lists_.find(name); list != lists_.end())
            selectText(list->second, value);
    }
    for (const auto& [name, on] : v.boxes)
        if (const auto box = boxes_.find(name); box != boxes_.end())
            box->second->setChecked(on);
    ui_.cbx_BlockOnAutoZreport->setCurrentIndex(v.cbx_BlockOnAutoZreport);
}

void TKB32ParamsPage::setParameters()
{
    TKB32ParamValues v;
    for (const TKB32Param& p : TKB32Params::readOrder()) {
        const QString name = QLatin1String(p.control);
        if (const auto edit = edits_.find(name); edit != edits_.end())
            v.texts[name] = edit->second->text();
        else if (const auto box = boxes_.find(name); box != boxes_.end())
            v.boxes[name] = box->second->isChecked();
        else if (const auto list = lists_.find(name); list != lists_.end())
            v.texts[name] = text(list->second);
    }
    v.cbx_BlockOnAutoZreport = ui_.cbx_BlockOnAutoZreport->currentIndex();
    logic_.params.bbtnSetParametersClick(v);
}
