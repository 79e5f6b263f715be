/*
 * Declares the cash page, whose private helpers carry typed amounts from the form to the fiscal
 * logic and sums back.
 */
#pragma once
// The page "Служебен внос / износ" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QImage>
#include <memory>

namespace Ui {
// Declared only, so the destructor must be defined where the generated class is complete.
class TKA21CashPage;
} // namespace Ui

class TKA21CashPage : public TKA21Page {
public:
    explicit TKA21CashPage(Tfm_Tallion_KA21& tool);
    ~TKA21CashPage() override;
    void read() override; // read_CashInOut

private:
    void show(const TKA21_CashValues& v);
    TKA21_CashValues values() const;
    std::unique_ptr<Ui::TKA21CashPage> ui_;
    TKA21_Fiscal logic_;
};
