#pragma once
// The configuration switches (jvpg_10_Other_05_Switches): the lists and the switch
// string copied into the context's TQuillonSwitchesData before an operation and shown
// from it afterwards.
#include "tools/fiscal_printer/TQuillonSwitchesData.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_10_Other_05_Switches.h"

#include <array>

class TQuillonSwitchesPage : public TQuillonPage {
public:
    explicit TQuillonSwitchesPage(Tfm_Quillon& tool);

    // The page-change reaction: the switches read, else those of the identification.
    void shown() override;
    void toData() override;
    void fromData() override;

private:
    std::array<QComboBox*, TQuillonSwitchesData::FlagCount> flagLists() const;

    Ui::jvpg_10_Other_05_Switches ui;
};
