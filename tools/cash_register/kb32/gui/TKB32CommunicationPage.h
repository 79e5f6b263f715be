/*
 * Declares a settings page whose fields travel as one TKB32CommsValues: values() returns such a
 * set, show() takes one, and bindings_ is typed on the same struct.
 */
#pragma once
// The communication page: the device's ports, LAN and Bluetooth settings.
#include "tools/cash_register/kb32/gui/TKB32Bindings.h"
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_24_Communication;
}

class TKB32CommunicationPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_24_Communication";
    TKB32CommunicationPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);
    void formShow(int model) override;
    void readCommunications();

private:
    TKB32CommsValues values() const;
    void show(const TKB32CommsValues& v);
    void dhcpChanged(bool on);

    // A reference, so the form object must outlive this page object.
    Ui::jvpg_Sub_24_Communication& ui_;
    TKB32Bindings<TKB32CommsValues> bindings_;
};
