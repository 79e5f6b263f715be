#include "tools/cash_register/kb32/gui/TKB32StockGroupsPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"

#include "ui_jvpg_Sub_22_StockGrp.h"

using namespace kb32page;

TKB32StockGroupsPage::TKB32StockGroupsPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_22_StockGrp>(page))
{
    limitColumn(ui_.dbgStock, 1, TKB32Page::kStockGroupLength);
    onClick(ui_.btnReadStock, [this] { readStockGrps(); });
    onClick(ui_.btnSaveStock, [this] { logic_.lists.btnSaveStockClick(numberedRows<TKB32StockRow>(ui_.dbgStock)); });
    readWith([this] { readStockGrps(); });
}

void TKB32StockGroupsPage::readStockGrps()
{
    std::vector<TKB32StockRow> rows;
    logic_.lists.readStockGrps(rows);
    showRows(ui_.dbgStock, rows, [](const TKB32StockRow& r) { return QStringList{QString::number(r.ID), r.Name}; });
}
