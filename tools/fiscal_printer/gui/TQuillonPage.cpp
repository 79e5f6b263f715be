#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "tools/fiscal_printer/gui/Tfm_Quillon.h"
#include "tools/fiscal_printer/TQuillonContext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QRegularExpressionValidator>

TQuillonPage::TQuillonPage(Tfm_Quillon& tool) : tool_(tool) {}

TQuillonContext& TQuillonPage::context() const
{
    return tool_.context();
}

void TQuillonPage::onClick(QAbstractButton* button, std::function<void()> op)
{
    const QString handler = button->objectName() + QStringLiteral("Click");
    connect(button, &QAbstractButton::clicked, this, [this, handler, op = std::move(op)] { tool_.run(handler, op); });
}

void TQuillonPage::onActivated(QComboBox* list, std::function<void()> op)
{
    const QString handler = list->objectName() + QStringLiteral("Change");
    connect(list, &QComboBox::activated, this, [this, handler, op = std::move(op)] { tool_.run(handler, op); });
}

void TQuillonPage::run(const QString& handler, std::function<void()> op)
{
    tool_.run(handler, op);
}

void TQuillonPage::repaint_Now()
{
    if (const auto& repaint = context().host.repaint)
        repaint();
}

void TQuillonPage::showDateTime(QDateTimeEdit* picker, const QDateTime& when)
{
    if (picker->dateTime() != when)
        picker->setDateTime(when);
}

void TQuillonPage::showEnabled(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        if (ownEnabled(w) != on)
            w->setEnabled(on);
}

void TQuillonPage::showVisible(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        if (w->isHidden() == shown)
            w->setVisible(shown);
}

bool TQuillonPage::focus(QWidget* w)
{
    if (!w || !w->isEnabled() || !w->isVisibleTo(w->window()))
        return false;
    w->setFocus();
    return true;
}

void TQuillonPage::digitsOnly(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* e : edits)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
}
