#pragma once
// The page "Информация - отчети" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"
#include "tools/cash_register/ka21/TKA21_Reports.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QPlainTextEdit>
#include <memory>

namespace Ui {
class TKA21InfoPage;
} // namespace Ui

class QPlainTextEdit;
class QPushButton;

class TKA21InfoPage : public TKA21Page {
public:
    explicit TKA21InfoPage(Tfm_Tallion_KA21& tool);
    ~TKA21InfoPage() override;
    void formShow() override;
    void FiscInfoControls();

private:
    std::unique_ptr<Ui::TKA21InfoPage> ui_;
    TKA21_Reports logic_;
};
