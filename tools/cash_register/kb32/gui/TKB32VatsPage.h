#pragma once
// The tax rates page: which of the eight groups are allowed and their rates.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

#include <array>

class QComboBox;
class QLineEdit;
namespace Ui {
class jvpg_Sub_02_Vats;
}

class TKB32VatsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_02_Vats";
    TKB32VatsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readVATs();

private:
    void setVATs();
    // What the page shows, as the values the logic takes.
    TKB32VatValues shown() const;

    Ui::jvpg_Sub_02_Vats& ui_;
    std::array<QComboBox*, 8> allowed_;
    std::array<QLineEdit*, 8> rates_;
};
