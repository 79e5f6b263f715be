#include "tools/cash_register/gui/TfmSelect.h"

#include "support/IntegerText.h"
#include "support/MessageBoxes.h"
#include "support/NumberRefusal.h"
#include "tools/cash_register/TRecordTable.h"
#include "ui_TfmSelect.h"

#include <QEvent>
#include <QTimer>

TfmSelect::TfmSelect(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfmSelect>())
{
    ui_->setupUi(this);
    setFixedSize(380, 178);
    ui_->rbtn_All->hide();
    ui_->rbtn_Selected->hide();
    for (QLineEdit* e : {ui_->ledFromPLU, ui_->ledToPLU})
        e->installEventFilter(this);
}

TfmSelect::~TfmSelect() = default;

QLineEdit* TfmSelect::ledFromPLU() const
{
    return ui_->ledFromPLU;
}
QLineEdit* TfmSelect::ledToPLU() const
{
    return ui_->ledToPLU;
}
QRadioButton* TfmSelect::rbtn_All() const
{
    return ui_->rbtn_All;
}
QRadioButton* TfmSelect::rbtn_Selected() const
{
    return ui_->rbtn_Selected;
}

bool TfmSelect::acceptable(const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    return ok && v >= 0;
}

namespace {

// A bound of the range as typed in its edit, named by the edit's caption without its colon.
qint64 bound(const QString& field, const QString& text, qint64 max)
{
    const std::optional<qint64> v = numtext::toInt64(text.trimmed());
    if (!v)
        throw TRecordError(numtext::notAnInteger(field, text));
    if (*v < 0 || *v > max)
        throw TRecordError(numtext::outOfRange(field, text.trimmed(), QStringLiteral("0"), QString::number(max)));
    return *v;
}

} // namespace

qint64 TfmSelect::fromPLU(qint64 max) const
{
    return bound(QStringLiteral("От ПЛУ"), ui_->ledFromPLU->text(), max);
}

qint64 TfmSelect::toPLU(qint64 max) const
{
    return bound(QStringLiteral("До ПЛУ"), ui_->ledToPLU->text(), max);
}

bool TfmSelect::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::FocusIn) {
        // typing a range clears both choices
        ui_->rbtn_All->setAutoExclusive(false);
        ui_->rbtn_Selected->setAutoExclusive(false);
        ui_->rbtn_All->setChecked(false);
        ui_->rbtn_Selected->setChecked(false);
        ui_->rbtn_All->setAutoExclusive(true);
        ui_->rbtn_Selected->setAutoExclusive(true);
    } else if (edit && event->type() == QEvent::FocusOut && !acceptable(edit->text())) {
        edit->clear();
        QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
        TMessageBoxRequest request;
        request.caption = QStringLiteral("Error");
        request.text = QStringLiteral("Въведете положително число");
        request.icon = TBoxIcon::Critical;
        MessageBoxes::show(request);
    }
    return QDialog::eventFilter(watched, event);
}
