#pragma once
// The additional payments page (jvpg_10_Other_03_ExtPayments): its eleven names copied
// into the context's TQuillonPaymentsData before an operation and shown from it afterwards.
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_10_Other_03_ExtPayments.h"

#include <array>

class QLineEdit;

class TQuillonPaymentsPage : public TQuillonPage {
public:
    explicit TQuillonPaymentsPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;

private:
    std::array<QLineEdit*, 11> nameEdits() const;

    Ui::jvpg_10_Other_03_ExtPayments ui;
};
