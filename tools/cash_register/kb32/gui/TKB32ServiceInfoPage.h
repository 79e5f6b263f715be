#pragma once
// The service page: the service message, date and password.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_05_ServiceInfo;
}

class TKB32ServiceInfoPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_05_ServiceInfo";
    TKB32ServiceInfoPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readServiceTab();

private:
    void saveService();

    Ui::jvpg_Sub_05_ServiceInfo& ui_;
};
