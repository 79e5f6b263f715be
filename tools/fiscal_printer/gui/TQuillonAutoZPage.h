#pragma once
// The automatic Z-report options (jvpg_12_AutoZReports), shown from the context's
// TQuillonAutoZData.
#include "tools/fiscal_printer/TQuillonAutoZData.h"
#include "tools/fiscal_printer/gui/TQuillonDataPage.h"

#include "ui_jvpg_12_AutoZReports.h"

#include <array>

class TQuillonAutoZPage : public TQuillonDataPage<Ui::jvpg_12_AutoZReports, TQuillonAutoZData> {
public:
    explicit TQuillonAutoZPage(Tfm_Quillon& tool);

private:
    void take(TQuillonAutoZData& d) override;
    void show(TQuillonAutoZData& d) override;
    std::array<QCheckBox*, 6> boxes() const;
};
