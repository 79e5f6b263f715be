#pragma once
// The page "Дата и клише" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21_Cliche.h"
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Settings.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>

namespace Ui {
class TKA21ClichePage;
} // namespace Ui

class TKA21ClichePage : public TKA21Page {
public:
    explicit TKA21ClichePage(Tfm_Tallion_KA21& tool);
    ~TKA21ClichePage() override;
    void read() override; // readCliche
    void formShow() override;

private:
    void toGrids();
    void fromGrids();
    void align(int how); // 0 left, 1 centre, 2 right; the tab shown
    void centerAll();
    void exportCliche();
    void importCliche();

    std::unique_ptr<Ui::TKA21ClichePage> ui_;
    TKA21Access& x_;
    TKA21_Cliche logic_;
    TKA21_ClicheValues v_;
};
