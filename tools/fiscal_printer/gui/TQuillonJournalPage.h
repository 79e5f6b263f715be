#pragma once
// The journal reading page (jvpg_09_KLEN_03): the lines read appear in mem_KLEN as
// they arrive, the window paints and takes the stop button's click between two
// portions, and the view is saved as a text file.
#include "tools/fiscal_printer/TQuillonJournal.h"
#include "tools/fiscal_printer/gui/TQuillonUiPage.h"

#include "ui_jvpg_09_KLEN_03.h"

class TQuillonJournalPage : public TQuillonUiPage<Ui::jvpg_09_KLEN_03, TQuillonJournal> {
public:
    explicit TQuillonJournalPage(Tfm_Quillon& tool);
    void setBusy(bool busy) override;
};
