/*
 * Declares a page that keeps its form and its fiscal logic as members and adds no reader.
 */
#pragma once
// The page "Паник бутон" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QImage>
#include <memory>

namespace Ui {
class TKA21PanicPage;
} // namespace Ui

class TKA21PanicPage : public TKA21Page {
public:
    explicit TKA21PanicPage(Tfm_Tallion_KA21& tool);
    // Defined in the .cpp, where the form class is complete, as unique_ptr needs for deleting it.
    ~TKA21PanicPage() override;

private:
    std::unique_ptr<Ui::TKA21PanicPage> ui_;
    TKA21_Fiscal logic_;
};
