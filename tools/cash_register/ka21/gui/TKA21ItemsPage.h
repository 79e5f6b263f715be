#pragma once
// The items page ("Артикули"): the item grid, the read, write and delete menu,
// the gauge and the stop button, import and export.
#include "tools/cash_register/ka21/TKA21Items.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>

namespace Ui {
class TKA21ItemsPage;
}
class QAction;
class QMenu;

class TKA21ItemsPage : public TKA21Page {
public:
    explicit TKA21ItemsPage(Tfm_Tallion_KA21& tool);
    ~TKA21ItemsPage() override;

    TKA21Items& items() { return items_; }
    void formShow() override;
    void controlsSwitched(bool value) override;
    void ArticlesControls();

    QMenu* popmItems = nullptr;
    QAction* mniAllItems = nullptr;
    QAction* mniRangeItems = nullptr;
    QAction* mniSelectedItems = nullptr;

private:
    void openMenu(int action, bool offerSelected);
    void runAll();
    void runRange();
    void runSelected();
    void exportItems();
    void importItems();

    std::unique_ptr<Ui::TKA21ItemsPage> ui_;
    TKA21Items items_;
};
