#include "tools/cash_register/ka21/gui/TKA21Page.h"

#include "tools/cash_register/ka21/gui/Tfm_Tallion_KA21.h"

#include <QAbstractButton>

TKA21Page::TKA21Page(Tfm_Tallion_KA21& tool) : tool_(tool) {}

TKA21Context& TKA21Page::context() const
{
    return tool_.context();
}

void TKA21Page::onClick(QAbstractButton* button, const QString& handler, std::function<void()> op)
{
    connect(button, &QAbstractButton::clicked, this, [this, handler, op = std::move(op)] { tool_.run(handler, op); });
}

void TKA21Page::run(const QString& handler, std::function<void()> op)
{
    tool_.run(handler, std::move(op));
}
