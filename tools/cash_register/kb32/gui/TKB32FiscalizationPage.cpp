/*
 * Reads, sets and fiscalises the device's identity fields. The edits travel as a TKB32FiscalValues
 * for reading and fiscalising, while setting the identifier uses its own TKB32EikValues with the
 * type from the combo.
 */
#include "tools/cash_register/kb32/gui/TKB32FiscalizationPage.h"

#include "ui_jvpg_Sub_06_Fiscalization.h"

TKB32FiscalizationPage::TKB32FiscalizationPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_06_Fiscalization>(page))
{
    onClick(ui_.bbtnSetEIK, [this] { setEIK(); });
    onClick(ui_.bbtnPrintDiag2, [this] { logic_.reports.bbtnPrintDiag1Click(); });
    onClick(ui_.btnReadFiscalize, [this] { readFiscTab(); });
    onClick(ui_.bbtnFiscalize, [this] { logic_.reports.bbtnFiscalizeClick(values()); });
}

TKB32FiscalValues TKB32FiscalizationPage::values() const
{
    return {ui_.ledSerial->text(), ui_.ledFMnumber->text(), ui_.ledEIK->text(), ui_.ledEIKname->text()};
}

void TKB32FiscalizationPage::readFiscTab()
{
    // Starts from the edits' present text, so a field the read does not fill keeps what it showed.
    TKB32FiscalValues v = values();
    logic_.reports.readFiscTab(v);
    ui_.ledSerial->setText(v.ledSerial);
    ui_.ledFMnumber->setText(v.ledFMnumber);
    ui_.ledEIK->setText(v.ledEIK);
    ui_.ledEIKname->setText(v.ledEIKname);
}

void TKB32FiscalizationPage::setEIK()
{
    TKB32EikValues v{ui_.ledEIK->text(), ui_.ledEIKname->text(), ui_.cbx_EIK_TYPE->currentIndex()};
    bool focus = false;
    // The logic may change the identifier and ask for the focus; the identifier is written back
    // before the focus moves, so the user corrects the text the logic left.
    logic_.singles.bbtnSetEIKClick(v, focus);
    ui_.ledEIK->setText(v.ledEIK);
    if (focus)
        ui_.ledEIK->setFocus();
}
