#include "tools/cash_register/kb32/gui/TKB32ClientsSettingsPage.h"

#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "ui_jvpg_Sub_27_Clients.h"

TKB32ClientsSettingsPage::TKB32ClientsSettingsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_27_Clients>(page))
{
    onClick(ui_.btnMOL, [this] { logic_.singles.btnMOLClick(ui_.edMOL->text()); });
    onClick(ui_.btn_KVX_Config, [this] { presetConfig(); });
}

void TKB32ClientsSettingsPage::presetConfig()
{
    QProgressBar* gauge = ui_.gClientsProgress;
    ui_.btn_KVX_Config->setEnabled(false);
    gauge->setMaximum(int(TKB32Singles::presetRows().size()));
    gauge->setValue(0);
    gauge->show();
    logic_.singles.btn_KVX_ConfigClick([gauge](int done) { gauge->setValue(done); });
    gauge->hide();
    gauge->setValue(0);
    gauge->setMaximum(100000);
    ui_.btn_KVX_Config->setEnabled(true);
    tool_.repaint();
}
