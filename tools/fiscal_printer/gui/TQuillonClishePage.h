#pragma once
// The header and footer lines and the clock (jvpg_01_Clishe): its controls copied into
// the context's TQuillonClisheData before an operation and shown from it afterwards.
#include "tools/fiscal_printer/TQuillonClisheData.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_01_Clishe.h"

class TQuillonClishePage : public TQuillonPage {
public:
    explicit TQuillonClishePage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;
    // F5 (or the page's auto-refresh): header, footer and clock; the memos show their
    // first line afterwards, also after a failure.
    void refresh(bool read) override;

private:
    void put_MemoCaretsAtStart();

    Ui::jvpg_01_Clishe ui;
    TQuillonClisheData shown_; // what the controls show, so that only changes are written
};
