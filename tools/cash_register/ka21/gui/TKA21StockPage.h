#pragma once
// The page of the stock groups (table 13): its typed form and its values.
#include "tools/cash_register/ka21/gui/TKA21ListPage.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21StockPage;
} // namespace Ui

class TKA21StockPage : public TKA21ListPage<TKA21_StockGroup> {
public:
    explicit TKA21StockPage(Tfm_Tallion_KA21& tool);
    ~TKA21StockPage() override;

private:
    void show() override;
    std::unique_ptr<Ui::TKA21StockPage> ui_;
};
