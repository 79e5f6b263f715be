#pragma once
// The emergency page (jvpg_11_PanickOperation): the open receipt's state and the
// emergency button shown from the context's TQuillonPanicData; the buttons recover the
// receipt or print the test receipt.
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_11_PanickOperation.h"

class TQuillonPanicPage : public TQuillonPage {
public:
    explicit TQuillonPanicPage(Tfm_Quillon& tool);

    void fromData() override;

private:
    Ui::jvpg_11_PanickOperation ui;
};
