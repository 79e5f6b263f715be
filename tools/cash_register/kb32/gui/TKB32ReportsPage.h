#pragma once
// The reports page: turnover of a group or department, operators' and items' reports.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_08_Reports;
}

class TKB32ReportsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_08_Reports";
    TKB32ReportsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);

private:
    void turnover();
    Ui::jvpg_Sub_08_Reports& ui_;
};
