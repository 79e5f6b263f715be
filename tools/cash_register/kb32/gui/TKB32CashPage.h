#pragma once
// The cash page: money put in and taken out, and the drawer's sums.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_19_CashINOUT;
}

class TKB32CashPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_19_CashINOUT";
    TKB32CashPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);

private:
    void cash(bool out);
    Ui::jvpg_Sub_19_CashINOUT& ui_;
};
