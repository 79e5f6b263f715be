#include "tools/fiscal_printer/gui/TQuillonReportPages.h"

namespace {

// The chosen one of a pair of radio buttons; -1 none.
int chosen(const QAbstractButton* first, const QAbstractButton* second)
{
    return first->isChecked() ? 0 : second->isChecked() ? 1 : -1;
}

} // namespace

// ---- Service contracts and the changes of decimals and rates ---------------------------

TQuillonContractsPage::TQuillonContractsPage(Tfm_Quillon& tool) : TQuillonUiPage(tool)
{
    onClicks({{ui.btn_22H_REPORT, &TQuillonReports::btn_22H_REPORTClick},
              {ui.btn_32H_REPORT, &TQuillonReports::btn_32H_REPORTClick}});
}

std::array<QLabel*, 4> TQuillonContractsPage::contractLabels() const
{
    return {ui.lb_22H_LEFT_1, ui.lb_22H_REGDATE_1, ui.lb_22H_EIK_1, ui.lb_22H_END_DATE_1};
}

void TQuillonContractsPage::shown()
{
    // The last month.
    const QDateTime now = QDateTime::currentDateTime();
    context().contracts.start = now.addMonths(-1);
    context().contracts.end = now;
}

void TQuillonContractsPage::toData()
{
    TQuillonContractsData& d = context().contracts;
    d.toPrint = ui.chbx_22H_TOPRINT->isChecked();
    takeTexts(contractLabels(), d.contract);
    d.start = ui.dtp_32H_REPSTART->dateTime();
    d.end = ui.dtp_32H_REPEND->dateTime();
    d.idle = ownEnabled(ui.btn_22H_REPORT);
}

void TQuillonContractsPage::fromData()
{
    const TQuillonContractsData& d = context().contracts;
    showTexts(contractLabels(), d.contract);
    showDateTime(ui.dtp_32H_REPSTART, d.start);
    showDateTime(ui.dtp_32H_REPEND, d.end);
    showEnabled({ui.chbx_22H_TOPRINT, ui.btn_22H_REPORT, ui.dtp_32H_REPSTART, ui.dtp_32H_REPEND, ui.btn_32H_REPORT},
                d.idle);
}

// ---- Fiscal memory ---------------------------------------------------------------------------

TQuillonMemoryReportsPage::TQuillonMemoryReportsPage(Tfm_Quillon& tool) : TQuillonUiPage(tool)
{
    onClicks(
        {{ui.btn_49H, &TQuillonReports::btn_49HClick}, {ui.btn_5EH_REPORT, &TQuillonReports::btn_5EH_REPORTClick}});
    digitsOnly({ui.ed_49H_START, ui.ed_49H_END});
}

void TQuillonMemoryReportsPage::shown()
{
    // The last day.
    const QDateTime now = QDateTime::currentDateTime();
    context().memoryReports.dateStart = now.addSecs(-24 * 3600);
    context().memoryReports.dateEnd = now;
}

void TQuillonMemoryReportsPage::toData()
{
    TQuillonMemoryReportsData& d = context().memoryReports;
    d.blockStart = ui.ed_49H_START->text();
    d.blockEnd = ui.ed_49H_END->text();
    d.blockKind = chosen(ui.rg_49H_0, ui.rg_49H_1);
    d.dateStart = ui.dtp_5EH_START->dateTime();
    d.dateEnd = ui.dtp_5EH_END->dateTime();
    d.dateKind = chosen(ui.rg_5EH_0, ui.rg_5EH_1);
    d.idle = ownEnabled(ui.btn_49H);
    d.refused = TQuillonMemoryReportsData::None;
}

void TQuillonMemoryReportsPage::fromData()
{
    TQuillonMemoryReportsData& d = context().memoryReports;
    showDateTime(ui.dtp_5EH_START, d.dateStart);
    showDateTime(ui.dtp_5EH_END, d.dateEnd);
    showEnabled({ui.btn_49H, ui.rg_49H, ui.ed_49H_START, ui.ed_49H_END, ui.btn_5EH_REPORT, ui.rg_5EH, ui.dtp_5EH_START,
                 ui.dtp_5EH_END},
                d.idle);
    focusRefused(d.refused, {nullptr, ui.ed_49H_START, ui.ed_49H_END, ui.dtp_5EH_END});
}

// ---- Items and operators ---------------------------------------------------------------------

TQuillonItemReportsPage::TQuillonItemReportsPage(Tfm_Quillon& tool) : TQuillonUiPage(tool)
{
    onClicks({{ui.btn_6FH_REPORT, &TQuillonReports::btn_6FH_REPORTClick},
              {ui.btn_68H_REPORT, &TQuillonReports::btn_68H_REPORTClick},
              {ui.chbx_6FH_RANGEONLY, &TQuillonReports::chbx_6FH_RANGEONLYClick},
              {ui.chbx_6FH_GROUPONLY, &TQuillonReports::chbx_6FH_GROUPONLYClick}});
    digitsOnly({ui.ed_6FH_RANGE_START, ui.ed_6FH_RANGE_END, ui.ed_6FH_GROUP});
}

void TQuillonItemReportsPage::toData()
{
    TQuillonItemReportsData& d = context().itemReports;
    d.type = ui.cbx_6FH_ReportType->currentIndex();
    d.rangeOnly = ui.chbx_6FH_RANGEONLY->isChecked();
    d.groupOnly = ui.chbx_6FH_GROUPONLY->isChecked();
    d.rangeStart = ui.ed_6FH_RANGE_START->text();
    d.rangeEnd = ui.ed_6FH_RANGE_END->text();
    d.group = ui.ed_6FH_GROUP->text();
    d.rangeEnabled = ownEnabled(ui.ed_6FH_RANGE_START);
    d.groupOnlyEnabled = ownEnabled(ui.chbx_6FH_GROUPONLY);
    d.groupEnabled = ownEnabled(ui.ed_6FH_GROUP);
    d.idle = ownEnabled(ui.btn_6FH_REPORT);
    d.refused = TQuillonItemReportsData::None;
}

void TQuillonItemReportsPage::fromData()
{
    TQuillonItemReportsData& d = context().itemReports;
    showEnabled({ui.lb_6FH_RANGE_START, ui.ed_6FH_RANGE_START, ui.lb_6FH_RANGE_END, ui.ed_6FH_RANGE_END},
                d.rangeEnabled);
    showEnabled({ui.chbx_6FH_GROUPONLY}, d.groupOnlyEnabled);
    showEnabled({ui.lb_6FH_GROUP, ui.ed_6FH_GROUP}, d.groupEnabled);
    showEnabled({ui.cbx_6FH_ReportType, ui.chbx_6FH_RANGEONLY, ui.btn_6FH_REPORT, ui.btn_68H_REPORT}, d.idle);
    focusRefused(d.refused, {nullptr, ui.ed_6FH_GROUP, ui.ed_6FH_RANGE_START, ui.ed_6FH_RANGE_END});
}
