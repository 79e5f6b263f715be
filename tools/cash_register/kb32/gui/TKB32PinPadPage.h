#pragma once
// The PinPad page: the payment terminal's port and kind.
#include "tools/cash_register/kb32/gui/TKB32Bindings.h"
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_26_PinPad;
}

class TKB32PinPadPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_26_PinPad";
    TKB32PinPadPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readPPad();

private:
    TKB32PinPadValues values() const;
    void typeChanged(int index);

    Ui::jvpg_Sub_26_PinPad& ui_;
    TKB32Bindings<TKB32PinPadValues> bindings_;
};
