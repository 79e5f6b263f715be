#pragma once
// The fiscalisation page: serial and fiscal-memory numbers, the owner's identifier and name.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_06_Fiscalization;
}

class TKB32FiscalizationPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_06_Fiscalization";
    TKB32FiscalizationPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readFiscTab();

private:
    TKB32FiscalValues values() const;
    void setEIK();
    Ui::jvpg_Sub_06_Fiscalization& ui_;
};
