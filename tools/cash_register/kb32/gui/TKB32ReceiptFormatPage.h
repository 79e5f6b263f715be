#pragma once
// The receipt-format page: what a receipt prints and how, and the logo upload.
#include "tools/cash_register/kb32/gui/TKB32Bindings.h"
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_04_ReceiptFormat;
}

class TKB32ReceiptFormatPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_04_ReceiptFormat";
    TKB32ReceiptFormatPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void readBONFormat();

private:
    TKB32FormatValues values() const;
    void show(const TKB32FormatValues& v);
    void wireLogo();
    void centerLogo();

    Ui::jvpg_Sub_04_ReceiptFormat& ui_;
    TKB32Bindings<TKB32FormatValues> bindings_;
};
