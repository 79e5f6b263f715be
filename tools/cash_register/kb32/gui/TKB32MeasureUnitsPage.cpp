/*
 * Shows the measure units in a grid of number and name and sends the rows back on saving, both
 * through logic_.comms.
 */
#include "tools/cash_register/kb32/gui/TKB32MeasureUnitsPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_25_MeasureUnits.h"

using namespace kb32page;

TKB32MeasureUnitsPage::TKB32MeasureUnitsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_25_MeasureUnits>(page))
{
    // Column 1 is the name, the same position readMeasures() puts it in; moving it there means
    // changing this limit too.
    limitColumn(ui_.dbg_MeasureUnits, 1, TKB32Page::kUnitLength);
    onClick(ui_.btnReadMeasures, [this] { readMeasures(); });
    onClick(ui_.btnSaveMeasures,
            [this] { logic_.comms.btnSaveMeasuresClick(numberedRows<TKB32MeasureRow>(ui_.dbg_MeasureUnits)); });
    readWith([this] { readMeasures(); });
}

void TKB32MeasureUnitsPage::readMeasures()
{
    std::vector<TKB32MeasureRow> rows;
    logic_.comms.readMeasures(rows);
    showRows(ui_.dbg_MeasureUnits, rows,
             [](const TKB32MeasureRow& r) { return QStringList{QString::number(r.ID), r.Name}; });
}
