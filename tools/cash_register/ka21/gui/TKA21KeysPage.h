#pragma once
// The page of the programmable keys (table 12): its typed form and its values.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21KeysPage;
} // namespace Ui

class TKA21KeysPage : public TKA21Page {
public:
    explicit TKA21KeysPage(Tfm_Tallion_KA21& tool);
    ~TKA21KeysPage() override;
    void read() override; // readKeys
    void formShow() override;

private:
    void show();
    std::unique_ptr<Ui::TKA21KeysPage> ui_;
    TKA21Access& x_;
    TKA21_Lists logic_;
    std::vector<TKA21_Key> rows_;
};
