#pragma once
// The units page: the names of the measure units.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_25_MeasureUnits;
}

class TKB32MeasureUnitsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_25_MeasureUnits";
    TKB32MeasureUnitsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readMeasures();

private:

    Ui::jvpg_Sub_25_MeasureUnits& ui_;
};
