#pragma once
// The TCP/IP page (jvpg_10_Other_06_TCPIP): its edits and boxes copied into the
// context's TQuillonNetworkData before an operation and shown from it afterwards; the
// service jumper box enables the MAC address.
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_10_Other_06_TCPIP.h"

#include <array>

class QLineEdit;

class TQuillonNetworkPage : public TQuillonPage {
public:
    explicit TQuillonNetworkPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;

private:
    std::array<QLineEdit*, 4> fieldEdits() const;

    Ui::jvpg_10_Other_06_TCPIP ui;
};
