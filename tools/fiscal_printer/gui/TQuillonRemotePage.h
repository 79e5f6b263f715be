#pragma once
// The remote-service page (jvpg_RemmoteServices): the two timers' ticks run as
// operations of the tool, the counter's and the countdown's colours are shown.
#include "tools/fiscal_printer/TQuillonRemote.h"
#include "tools/fiscal_printer/gui/TQuillonUiPage.h"

#include "ui_jvpg_RemmoteServices.h"

class TQuillonRemotePage : public TQuillonUiPage<Ui::jvpg_RemmoteServices, TQuillonRemote> {
public:
    explicit TQuillonRemotePage(Tfm_Quillon& tool);
};
