#pragma once
// The operators page (jvpg_10_Other_04_Operators): code, name, passwords and counters
// copied into the context's TQuillonOperatorData before an operation and shown from it
// afterwards; the show-passwords box switches the passwords' echo.
#include "tools/fiscal_printer/TQuillonOperatorData.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_10_Other_04_Operators.h"

#include <array>

class QLabel;

class TQuillonOperatorsPage : public TQuillonPage {
public:
    explicit TQuillonOperatorsPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;

private:
    std::array<QLabel*, 9> counterLabels() const;
    QWidget* control(TQuillonOperatorData::Field field) const;

    Ui::jvpg_10_Other_04_Operators ui;
};
