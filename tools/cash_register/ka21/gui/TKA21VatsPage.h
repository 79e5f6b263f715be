#pragma once
// The page "Данъчни ставки" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21_Cliche.h"
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>

namespace Ui {
class TKA21VatsPage;
} // namespace Ui

class TKA21VatsPage : public TKA21Page {
public:
    explicit TKA21VatsPage(Tfm_Tallion_KA21& tool);
    ~TKA21VatsPage() override;
    void read() override; // readVATs

private:
    void show(const TKA21_VatValues& v);
    TKA21_VatValues values() const;
    void cbxVAT1Change(int group);

    std::unique_ptr<Ui::TKA21VatsPage> ui_;
    TKA21_Settings logic_;
};
