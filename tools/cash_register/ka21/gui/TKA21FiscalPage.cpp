#include "tools/cash_register/ka21/gui/TKA21FiscalPage.h"

#include "core/TFiscalDevice.h"
#include "core/model/TDeviceDependent.h"
#include "shell/Tdm.h"
#include "tools/cash_register/CrRoutines.h"
#include "tools/cash_register/ka21/TKA21Context.h"
#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"
#include "ui_TKA21FiscalPage.h"

#include <QFileDialog>
#include <QPixmap>
#include <QValidator>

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
      x_(tool.context().access),
      logic_(x_),
      singles_(x_)
{
    ui_->setupUi(this);
    setActionControls({ui_->btnSetEIK, ui_->btnPrintDiag2, ui_->btnFiscalize});
    setReadButton(ui_->btnReadFiscalize);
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
            x_.execute(*c);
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
