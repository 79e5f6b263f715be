#pragma once
// The fiscal-memory reports page: by date and by number.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_09_FiscalReports;
}

class TKB32FiscalReportsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_09_FiscalReports";
    TKB32FiscalReportsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);

private:

    Ui::jvpg_Sub_09_FiscalReports& ui_;
};
