#include "tools/cash_register/ka21/gui/TKA21FiscalPages.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21CashPage.h"
#include "ui_TKA21FiscalPage.h"
#include "ui_TKA21IntervalPage.h"
#include "ui_TKA21InvoicesPage.h"
#include "ui_TKA21LogoPage.h"
#include "ui_TKA21PanicPage.h"

#include <QFileDialog>
#include <QPixmap>
#include <QValidator>

// ---- "Номера на фактури" ----------------------------------------------------------

TKA21InvoicesPage::TKA21InvoicesPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21InvoicesPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    onClick(ui_->btnReadInvoice, QStringLiteral("readInvoice"), [this] { read(); });
    onClick(ui_->btnSaveInvRange, QStringLiteral("btnSaveInvRangeClick"), [this] {
        TKA21_InvoiceValues v = values();
        bool focusStart = false, focusEnd = false;
        if (logic_.btnSaveInvRangeClick(v, &focusStart, &focusEnd))
            show(v);
        if (focusStart)
            ui_->ledInvoiceStart->setFocus();
        if (focusEnd)
            ui_->ledInvoiceEnd->setFocus();
    });
}

TKA21InvoicesPage::~TKA21InvoicesPage() = default;

void TKA21InvoicesPage::read()
{
    TKA21_InvoiceValues v = values();
    if (logic_.readInvoice(v))
        show(v);
}

void TKA21InvoicesPage::show(const TKA21_InvoiceValues& v)
{
    ui_->ledInvoiceStart->setText(v.ledInvoiceStart);
    ui_->ledInvoiceEnd->setText(v.ledInvoiceEnd);
    ui_->ledInvoiceCurrent->setText(v.ledInvoiceCurrent);
}

TKA21_InvoiceValues TKA21InvoicesPage::values() const
{
    return {ui_->ledInvoiceStart->text(), ui_->ledInvoiceEnd->text(), ui_->ledInvoiceCurrent->text()};
}

// ---- "Интервал за сверяване на дата" ---------------------------------------------

TKA21IntervalPage::TKA21IntervalPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21IntervalPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    ui_->cbx_WarningTime->setCurrentIndex(-1);
    connect(ui_->chbxDisableIntervalDate, &QCheckBox::toggled, this, [this] { chbxDisableIntervalDateClick(); });
    onClick(ui_->btnReadInterval, QStringLiteral("readIntervalDate"), [this] {
        TKA21_IntervalValues v = values();
        if (logic_.readIntervalDate(v))
            show(v);
    });
    onClick(ui_->btnSaveInterval, QStringLiteral("btnSaveIntervalClick"),
            [this] { logic_.btnSaveIntervalClick(values()); });
    // These two switch themselves off while they run.
    const auto own = [this](QPushButton* b, const std::function<void()>& op) {
        connect(b, &QPushButton::clicked, this, [this, b, op] {
            b->setEnabled(false);
            run(b->objectName(), op);
            b->setEnabled(true);
        });
    };
    own(ui_->btn_Read_WarningTime, [this] {
        TKA21_IntervalValues v = values();
        logic_.read_WarningTime(v);
        ui_->cbx_WarningTime->setCurrentIndex(v.cbx_WarningTime);
    });
    own(ui_->btn_Write_WarningTime, [this] { logic_.btn_Write_WarningTimeClick(values()); });
}

TKA21IntervalPage::~TKA21IntervalPage() = default;

void TKA21IntervalPage::chbxDisableIntervalDateClick()
{
    const bool on = !ui_->chbxDisableIntervalDate->isChecked();
    ui_->ledIntervalDays->setEnabled(on);
    ui_->btnReadInterval->setEnabled(on);
}

void TKA21IntervalPage::read()
{
    TKA21_IntervalValues v = values();
    if (logic_.readIntervalDate(v))
        show(v);
    logic_.read_WarningTime(v);
    ui_->cbx_WarningTime->setCurrentIndex(v.cbx_WarningTime);
}

void TKA21IntervalPage::show(const TKA21_IntervalValues& v)
{
    ui_->ledIntervalDays->setText(v.ledIntervalDays);
    ui_->chbxDisableIntervalDate->setChecked(v.chbxDisableIntervalDate);
}

TKA21_IntervalValues TKA21IntervalPage::values() const
{
    return {ui_->ledIntervalDays->text(), ui_->chbxDisableIntervalDate->isChecked(),
            ui_->cbx_WarningTime->currentIndex()};
}

// ---- "Фискализация" ----------------------------------------------------------------

namespace {

// A field's limit on the text without the blanks around it: "  DT123456 " is the
// eight characters the device takes, not "  DT1234".
class TTrimmedLength : public QValidator {
public:
    TTrimmedLength(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}
    State validate(QString& input, int&) const override
    {
        return input.trimmed().size() <= maxLength_ ? Acceptable : Invalid;
    }

private:
    int maxLength_;
};

} // namespace

