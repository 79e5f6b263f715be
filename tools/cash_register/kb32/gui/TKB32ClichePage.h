#pragma once
// The header page: the header and footer lines, the device's clock.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_01_Clishe;
}

class TKB32ClichePage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_01_Clishe";
    TKB32ClichePage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void formShow(int model) override;
    void readCliche();

private:
    TKB32ClicheValues values() const;
    void show(const TKB32ClicheValues& v);
    void exportLines();
    void importLines();

    Ui::jvpg_Sub_01_Clishe& ui_;
};
