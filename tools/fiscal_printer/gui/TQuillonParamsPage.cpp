#include "tools/fiscal_printer/gui/TQuillonParamsPage.h"

#include "tools/fiscal_printer/TQuillonPrintOptions.h"

TQuillonParamsPage::TQuillonParamsPage(Tfm_Quillon& tool) : TQuillonDataPage(tool, &TQuillonContext::printOptions)
{
    digitsOnly({ui.ed_BARCODEHEGHT_BUL, ui.ed_GLHEIGHT_01, ui.ed_A_ILQ_Lines, ui.ed_A_ILQ_Sec});
    auto& po = context().logic<TQuillonPrintOptions>();
    onClick(ui.btn_Get_Quillon_Params, [&po] { po.read_PrintOptions(); });
    onClick(ui.btn_PRINTER_OPTIONS, [&po] { po.btn_PRINTER_OPTIONSClick(); });
    taken();
}

std::array<TQuillonListRow, TQuillonPrintOptionsData::kListCount> TQuillonParamsPage::lists() const
{
    return {{{ui.lb_FAKTURA_BATE, ui.cbx_FAKTURA_BATE},
             {ui.lb_AUTOCUTT, ui.cbx_AUTOCUTT},
             {ui.lb_PLYTNOST_PRNT, ui.cbx_PLYTNOST_PRNT},
             {ui.lb_PRINT_EURO, ui.cbx_PRINT_EURO},
             {ui.lb_PRINT_LOGO, ui.cbx_PRINT_LOGO_01},
             {ui.lb_PRINT_DEPARTMENT, ui.cbx_PRINT_DEPARTMENT},
             {ui.lb_A_ILQ_Enabled, ui.cbx_A_ILQ_Enabled},
             {ui.lb_DOPRAZST, ui.cbx_DOPRAZST},
             {ui.lb_PRINT_DDS, ui.cbx_PRINT_DDS},
             {ui.lb_AVT_PULSE, ui.cbx_AVT_PULSE},
             {ui.lb_UNP_FORB, ui.cbx_UNP_FORB}}};
}

QWidget* TQuillonParamsPage::refusedControl(int field) const
{
    if (field == TQuillonPrintOptionsData::kBarcode)
        return ui.ed_BARCODEHEGHT_BUL;
    if (field == TQuillonPrintOptionsData::kRate)
        return ui.ed_EURO_LEV;
    return field >= 0 && field < TQuillonPrintOptionsData::kListCount ? lists()[std::size_t(field)].list : nullptr;
}

void TQuillonParamsPage::take(TQuillonPrintOptionsData& d)
{
    const auto rows = lists();
    for (std::size_t i = 0; i < rows.size(); ++i)
        d.lists[i].index = rows[i].list->currentIndex();
    d.barcode = ui.ed_BARCODEHEGHT_BUL->text();
    d.rate = ui.ed_EURO_LEV->text();
    d.logoHeight = ui.ed_GLHEIGHT_01->text();
    d.lines = ui.ed_A_ILQ_Lines->text();
    d.seconds = ui.ed_A_ILQ_Sec->text();
    d.refused = -1;
}

void TQuillonParamsPage::show(TQuillonPrintOptionsData& d)
{
    const auto rows = lists();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        showIndex(rows[i].list, d.lists[i].index);
        rows[i].list->setEnabled(d.lists[i].on);
        rows[i].label->setEnabled(d.lists[i].labelOn);
    }
    // The lines and seconds are labelled as their list is.
    const bool suppressed = d.lists[TQuillonPrintOptionsData::kSuppress].labelOn;
    ui.lb_A_ILQ_Lines->setEnabled(suppressed);
    ui.lb_A_ILQ_Sec->setEnabled(suppressed);
    showText(ui.ed_BARCODEHEGHT_BUL, d.barcode);
    showText(ui.ed_EURO_LEV, d.rate);
    showText(ui.ed_GLHEIGHT_01, d.logoHeight);
    ui.ed_GLHEIGHT_01->setEnabled(d.logoHeightOn);
    showText(ui.ed_A_ILQ_Lines, d.lines);
    showText(ui.ed_A_ILQ_Sec, d.seconds);
    ui.btn_Get_Quillon_Params->setEnabled(!d.reading);
    if (QWidget* refused = refusedControl(d.refused))
        refused->setFocus();
    d.refused = -1;
}
