#include "tools/fiscal_printer/gui/TQuillonLogoPage.h"

#include "shell/Tdm.h"
#include "shell/gui/TfmMainForm.h"
#include "tools/fiscal_printer/TQuillonLogo.h"
#include "tools/fiscal_printer/TQuillonPrintOptions.h"
#include "tools/fiscal_printer/gui/Tfm_Quillon.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <initializer_list>

TQuillonLogoPage::TQuillonLogoPage(Tfm_Quillon& tool) : TQuillonDataPage(tool, &TQuillonContext::logo)
{
    digitsOnly({ui.ed_GLHEIGHT_02});
    auto& po = context().logic<TQuillonPrintOptions>();
    onClick(ui.btn_SAVELOGOOPTIONS, [&po] { po.btn_SAVELOGOOPTIONSClick(); });

    auto& logo = context().logic<TQuillonLogo>();
    const auto draw = [this, &logo] { ui.img_BUL_LOGO->setPixmap(QPixmap::fromImage(logo.img_BUL_LOGO.Picture())); };
    connect(&logo.img_BUL_LOGO, &TLogoImage::changed, ui.img_BUL_LOGO, draw);
    draw();
    wire_Dialogs();
    onClick(ui.bbtn_BUL_73H, [&logo] { logo.bbtn_BUL_73HClick(); });
    onClick(ui.bbtn_BUL_73H_2, [&logo] { logo.bbtn_BUL_73H_2Click(); });
    onClick(ui.btn_SAVE_CURRENT_LOGO, [&logo] { logo.btn_SAVE_CURRENT_LOGOClick(); });
    onClick(ui.btn_SAVE_LOGOTOFILE, [&logo] { logo.btn_SAVE_LOGOTOFILEClick(); });
    taken();
}

void TQuillonLogoPage::wire_Dialogs()
{
    auto& logo = context().logic<TQuillonLogo>();
    // OPD_ and SPD_: in the settings' download folder, owned by the main window.
    const QString folder = context().dm.settings().download_Path;
    // The logic outlives the page while an operation holds the tool's context.
    const QPointer<TQuillonLogoPage> self(this);
    logo.chooseOpenPicture = [self, folder] {
        if (!self)
            return QString();
        return QFileDialog::getOpenFileName(&self->tool_.mainForm(), QString(), folder,
                                            QStringLiteral("All (*.jpg *.bmp *.png *.ico *.wmf *.emf);;"
                                                           "JPEG Image File (*.jpg);;Bitmaps (*.bmp)"));
    };
    logo.chooseSavePicture = [self, folder] {
        if (!self)
            return QString();
        QFileDialog dialog(&self->tool_.mainForm(), QString(), folder,
                           QStringLiteral("JPEG Image File (*.jpg);;Bitmaps (*.bmp)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("bmp"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    logo.openInEditor = [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
}

void TQuillonLogoPage::take(TQuillonLogoData& d)
{
    d.print = ui.cbx_PRINT_LOGO_02->currentIndex();
    d.height = ui.ed_GLHEIGHT_02->text();
    d.refused = false;
}

void TQuillonLogoPage::show(TQuillonLogoData& d)
{
    showIndex(ui.cbx_PRINT_LOGO_02, d.print);
    showText(ui.ed_GLHEIGHT_02, d.height);
    ui.cbx_PRINT_LOGO_02->setEnabled(d.optionOn);
    ui.ed_GLHEIGHT_02->setEnabled(d.optionOn);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.bbtn_BUL_73H, ui.bbtn_BUL_73H_2, ui.btn_SAVE_CURRENT_LOGO,
                                                      ui.btn_SAVE_LOGOTOFILE, ui.btn_SAVELOGOOPTIONS,
                                                      ui.lb_PRINT_LOGO_02, ui.lb_GLHEIGHT_02})
        w->setEnabled(d.controlsOn);
    if (d.refused)
        ui.cbx_PRINT_LOGO_02->setFocus();
    d.refused = false;
}
