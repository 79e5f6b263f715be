#pragma once
// The page of the stock groups (table 13): its typed form and its values.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21StockPage;
} // namespace Ui

class TKA21StockPage : public TKA21Page {
public:
    explicit TKA21StockPage(Tfm_Tallion_KA21& tool);
    ~TKA21StockPage() override;
    void read() override; // readStockGrps
    void formShow() override;

private:
    void show();
    std::unique_ptr<Ui::TKA21StockPage> ui_;
    TKA21Access& x_;
    TKA21_Lists logic_;
    std::vector<TKA21_StockGroup> rows_;
};
