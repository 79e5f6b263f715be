#pragma once
// The remote-service page (jvpg_RemmoteServices): the two timers' ticks run as
// operations of the tool; the labels, their colours and the button are shown from the
// context's TQuillonRemoteData.
#include "tools/fiscal_printer/TQuillonRemote.h"
#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "ui_jvpg_RemmoteServices.h"

#include <array>

class TQuillonRemotePage : public TQuillonPage {
public:
    explicit TQuillonRemotePage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;

private:
    std::array<QLabel*, TQuillonRemoteData::LabelCount> labels() const;

    Ui::jvpg_RemmoteServices ui;
};
