#pragma once
// The page "Приключване на деня" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Journal.h"
#include "tools/cash_register/ka21/TKA21_Reports.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QPlainTextEdit>
#include <memory>

namespace Ui {
class TKA21EndOfDayPage;
} // namespace Ui

class QPlainTextEdit;
class QPushButton;

class TKA21EndOfDayPage : public TKA21Page {
public:
    explicit TKA21EndOfDayPage(Tfm_Tallion_KA21& tool);
    ~TKA21EndOfDayPage() override;

private:
    void show(const TKA21_EndOfDayValues& v);
    std::unique_ptr<Ui::TKA21EndOfDayPage> ui_;
    TKA21_Reports logic_;
    TKA21_EndOfDayValues v_;
};
