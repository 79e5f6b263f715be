#include "tools/cash_register/ka21/gui/TKA21LogoPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "tools/common/gui/TToolGauge.h"
#include "ui_TKA21LogoPage.h"

#include <QFileDialog>
#include <QPixmap>
#include <QValidator>

TKA21LogoPage::TKA21LogoPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21LogoPage>()), logic_(tool.context().access, tool.context().work)
{
    ui_->setupUi(this);
    keepRoomWhenHidden(ui_->gauLogo); // the picture below stays where it is
    TLongWork& work = tool.context().work;
    // The bar and the picture follow the work only when it shows what it has (the last
    // time as the run ends).
    followWork(ui_->gauLogo, work, {.lengthUnknown = 1, .onlyWhileRunning = true, .emptiedAtTheEnd = true});
    connect(&work, &TLongWork::showing, this, [this] {
        if (tool_.context().work.running() && isVisible())
            showImage();
    });
    onClick(ui_->btnLogo, QStringLiteral("btnLogoClick"), [this] { btnLogoClick(); });
    connect(ui_->btnReadLogo, &QPushButton::clicked, this, [this] { btnReadLogoClick(); });
    image_ = QImage(TKA21_Logo::kImageWidth, TKA21_Logo::kLastReadRow + 1, QImage::Format_RGB32);
    image_.fill(Qt::white);
    showImage();
}

TKA21LogoPage::~TKA21LogoPage() = default;

void TKA21LogoPage::btnLogoClick()
{
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("Картини (*.bmp *.png *.jpg *.jpeg);;*.*"));
    if (!file.isEmpty())
        logic_.sendLogo(file);
}

void TKA21LogoPage::btnReadLogoClick()
{
    if (run(QStringLiteral("btnReadLogoClick"), [this] { logic_.btnReadLogoClick(image_); }))
        showImage();
}

void TKA21LogoPage::controlsSwitched(bool value)
{
    // Switched by the frame once it holds the focus: the clicked button has it again after.
    ui_->btnReadLogo->setEnabled(value);
    ui_->btnLogo->setEnabled(value);
}

void TKA21LogoPage::showImage()
{
    ui_->imgLogo->setPixmap(QPixmap::fromImage(image_));
}
