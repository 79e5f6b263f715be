#pragma once
// The range dialog of the items pages: "От ПЛУ:" and "До ПЛУ:", and the choices
// "Всички" and "Избраните в таблица" that a caller may show.
#include <QDialog>

#include <memory>

namespace Ui {
class TfmSelect;
}
class QLineEdit;
class QRadioButton;

class TfmSelect : public QDialog {
    Q_OBJECT
public:
    explicit TfmSelect(QWidget* parent = nullptr);
    ~TfmSelect() override;

    int parentTop = 0, parentLeft = 0; // stored for the caller
    qint64 maxID = 0;

    QLineEdit* ledFromPLU() const;
    QLineEdit* ledToPLU() const;
    QRadioButton* rbtn_All() const;
    QRadioButton* rbtn_Selected() const;

    // A text that reads as a 64-bit integer that is not negative.
    static bool acceptable(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TfmSelect> ui_;
};
