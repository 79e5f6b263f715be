/*
 * Starts the two fiscal-memory reports, one by number range and one by date range. Each click
 * hands the type combo's index and the range to logic_.reports; the numbers go as typed text, the
 * dates as QDate values.
 */
#include "tools/cash_register/kb32/gui/TKB32FiscalReportsPage.h"

#include "ui_jvpg_Sub_09_FiscalReports.h"

TKB32FiscalReportsPage::TKB32FiscalReportsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_09_FiscalReports>(page))
{
    onClick(ui_.bbtnFMbyNumber, [this] {
        logic_.reports.bbtnFMbyNumberClick(ui_.cbxFMnumType->currentIndex(), ui_.ledFromFmNumber->text(),
                                           ui_.ledToFmNumber->text());
    });
    onClick(ui_.bbtnFMrepDate, [this] {
        logic_.reports.bbtnFMrepDateClick(ui_.cbxFMrepType->currentIndex(), ui_.dtpFromFMdate->date(),
                                          ui_.dtpToFMdate->date());
    });
}
