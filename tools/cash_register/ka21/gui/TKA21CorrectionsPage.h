#pragma once
// The page of the surcharge and discount (table 4): its typed form and its values.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Lists.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <memory>
#include <vector>

namespace Ui {
class TKA21CorrectionsPage;
} // namespace Ui

class TKA21CorrectionsPage : public TKA21Page {
public:
    explicit TKA21CorrectionsPage(Tfm_Tallion_KA21& tool);
    ~TKA21CorrectionsPage() override;
    void read() override; // readCorrections

private:
    void valueBoxes();
    TKA21_Corrections values() const;
    std::unique_ptr<Ui::TKA21CorrectionsPage> ui_;
    TKA21_Lists logic_;
};
