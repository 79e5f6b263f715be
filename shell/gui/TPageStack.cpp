#include "shell/gui/TPageStack.h"

#include <QLayout>
#include <QScrollArea>
#include <QStackedLayout>

#include <algorithm>
#include <utility>

TPageStack::TPageStack(QWidget* parent) : QStackedWidget(parent)
{
    // What the stack answers changes with the page; told by the stack's layout, which
    // tells it also when the stack's own signals are blocked.
    connect(static_cast<QStackedLayout*>(layout()), &QStackedLayout::currentChanged, this, [this] { updateGeometry(); });
}

QSize TPageStack::sizeHint() const
{
    const QWidget* page = currentWidget();
    return page ? page->sizeHint().expandedTo(page->minimumSize()) : QStackedWidget::sizeHint();
}

QSize TPageStack::minimumSizeHint() const
{
    const QWidget* page = currentWidget();
    return page ? page->minimumSizeHint().expandedTo(page->minimumSize()) : QStackedWidget::minimumSizeHint();
}

bool TPageStack::hasHeightForWidth() const
{
    const QWidget* page = currentWidget();
    return page ? page->hasHeightForWidth() : QStackedWidget::hasHeightForWidth();
}

int TPageStack::heightForWidth(int width) const
{
    const QWidget* page = currentWidget();
    if (!page)
        return QStackedWidget::heightForWidth(width);
    const int height = page->heightForWidth(width);
    return height < 0 ? height : std::max(height, page->minimumHeight());
}

namespace {

// The holder's layout of a stack in a scroll area: one item, the stack, measured by the
// stack's own answers (a box layout would measure it through the stack's layout).
class TStackHolderLayout : public QLayout {
public:
    TStackHolderLayout(QWidget* holder, TPageStack* stack) : QLayout(holder), stack_(stack)
    {
        setContentsMargins(0, 0, 0, 0);
        addWidget(stack);
    }
    ~TStackHolderLayout() override { delete item_; }

    void addItem(QLayoutItem* item) override
    {
        delete item_;
        item_ = item;
    }
    QLayoutItem* itemAt(int index) const override { return index == 0 ? item_ : nullptr; }
    QLayoutItem* takeAt(int index) override { return index == 0 ? std::exchange(item_, nullptr) : nullptr; }
    int count() const override { return item_ ? 1 : 0; }

    QSize sizeHint() const override { return stack_->sizeHint(); }
    QSize minimumSize() const override { return stack_->minimumSizeHint().expandedTo(stack_->minimumSize()); }
    QSize maximumSize() const override { return stack_->maximumSize(); }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    bool hasHeightForWidth() const override { return stack_->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return stack_->heightForWidth(width); }
    void setGeometry(const QRect& r) override
    {
        QLayout::setGeometry(r);
        if (item_)
            stack_->setGeometry(r);
    }

private:
    TPageStack* stack_;
    QLayoutItem* item_ = nullptr;
};

} // namespace

void TPageStack::putInto(QScrollArea* area)
{
    auto* holder = new QWidget;
    new TStackHolderLayout(holder, this);
    area->setWidgetResizable(true);
    area->setWidget(holder);
}
