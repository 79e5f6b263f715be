#include "tools/cash_register/gui/TfmNumbers.h"

#include "ui_TfmNumbers.h"

#include <QPushButton>

TfmNumbers::TfmNumbers(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog), ui_(std::make_unique<Ui::TfmNumbers>())
{
    ui_->setupUi(this);
    setFixedSize(201, 82);
    if (QPushButton* ok = ui_->buttonBox->button(QDialogButtonBox::Ok))
        ok->setDefault(true);
}

TfmNumbers::~TfmNumbers() = default;

QLineEdit* TfmNumbers::ed_Main() const
{
    return ui_->ed_Main;
}
QRadioButton* TfmNumbers::rbtnMinus() const
{
    return ui_->rbtnMinus;
}
QRadioButton* TfmNumbers::rbtnPlus() const
{
    return ui_->rbtnPlus;
}
QCheckBox* TfmNumbers::chbx_Foreign() const
{
    return ui_->chbx_Foreign;
}

void TfmNumbers::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui_->ed_Main->setFocus();
    ui_->ed_Main->selectAll(); // typing replaces the number
}
