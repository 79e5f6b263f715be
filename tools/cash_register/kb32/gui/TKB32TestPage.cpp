#include "tools/cash_register/kb32/gui/TKB32TestPage.h"

#include "ui_jvpg_Sub_21_Test.h"

TKB32TestPage::TKB32TestPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_21_Test>(page))
{
    onClick(ui_.btnPanicOp, [this] { logic_.reports.btnPanicOpClick(); });
}
