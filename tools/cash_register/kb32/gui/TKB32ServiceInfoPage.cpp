#include "tools/cash_register/kb32/gui/TKB32ServiceInfoPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_05_ServiceInfo.h"

TKB32ServiceInfoPage::TKB32ServiceInfoPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_05_ServiceInfo>(page))
{
    kb32page::digitsOnly(ui_.ed_ServicePassword);
    onClick(ui_.btnReadService, [this] { readServiceTab(); });
    onClick(ui_.btnSaveService, [this] { saveService(); });
}

void TKB32ServiceInfoPage::readServiceTab()
{
    TKB32ServiceValues v;
    v.dtpServiceDate = ui_.dtpServiceDate->date();
    logic_.params.readServiceTab(v);
    ui_.mmoServiceMsg->setPlainText(v.mmoServiceMsg.join(QLatin1Char('\n')));
    if (v.dtpServiceDate.isValid())
        ui_.dtpServiceDate->setDate(v.dtpServiceDate);
}

void TKB32ServiceInfoPage::saveService()
{
    TKB32ServiceValues v;
    v.ed_ServicePassword = ui_.ed_ServicePassword->text();
    v.mmoServiceMsg = ui_.mmoServiceMsg->toPlainText().split(QLatin1Char('\n'));
    v.dtpServiceDate = ui_.dtpServiceDate->date();
    bool needsPassword = false;
    logic_.params.bbtnSaveServiceClick(v, needsPassword);
    if (needsPassword)
        ui_.ed_ServicePassword->setFocus();
}