TKA21FiscalPage::TKA21FiscalPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool),
      ui_(std::make_unique<Ui::TKA21FiscalPage>()),
      x_(tool.context()),
      logic_(x_),
      singles_(x_)
{
    ui_->setupUi(this);
    ui_->grbx_SIMCards_GrB->setVisible(false);
    ui_->ledSerial->setValidator(new TTrimmedLength(ui_->ledSerial->maxLength(), ui_->ledSerial));
    ui_->ledSerial->setMaxLength(32767); // the validator holds the limit, on the trimmed text
    onClick(ui_->btnReadFiscalize, QStringLiteral("Read_FiscalizeTab"), [this] { read(); });
    onClick(ui_->btnFiscalize, QStringLiteral("btnFiscalizeClick"), [this] { logic_.btnFiscalizeClick(values()); });
    onClick(ui_->btnSetEIK, QStringLiteral("btnSetEIKClick"), [this] {
        const bool valid = validate_EIK();
        singles_.btnSetEIKClick({ui_->ledEIK->text(), ui_->ledEIKname->text(), ui_->cbx_EIK_TYPE->currentIndex()},
                                valid);
    });
    onClick(ui_->btnPrintDiag2, QStringLiteral("btnPrintDiag2Click"), [this] {
        if (TCommandsItem* c = x_.named(QStringLiteral("Print_Diagnostic_0")))
            x_.run(*c);
    });
}

TKA21FiscalPage::~TKA21FiscalPage() = default;

bool TKA21FiscalPage::validate_EIK()
{
    QString value = ui_->ledEIK->text();
    bool refocus = false;
    const bool valid =
        ::validate_EIK(value, TEikType(ui_->cbx_EIK_TYPE->currentIndex()), tool_.messages(), refocus);
    ui_->ledEIK->setText(value);
    if (refocus) {
        ui_->ledEIK->setEnabled(true);
        ui_->ledEIK->setFocus();
    }
    return valid;
}

void TKA21FiscalPage::read()
{
    TKA21_FiscalValues v = values();
    logic_.readFiscTab(v);
    ui_->ledSerial->setText(v.ledSerial);
    ui_->ledFMnumber->setText(v.ledFMnumber);
    ui_->ledEIK->setText(v.ledEIK);
    ui_->ledEIKname->setText(v.ledEIKname);
}

void TKA21FiscalPage::controlsSwitched(bool)
{
    // A fiscalised device (status byte 5, bit 3) can be neither fiscalised nor given another identifier.
    if (context().dm.fCore().dd().LowLevel().get_sBytesState(5, 3)) {
        ui_->btnFiscalize->setEnabled(false);
        ui_->btnSetEIK->setEnabled(false);
    }
}

TKA21_FiscalValues TKA21FiscalPage::values() const
{
    return {ui_->ledSerial->text(), ui_->ledFMnumber->text(), ui_->ledEIK->text(), ui_->ledEIKname->text()};
}

// ---- "Служебен внос / износ" -------------------------------------------------------

TKA21CashPage::TKA21CashPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21CashPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    onClick(ui_->btnCashIn, QStringLiteral("btnCashInClick"), [this] {
        TKA21_CashValues v = values();
        if (logic_.btnCashInClick(v))
            show(v);
    });
    onClick(ui_->btnCashOut, QStringLiteral("btnCashOutClick"), [this] {
        TKA21_CashValues v = values();
        if (logic_.btnCashOutClick(v))
            show(v);
    });
}

TKA21CashPage::~TKA21CashPage() = default;

void TKA21CashPage::read()
{
    TKA21_CashValues v = values();
    if (logic_.read_CashInOut(v))
        show(v);
}

void TKA21CashPage::show(const TKA21_CashValues& v)
{
    ui_->lbCashSum->setText(v.lbCashSum);
    ui_->lbCashIn->setText(v.lbCashIn);
    ui_->lbCashOut->setText(v.lbCashOut);
}

TKA21_CashValues TKA21CashPage::values() const
{
    TKA21_CashValues v;
    v.ledCashIn = ui_->ledCashIn->text();
    v.ledCashOut = ui_->ledCashOut->text();
    return v;
}

// ---- "Паник бутон" -----------------------------------------------------------------

TKA21PanicPage::TKA21PanicPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21PanicPage>()), x_(tool.context()), logic_(x_)
{
    ui_->setupUi(this);
    onClick(ui_->btnPanicOp, QStringLiteral("btnPanicOpClick"), [this] { logic_.btnPanicOpClick(); });
}

TKA21PanicPage::~TKA21PanicPage() = default;

// ---- "Лого" ------------------------------------------------------------------------

TKA21LogoPage::TKA21LogoPage(Tfm_Tallion_KA21& tool)
    : TKA21Page(tool), ui_(std::make_unique<Ui::TKA21LogoPage>()), x_(tool.context()), logic_(x_, tool.context().work)
{
    ui_->setupUi(this);
    ui_->gauLogo->setVisible(false);
    TLongWork& work = tool.context().work;
    // The bar and the picture follow the work only when the window gets its turn.
    connect(&work, &TLongWork::pumping, ui_->gauLogo, [bar = ui_->gauLogo, &work] {
        bar->setMaximum(std::max(work.total(), 1));
        bar->setValue(std::min(work.done(), std::max(work.total(), 1)));
    });
    connect(&work, &TLongWork::runningChanged, ui_->gauLogo, [this](bool running) {
        if (isVisible())
            ui_->gauLogo->setVisible(running);
        if (running)
            return;
        ui_->gauLogo->setValue(0);
        showImage();
    });
    connect(&work, &TLongWork::pumping, this, [this] {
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
    ui_->btnReadLogo->setEnabled(false);
    ui_->btnLogo->setEnabled(false);
    run(QStringLiteral("btnReadLogoClick"), [this] { logic_.btnReadLogoClick(image_); });
    ui_->btnReadLogo->setEnabled(true);
    ui_->btnLogo->setEnabled(true);
    showImage();
}

void TKA21LogoPage::showImage()
{
    ui_->imgLogo->setPixmap(QPixmap::fromImage(image_));
}
