#pragma once
// The journal pages: its information, differences and Z report check
// (jvpg_09_KLEN_01), printing by date-times or numbers (jvpg_09_KLEN_02), and reading
// (jvpg_09_KLEN_03), where the lines read appear in mem_KLEN as they arrive, the window
// paints and takes the stop button's click between two portions, and the view is saved
// as a text file. Each copies its controls into its data in the context before an
// operation and shows it afterwards.
#include "tools/fiscal_printer/TQuillonJournal.h"
#include "tools/fiscal_printer/gui/TQuillonUiPage.h"

#include "ui_jvpg_09_KLEN_01.h"
#include "ui_jvpg_09_KLEN_02.h"
#include "ui_jvpg_09_KLEN_03.h"

#include <array>

class TQuillonJournalInfoPage : public TQuillonUiPage<Ui::jvpg_09_KLEN_01, TQuillonJournal> {
public:
    explicit TQuillonJournalInfoPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;

private:
    std::array<QLabel*, 6> infoLabels() const;
    std::array<QLabel*, 6> checkLabels() const;
};

class TQuillonJournalPrintPage : public TQuillonUiPage<Ui::jvpg_09_KLEN_02, TQuillonJournal> {
public:
    explicit TQuillonJournalPrintPage(Tfm_Quillon& tool);

    void shown() override;
    void toData() override;
    void fromData() override;
};

class TQuillonJournalPage : public TQuillonUiPage<Ui::jvpg_09_KLEN_03, TQuillonJournal> {
public:
    explicit TQuillonJournalPage(Tfm_Quillon& tool);

    void shown() override;
    void setBusy(bool busy) override;
    void toData() override;
    void fromData() override;
};
