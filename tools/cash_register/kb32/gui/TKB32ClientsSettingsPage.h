#pragma once
// The settings on the clients page: the responsible person and the preset configuration (the client grid itself is TKB32ClientsPage).
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_27_Clients;
}

class TKB32ClientsSettingsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_27_Clients";
    TKB32ClientsSettingsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);

private:
    void presetConfig();

    Ui::jvpg_Sub_27_Clients& ui_;
};
