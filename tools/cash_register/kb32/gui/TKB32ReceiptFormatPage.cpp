#include "tools/cash_register/kb32/gui/TKB32ReceiptFormatPage.h"

#include "tools/cash_register/kb32/gui/TKB32PageControls.h"
#include "tools/cash_register/kb32/gui/TfmKB32.h"
#include "tools/common/gui/TToolGauge.h"

#include "ui_jvpg_Sub_04_ReceiptFormat.h"

using namespace kb32page;

TKB32ReceiptFormatPage::TKB32ReceiptFormatPage(TfmKB32& tool, TKB32PageLogic& logic, QWidget* page)
    : TKB32SettingsPage(tool, logic, page), ui_(kb32Ui<Ui::jvpg_Sub_04_ReceiptFormat>(page))
{
    using V = TKB32FormatValues;
    bindings_.box(ui_.chbxPrintDuplicate, &V::chbxPrintDuplicate)
        .box(ui_.chbxPrintBarcode, &V::chbxPrintBarcode)
        .box(ui_.chbxPrintCurrency, &V::chbxPrintCurrency)
        .box(ui_.chbxPrintExchange, &V::chbxPrintExchange)
        .box(ui_.chbxPrintLogo, &V::chbxPrintLogo)
        .box(ui_.chbxPrintDoveritel, &V::chbxPrintDoveritel)
        .box(ui_.chbxPrintVAT, &V::chbxPrintVAT)
        .box(ui_.chbxAutoPaperCut, &V::chbxAutoPaperCut)
        .box(ui_.chbxLogoPrint_footer, &V::chbxLogoPrint_footer)
        .index(ui_.cbxPrintContrast, &V::cbxPrintContrast)
        .text(ui_.cbxServiceBons, &V::cbxServiceBons)
        .text(ui_.cbxBarcoreHeight, &V::cbxBarcoreHeight)
        .text(ui_.cbx_HeaderMinLines, &V::cbx_HeaderMinLines)
        .text(ui_.cbxFooterEmptyLines, &V::cbxFooterEmptyLines)
        .index(ui_.cbx_PrintColumns_X, &V::cbx_PrintColumns_X)
        .index(ui_.cbxPaperCuttingType, &V::cbxPaperCuttingType)
        .index(ui_.cbxLineSpacing, &V::cbxLineSpacing)
        .index(ui_.cbxFontType, &V::cbxFontType);
    onClick(ui_.btnReadFormat, [this] { readBONFormat(); });
    onClick(ui_.bbtnSetBonFormat, [this] { logic_.cliche.bbtnSetBonFormatClick(values()); });
    wireLogo();
    readWith([this] { readBONFormat(); });
}

TKB32FormatValues TKB32ReceiptFormatPage::values() const
{
    TKB32FormatValues v = bindings_.taken();
    v.printColumnsCount = ui_.cbx_PrintColumns_X->count();
    return v;
}

void TKB32ReceiptFormatPage::show(const TKB32FormatValues& v)
{
    bindings_.show(v);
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
    keepRoomWhenHidden(bar); // the buttons below stay where they are
    logic_.logo.progressStart = [bar](qint64 size) {
        bar->setMinimum(0);
        bar->setMaximum(int(qMin<qint64>(size, INT_MAX)));
        bar->setValue(0);
        bar->show();
    };
    logic_.logo.progressStep = [bar](qint64 bytes) { bar->setValue(bar->value() + int(bytes)); };
    logic_.logo.progressEnd = [bar] { bar->hide(); };
    // The upload has no stop of its own: only the tool's close ends it.
    logic_.logo.pump = [this] { return tool_.work().pumpDue() && tool_.work().closing(); };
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
