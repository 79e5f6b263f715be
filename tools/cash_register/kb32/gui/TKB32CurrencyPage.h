#pragma once
// The currency page: local and foreign currency and the rate.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_14_Currency;
}

class TKB32CurrencyPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_14_Currency";
    TKB32CurrencyPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readCurrency();

private:

    Ui::jvpg_Sub_14_Currency& ui_;
};
