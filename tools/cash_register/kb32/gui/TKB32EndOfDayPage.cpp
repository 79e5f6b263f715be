/*
 * Prints the X or Z report through logic_.reports and shows the figures that come back. Both
 * buttons share dayReport(), and the labels are paired with the eight tax groups by position in
 * two arrays.
 */
#include "tools/cash_register/kb32/gui/TKB32EndOfDayPage.h"

#include "ui_jvpg_Sub_07_EndOfDay.h"

// The label arrays are filled from ui_, so ui_ must stay declared before them. Index 0 is label 1
// and index 7 is label 8.
TKB32EndOfDayPage::TKB32EndOfDayPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page),
      ui_(kb32Ui<Ui::jvpg_Sub_07_EndOfDay>(page)),
      vat_{ui_.lbVat_1, ui_.lbVat_2, ui_.lbVat_3, ui_.lbVAT_4, ui_.lbVat_5, ui_.lbVat_6, ui_.lbVat_7, ui_.lbVat_8},
      stornoVat_{ui_.lbStornoVat_1, ui_.lbStornoVat_2, ui_.lbStornoVat_3, ui_.lbStornoVat_4,
                 ui_.lbStornoVat_5, ui_.lbStornoVat_6, ui_.lbStornoVat_7, ui_.lbStornoVat_8}
{
    onClick(ui_.bbtnPrintX, [this] { dayReport(true); });
    onClick(ui_.bbtnPrintZ, [this] { dayReport(false); });
}

void TKB32EndOfDayPage::dayReport(bool x)
{
    // The values start from the labels' present text, so a field the report leaves alone is
    // written back unchanged.
    TKB32DayReportValues v;
    v.lbZnumVal = ui_.lbZnumVal->text();
    for (std::size_t g = 0; g < vat_.size(); ++g) {
        v.lbVat[g] = vat_[g]->text();
        v.lbStornoVat[g] = stornoVat_[g]->text();
    }
    logic_.reports.printDayReport(x, v);
    ui_.lbZnumVal->setText(v.lbZnumVal);
    for (std::size_t g = 0; g < vat_.size(); ++g) {
        vat_[g]->setText(v.lbVat[g]);
        stornoVat_[g]->setText(v.lbStornoVat[g]);
    }
    ui_.lbTotal->setText(v.lbTotal);
    ui_.lbStornoTotal->setText(v.lbStornoTotal);
}
