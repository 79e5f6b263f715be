#pragma once
// The stock groups page.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_22_StockGrp;
}

class TKB32StockGroupsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_22_StockGrp";
    TKB32StockGroupsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readStockGrps();

private:

    Ui::jvpg_Sub_22_StockGrp& ui_;
};
