#include "tools/cash_register/ka21/gui/TKA21StockPage.h"

#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21StockPage.h"

using ka21page::fillGrid;
using ka21page::gridRows;
using ka21page::limitText;

TKA21StockPage::TKA21StockPage(Tfm_Tallion_KA21& tool)
    : TKA21ListPage(tool, &TKA21_Lists::readStockGrps), ui_(std::make_unique<Ui::TKA21StockPage>())
{
    ui_->setupUi(this);
    setActionControls({ui_->btnReadStock, ui_->btnSaveStock});
    setReadButton(ui_->btnReadStock);
    limitText(ui_->dbgStock, 1, TKA21_Lists::kStockGroupNameLength);
    onClick(ui_->btnReadStock, QStringLiteral("readStockGrps"), [this] { read(); });
    onClick(ui_->btnSaveStock, QStringLiteral("btnSaveStockClick"), [this] {
        std::vector<TKA21_StockGroup> rows;
        for (const QStringList& r : gridRows(ui_->dbgStock))
            rows.push_back({r.value(0).toInt(), r.value(1)});
        logic_.btnSaveStockClick(rows);
    });
    show();
}

TKA21StockPage::~TKA21StockPage() = default;

void TKA21StockPage::show()
{
    std::vector<QStringList> rows;
    for (const TKA21_StockGroup& g : rows_)
        rows.push_back({QString::number(g.ID), g.Name});
    fillGrid(ui_->dbgStock, {QStringLiteral("Стокова група"), QStringLiteral("Наименование")}, rows, {0});
}
