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
#include <QRegularExpressionValidator>
#include <QUrl>

TQuillonLogoPage::TQuillonLogoPage(Tfm_Quillon& tool) : TQuillonPage(tool)
{
    ui.setupUi(this);
    ui.ed_GLHEIGHT_02->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    auto& po = context().logic<TQuillonPrintOptions>();
    onClick(ui.btn_SAVELOGOOPTIONS, [&po] { po.btn_SAVELOGOOPTIONSClick(); });

    auto& logo = context().logic<TQuillonLogo>();
    const auto show = [this, &logo] { ui.img_BUL_LOGO->setPixmap(QPixmap::fromImage(logo.img_BUL_LOGO.Picture())); };
    connect(&logo.img_BUL_LOGO, &TLogoImage::changed, ui.img_BUL_LOGO, show);
    show();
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
    onClick(ui.bbtn_BUL_73H, [&logo] { logo.bbtn_BUL_73HClick(); });
    onClick(ui.bbtn_BUL_73H_2, [&logo] { logo.bbtn_BUL_73H_2Click(); });
    onClick(ui.btn_SAVE_CURRENT_LOGO, [&logo] { logo.btn_SAVE_CURRENT_LOGOClick(); });
    onClick(ui.btn_SAVE_LOGOTOFILE, [&logo] { logo.btn_SAVE_LOGOTOFILEClick(); });
}
