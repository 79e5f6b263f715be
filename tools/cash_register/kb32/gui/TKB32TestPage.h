#pragma once
// The emergency page.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_21_Test;
}

class TKB32TestPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_21_Test";
    TKB32TestPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);

private:

    Ui::jvpg_Sub_21_Test& ui_;
};
