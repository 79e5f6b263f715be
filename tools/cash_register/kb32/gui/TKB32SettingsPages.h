#pragma once
// The settings, report, journal, fiscalisation, cash and logo pages of the X-series
// tool: one page class each (TKB32SettingsPage), sharing the pages' logic.
#include "tools/cash_register/kb32/gui/TKB32SettingsPage.h"

#include <memory>
#include <vector>

class TfmKB32;

class TKB32SettingsPages {
public:
    TKB32SettingsPages(TfmKB32& tool, TLongWork& work);
    ~TKB32SettingsPages();

    // At show time: the model decides the receipt-format and communication variables.
    void formShow(int model);

    // A file name the next save or open dialog gives instead of asking (tests).
    QString nextFileName;

private:
    template <typename Page>
    void add(TfmKB32& tool);

    TKB32PageLogic logic_;
    std::vector<std::unique_ptr<TKB32SettingsPage>> pages_;
};
