#pragma once
// The numeric pop-up of the items pages: a number and its sign.
#include <QDialog>

#include <memory>

namespace Ui {
class TfmNumbers;
}
class QCheckBox;
class QLineEdit;
class QRadioButton;

enum TEdit_fieldTypes { eft_Measures, eft_Numbers };

class TfmNumbers : public QDialog {
    Q_OBJECT
public:
    explicit TfmNumbers(QWidget* parent = nullptr);
    ~TfmNumbers() override;

    TEdit_fieldTypes setType = eft_Numbers; // stored for the caller

    QLineEdit* ed_Main() const;
    QRadioButton* rbtnMinus() const;
    QRadioButton* rbtnPlus() const;
    QCheckBox* chbx_Foreign() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TfmNumbers> ui_;
};
