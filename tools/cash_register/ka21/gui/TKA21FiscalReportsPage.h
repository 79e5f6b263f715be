#pragma once
// The page "Отчети - фискална памет" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"
#include "tools/cash_register/ka21/TKA21_Reports.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QPlainTextEdit>
#include <memory>

namespace Ui {
class TKA21FiscalReportsPage;
} // namespace Ui

class QPlainTextEdit;
class QPushButton;

class TKA21FiscalReportsPage : public TKA21Page {
public:
    explicit TKA21FiscalReportsPage(Tfm_Tallion_KA21& tool);
    ~TKA21FiscalReportsPage() override;

private:
    TKA21_FiscalReportValues values() const;
    std::unique_ptr<Ui::TKA21FiscalReportsPage> ui_;
    TKA21_Reports logic_;
};
