#pragma once
// The payments page: the payment kinds, which are forbidden and their revenue-agency type.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_13_Payments;
}

class TKB32PaymentsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_13_Payments";
    TKB32PaymentsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readPayments();

private:
    void savePayments();

    Ui::jvpg_Sub_13_Payments& ui_;
};
