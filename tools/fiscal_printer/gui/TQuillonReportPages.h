#pragma once
// The report pages besides the day's end: service contracts and the changes of
// decimals and rates (jvpg_08_Otcheti_01), the fiscal memory by blocks and dates
// (jvpg_08_Otcheti_02), items and operators (jvpg_08_Otcheti_03). Each copies its
// controls into its data in the context before an operation and shows it afterwards.
#include "tools/fiscal_printer/TQuillonReports.h"
#include "tools/fiscal_printer/gui/TQuillonUiPage.h"

#include "ui_jvpg_08_Otcheti_01.h"
#include "ui_jvpg_08_Otcheti_02.h"
#include "ui_jvpg_08_Otcheti_03.h"

#include <array>

class TQuillonContractsPage : public TQuillonUiPage<Ui::jvpg_08_Otcheti_01, TQuillonReports> {
public:
    explicit TQuillonContractsPage(Tfm_Quillon& tool);

    void shown() override;
    void toData() override;
    void fromData() override;

private:
    std::array<QLabel*, 4> contractLabels() const;
};

class TQuillonMemoryReportsPage : public TQuillonUiPage<Ui::jvpg_08_Otcheti_02, TQuillonReports> {
public:
    explicit TQuillonMemoryReportsPage(Tfm_Quillon& tool);

    void shown() override;
    void toData() override;
    void fromData() override;
};

class TQuillonItemReportsPage : public TQuillonUiPage<Ui::jvpg_08_Otcheti_03, TQuillonReports> {
public:
    explicit TQuillonItemReportsPage(Tfm_Quillon& tool);

    void toData() override;
    void fromData() override;
};
