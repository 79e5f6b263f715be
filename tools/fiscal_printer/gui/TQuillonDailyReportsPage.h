#pragma once
// The day's end (jvpg_07_ZXReports): the eight report buttons, the N option and the
// totals copied into the context's TQuillonDailyReportsData before an operation and
// shown from it afterwards.
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_07_ZXReports.h"

#include <array>

class TQuillonDailyReportsPage : public TQuillonPage {
public:
    explicit TQuillonDailyReportsPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;

private:
    std::array<QLabel*, 8> totalLabels() const;

    Ui::jvpg_07_ZXReports ui;
};
