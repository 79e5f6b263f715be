/*
 * Declares a settings page that reads its correction fields from the device logic, saves them back
 * and keeps the edits enabled to match the two check boxes.
 */
#pragma once
// The corrections page: surcharge and discount keys.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_17_Corrections;
}

class TKB32CorrectionsPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_17_Corrections";
    TKB32CorrectionsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readCorrections();

private:
    // True disables the pair of edits, false enables it.
    void allowed(bool surchargeForbidden, bool discountForbidden);
    void saveCorrections();

    Ui::jvpg_Sub_17_Corrections& ui_;
};
