#pragma once
// The keys page: the item each programmable key sells.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_16_Keys;
}

class TKB32KeysPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_16_Keys";
    TKB32KeysPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readKeys();

private:

    Ui::jvpg_Sub_16_Keys& ui_;
};
