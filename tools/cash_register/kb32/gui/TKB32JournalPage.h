#pragma once
// The electronic journal page: documents read by number or time range into the memo, saved to a file.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

namespace Ui {
class jvpg_Sub_11_KLEN;
}

class TKB32JournalPage : public TKB32SettingsPage {
public:
    static constexpr const char* kPage = "jvpg_Sub_11_KLEN";
    TKB32JournalPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page);

private:
    void readJournal();
    void rangeByNumber(bool on);
    void saveJournal();

    Ui::jvpg_Sub_11_KLEN& ui_;
};
