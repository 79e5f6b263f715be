#pragma once
// The page "Интервал за сверяване на дата" of the comma-framed cash-register tool.
#include "tools/cash_register/ka21/TKA21Access.h"
#include "tools/cash_register/ka21/TKA21_Fiscal.h"
#include "tools/cash_register/ka21/TKA21_Logo.h"
#include "tools/cash_register/ka21/TKA21_Singles.h"
#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include <QImage>
#include <memory>

namespace Ui {
class TKA21IntervalPage;
} // namespace Ui

class TKA21IntervalPage : public TKA21Page {
public:
    explicit TKA21IntervalPage(Tfm_Tallion_KA21& tool);
    ~TKA21IntervalPage() override;
    void read() override; // readIntervalDate, then read_WarningTime

private:
    void show(const TKA21_IntervalValues& v);
    TKA21_IntervalValues values() const;
    void chbxDisableIntervalDateClick();
    std::unique_ptr<Ui::TKA21IntervalPage> ui_;
    TKA21_Singles logic_;
};
