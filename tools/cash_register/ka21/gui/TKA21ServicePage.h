/*
 * Declares a page that reads and saves a service date and message through TKA21_Settings.
 */
#pragma once
// The page "Сервизна информация" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21_Cliche.h"
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>

namespace Ui {
class TKA21ServicePage;
} // namespace Ui

class TKA21ServicePage : public TKA21Page {
public:
    explicit TKA21ServicePage(Tfm_Tallion_KA21& tool);
    ~TKA21ServicePage() override;
    void read() override; // readServiceTab

private:
    TKA21_ServiceValues values() const;
    // With refreshCycle true, a failed read leaves the focus alone; with false it may move to the
    // password field.
    void readService(bool refreshCycle);

    std::unique_ptr<Ui::TKA21ServicePage> ui_;
    TKA21_Settings logic_;
};
