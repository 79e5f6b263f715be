#pragma once
// The end-of-day page: the X and Z reports and the day's totals they bring back.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

#include <array>

class QLabel;
namespace Ui {
class jvpg_Sub_07_EndOfDay;
}

class TKB32EndOfDayPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_07_EndOfDay";
    TKB32EndOfDayPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);

private:
    void dayReport(bool x);
    Ui::jvpg_Sub_07_EndOfDay& ui_;
    std::array<QLabel*, 8> vat_;
    std::array<QLabel*, 8> stornoVat_;
};
