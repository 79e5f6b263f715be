#include "tools/cash_register/ka21/gui/TKA21KeysPage.h"

#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/TKA21PageControls.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21KeysPage.h"

using ka21page::fillGrid;
using ka21page::gridRows;

TKA21KeysPage::TKA21KeysPage(Tfm_Tallion_KA21& tool)
    : TKA21ListPage(tool, &TKA21_Lists::readKeys), ui_(std::make_unique<Ui::TKA21KeysPage>())
{
    ui_->setupUi(this);
    setActionControls({ui_->btnReadDkeys, ui_->btnSaveDkeys});
    setReadButton(ui_->btnReadDkeys);
    onClick(ui_->btnReadDkeys, QStringLiteral("readKeys"), [this] { read(); });
    onClick(ui_->btnSaveDkeys, QStringLiteral("btnSaveDkeysClick"), [this] {
        std::vector<TKA21_Key> rows;
        for (const QStringList& r : gridRows(ui_->dbgDKeys))
            rows.push_back({r.value(0).toInt(), r.value(1)});
        logic_.btnSaveDkeysClick(rows);
    });
    show();
}

TKA21KeysPage::~TKA21KeysPage() = default;

void TKA21KeysPage::show()
{
    std::vector<QStringList> rows;
    for (const TKA21_Key& k : rows_)
        rows.push_back({QString::number(k.key), k.item});
    fillGrid(ui_->dbgDKeys, {QStringLiteral("Клавиш"), QStringLiteral("Код на артикул")}, rows, {0});
}
