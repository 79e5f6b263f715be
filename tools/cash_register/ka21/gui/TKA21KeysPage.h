#pragma once
// The page of the programmable keys (table 12): its typed form and its values.
#include "tools/cash_register/ka21/gui/TKA21ListPage.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21KeysPage;
} // namespace Ui

class TKA21KeysPage : public TKA21ListPage<TKA21_Key> {
public:
    explicit TKA21KeysPage(Tfm_Tallion_KA21& tool);
    ~TKA21KeysPage() override;

private:
    void show() override;
    std::unique_ptr<Ui::TKA21KeysPage> ui_;
};
