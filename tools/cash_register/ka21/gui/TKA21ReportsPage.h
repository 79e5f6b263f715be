/*
 * Declares a page that passes report inputs to TKA21_Reports and shows the department figures it
 * returns.
 */
#pragma once
// The page "Отчети" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"
#include "tools/cash_register/ka21/TKA21_Reports.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QPlainTextEdit>
#include <memory>

namespace Ui {
class TKA21ReportsPage;
} // namespace Ui

class QPlainTextEdit;
class QPushButton;

class TKA21ReportsPage : public TKA21Page {
public:
    explicit TKA21ReportsPage(Tfm_Tallion_KA21& tool);
    // Defined out of line, where the form type held by ui_ is complete and can be deleted.
    ~TKA21ReportsPage() override;
    void formShow() override;

private:
    void cbxPLUrepTypeChange();
    std::unique_ptr<Ui::TKA21ReportsPage> ui_;
    TKA21_Reports logic_;
};
