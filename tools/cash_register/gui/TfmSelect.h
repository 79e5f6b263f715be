#pragma once
// The range dialog of the items pages: "От ПЛУ:" and "До ПЛУ:", and the choices
// "Всички" and "Избраните в таблица" that a caller may show.
#include <QDialog>

#include <limits>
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
    // The numbers of "От ПЛУ:" and "До ПЛУ:" from 0 to `max`, for the caller's range; a
    // text that is no whole number, or one outside them, raises TRecordError with the
    // refusal that names the field.
    qint64 fromPLU(qint64 max = std::numeric_limits<qint64>::max()) const;
    qint64 toPLU(qint64 max = std::numeric_limits<qint64>::max()) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TfmSelect> ui_;
};
