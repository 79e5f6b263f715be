#include "tools/cash_register/kb32/gui/TKB32ReceiptFormatPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"

#include "ui_jvpg_Sub_04_ReceiptFormat.h"

using namespace kb32page;

TKB32ReceiptFormatPage::TKB32ReceiptFormatPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_04_ReceiptFormat>(page))
{
    onClick(ui_.btnReadFormat, [this] { readBONFormat(); });
    onClick(ui_.bbtnSetBonFormat, [this] { logic_.cliche.bbtnSetBonFormatClick(values()); });
    wireLogo();
    readWith([this] { readBONFormat(); });
}

TKB32FormatValues TKB32ReceiptFormatPage::values() const
{
    TKB32FormatValues v;
    v.chbxPrintDuplicate = ui_.chbxPrintDuplicate->isChecked();
    v.chbxPrintBarcode = ui_.chbxPrintBarcode->isChecked();
    v.chbxPrintCurrency = ui_.chbxPrintCurrency->isChecked();
    v.chbxPrintExchange = ui_.chbxPrintExchange->isChecked();
    v.chbxPrintLogo = ui_.chbxPrintLogo->isChecked();
    v.chbxPrintDoveritel = ui_.chbxPrintDoveritel->isChecked();
    v.chbxPrintVAT = ui_.chbxPrintVAT->isChecked();
    v.chbxAutoPaperCut = ui_.chbxAutoPaperCut->isChecked();
    v.chbxLogoPrint_footer = ui_.chbxLogoPrint_footer->isChecked();
    v.cbxPrintContrast = ui_.cbxPrintContrast->currentIndex();
    v.cbxServiceBons = text(ui_.cbxServiceBons);
    v.cbxBarcoreHeight = text(ui_.cbxBarcoreHeight);
    v.cbx_HeaderMinLines = text(ui_.cbx_HeaderMinLines);
    v.cbxFooterEmptyLines = text(ui_.cbxFooterEmptyLines);
    v.cbx_PrintColumns_X = ui_.cbx_PrintColumns_X->currentIndex();
    v.printColumnsCount = ui_.cbx_PrintColumns_X->count();
    v.cbxPaperCuttingType = ui_.cbxPaperCuttingType->currentIndex();
    v.cbxLineSpacing = ui_.cbxLineSpacing->currentIndex();
    v.cbxFontType = ui_.cbxFontType->currentIndex();
    return v;
}

void TKB32ReceiptFormatPage::show(const TKB32FormatValues& v)
{
    ui_.chbxPrintDuplicate->setChecked(v.chbxPrintDuplicate);
    ui_.chbxPrintBarcode->setChecked(v.chbxPrintBarcode);
    ui_.chbxPrintCurrency->setChecked(v.chbxPrintCurrency);
    ui_.chbxPrintExchange->setChecked(v.chbxPrintExchange);
    ui_.chbxPrintLogo->setChecked(v.chbxPrintLogo);
    ui_.chbxPrintDoveritel->setChecked(v.chbxPrintDoveritel);
    ui_.chbxPrintVAT->setChecked(v.chbxPrintVAT);
    ui_.chbxAutoPaperCut->setChecked(v.chbxAutoPaperCut);
    ui_.chbxLogoPrint_footer->setChecked(v.chbxLogoPrint_footer);
    selectIndex(ui_.cbxPrintContrast, v.cbxPrintContrast);
    selectText(ui_.cbxServiceBons, v.cbxServiceBons);
    selectText(ui_.cbxBarcoreHeight, v.cbxBarcoreHeight);
    selectText(ui_.cbx_HeaderMinLines, v.cbx_HeaderMinLines);
    selectText(ui_.cbxFooterEmptyLines, v.cbxFooterEmptyLines);
    selectIndex(ui_.cbx_PrintColumns_X, v.cbx_PrintColumns_X);
    selectIndex(ui_.cbxPaperCuttingType, v.cbxPaperCuttingType);
    selectIndex(ui_.cbxLineSpacing, v.cbxLineSpacing);
    selectIndex(ui_.cbxFontType, v.cbxFontType);
}

void TKB32ReceiptFormatPage::readBONFormat()
{
    TKB32FormatValues v = values();
    logic_.cliche.readBONFormat(v);
    show(v);
}

void TKB32ReceiptFormatPage::wireLogo()
{
    QProgressBar* bar = ui_.pbLogo;
    bar->hide();
    logic_.logo.progressStart = [bar](qint64 size) {
        bar->setMinimum(0);
        bar->setMaximum(int(qMin<qint64>(size, INT_MAX)));
        bar->setValue(0);
        bar->show();
    };
    logic_.logo.progressStep = [bar](qint64 bytes) { bar->setValue(bar->value() + int(bytes)); };
    logic_.logo.progressEnd = [bar] { bar->hide(); };
    logic_.logo.pump = [this] { tool_.work().pumpDue(); };
    onClick(ui_.bbtnLogo, [this] {
        const QString file = fileToOpen(QStringLiteral("bmp (*.bmp);;* (*)"));
        if (!file.isEmpty())
            logic_.logo.bbtnLogoClick(file);
    });
    onClick(ui_.btn_CenterLogo, [this] { centerLogo(); });
}

void TKB32ReceiptFormatPage::centerLogo()
{
    ui_.btn_CenterLogo->setEnabled(false);
    tool_.repaint();
    if (logic_.logo.btn_CenterLogoClick()) {
        selectText(ui_.cbx_HeaderMinLines, QStringLiteral("0"));
        selectText(ui_.cbxFooterEmptyLines, QStringLiteral("8"));
    }
    ui_.btn_CenterLogo->setEnabled(true);
    tool_.repaint();
}
