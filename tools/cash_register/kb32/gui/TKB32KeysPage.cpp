/*
 * Fills a grid with the programmable keys and the item on each, and sends the grid's rows back on
 * saving. Both go through logic_.lists.
 */
#include "tools/cash_register/kb32/gui/TKB32KeysPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "ui_jvpg_Sub_16_Keys.h"

using namespace kb32page;

TKB32KeysPage::TKB32KeysPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_16_Keys>(page))
{
    onClick(ui_.bbtnReadDkeys, [this] { readKeys(); });
    onClick(ui_.bbtnSaveDkeys, [this] { logic_.lists.bbtnSaveDkeysClick(numberedRows<TKB32KeyRow>(ui_.dbg_DKeys)); });
    readWith([this] { readKeys(); });
}

void TKB32KeysPage::readKeys()
{
    std::vector<TKB32KeyRow> rows;
    // The tool gives the number of keys to read, so the grid follows the device in use.
    logic_.lists.readKeys(tool_.MaxProgrammableKeys(), rows);
    showRows(ui_.dbg_DKeys, rows, [](const TKB32KeyRow& r) { return QStringList{QString::number(r.key), r.plu}; });
}
