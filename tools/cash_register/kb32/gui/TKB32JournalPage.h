#pragma once
// The electronic journal page: documents read by number or time range into the memo, saved to a file.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

#include <QStringList>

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
    // The lines as the device gave them, each saved as one line of the file: the memo's
    // text would give them back with its own changes (a no-break space as a blank).
    QStringList lines_;
};
