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
    connect(button, &QAbstractButton::clicked, this, [this, op = std::move(op)] { tool_.run(op); });
}

void TQuillonPage::onActivated(QComboBox* list, std::function<void()> op)
{
    connect(list, &QComboBox::activated, this, [this, op = std::move(op)] { tool_.run(op); });
}

void TQuillonPage::run(std::function<void()> op)
{
    tool_.run(std::move(op));
}

void TQuillonPage::repaint_Now()
{
    if (const auto& repaint = context().host.repaint)
        repaint();
}
