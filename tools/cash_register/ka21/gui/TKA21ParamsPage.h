/*
 * Declares a page that overrides both the reader and the form-show step, with show() and values()
 * as the two directions between controls and struct.
 */
#pragma once
// The page "Параметри" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21_Cliche.h"
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>

namespace Ui {
class TKA21ParamsPage;
} // namespace Ui

class TKA21ParamsPage : public TKA21Page {
public:
    explicit TKA21ParamsPage(Tfm_Tallion_KA21& tool);
    // Defined where the form class is complete, which deleting ui_ requires.
    ~TKA21ParamsPage() override;
    void read() override; // readParamsTab
    void formShow() override;

private:
    void show(const TKA21_ParamValues& v);
    TKA21_ParamValues values() const;

    std::unique_ptr<Ui::TKA21ParamsPage> ui_;
    TKA21_Settings logic_;
};
