#include "tools/fiscal_printer/gui/TQuillonPage.h"

#include "tools/fiscal_printer/gui/Tfm_Quillon.h"
#include "tools/fiscal_printer/TQuillonContext.h"

#include <QAbstractButton>
#include <QComboBox>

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
